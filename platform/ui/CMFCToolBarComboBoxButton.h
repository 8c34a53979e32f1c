#pragma once
// A toolbar button that is a drop-down list. The button keeps its entries
// and the selection; the list widget on the toolbar mirrors them, and a
// choice made in the widget comes back into the button.
#include "platform/ui/CMFCToolBar.h"

#include <QStringList>

class QComboBox;

// Combo box styles.
inline constexpr unsigned CBS_DROPDOWN = 0x2;
inline constexpr unsigned CBS_DROPDOWNLIST = 0x3;

class CMFCToolBarComboBoxButton : public CMFCToolBarButton {
public:
    CMFCToolBarComboBoxButton(unsigned id, const QIcon& image, unsigned style = CBS_DROPDOWNLIST, int width = 150);
    CMFCToolBarComboBoxButton(const CMFCToolBarComboBoxButton& other);

    std::unique_ptr<CMFCToolBarButton> Clone() const override;

    // The most entries a combo box holds: a list to choose from at a glance,
    // far longer than any the program fills.
    static constexpr int kMaxItems = 100;

    // Adds an entry at the end; returns its index, or -1 when the list is full.
    int AddItem(const QString& text);
    // Selects the entry at index; with notify, the button's command is then
    // run through the frame as a choice made by the user is. False, and the
    // selection unchanged, when index is out of range.
    bool SelectItem(int index, bool notify = true);
    // The selected index, or -1 when nothing is selected.
    int GetCurSel() const { return m_selected; }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    // The entry's text, or an empty text out of range.
    QString GetItem(int index) const;
    unsigned GetStyle() const { return m_style; }
    int GetWidth() const { return m_width; }

protected:
    QAction* CreateAction(CMFCToolBar& bar) override;

private:
    void OnUserChoice(int index);

    unsigned m_style;
    int m_width;
    QStringList m_items;
    int m_selected = -1;
    CMFCToolBar* m_bar = nullptr;  // where the widget is, while it is
    QPointer<QComboBox> m_combo;
};
