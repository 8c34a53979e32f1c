#pragma once
// Applies tab settings to the tab bar of an MDI area in tabbed view: close
// button on the active tab only, no icons, tab colours and notebook shape,
// and a document menu at the right end of the tab area.
#include "platform/ui/CMDITabInfo.h"

#include <QObject>
#include <QPointer>

class QEvent;
class QMdiArea;
class QPaintEvent;
class QTabBar;
class QToolButton;

class MdiTabs : public QObject {
public:
    // Replaces any settings the area had before; the object lives as long as
    // the area. The area must be in tabbed view.
    static MdiTabs* Apply(QMdiArea& area, const CMDITabInfo& info);
    // Takes the settings off the area again.
    static void Remove(QMdiArea& area);

    // The colour a tab gets at a position when tabs are coloured.
    static QColor AutoColor(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MdiTabs(QMdiArea& area, QTabBar& bar, const CMDITabInfo& info);

    // Brings close buttons and icons in line with the settings. Only changes
    // what differs, so it may run before every paint.
    void Sync();
    void PaintTabs(QPaintEvent& event);
    void PlaceDocumentMenuButton();
    void FillDocumentMenu();

    QMdiArea& m_area;
    QPointer<QTabBar> m_bar;
    CMDITabInfo m_info;
    QToolButton* m_menuButton = nullptr;
};
