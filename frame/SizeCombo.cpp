/*
 * Builds the size combo box buttons and reads or sets their selection. Every copy is found by its
 * command id among all toolbar buttons, so copies the user has placed on other toolbars are kept
 * in step too.
 */
#include "frame/SizeCombo.h"

#include "res/Toolbars.h"

#include <array>

namespace {

constexpr std::array<const char*, 9> kMainToolBarEntries{"10", "20", "25", "30", "35", "40", "45", "50", "+60"};
constexpr std::array<const char*, 9> kCustomizeDialogEntries{"10", "20", "25", "30", "35", "40", "45", "50", "60"};
constexpr int kMainToolBarSelection = 7;
constexpr int kCustomizeDialogSelection = 3;

} // namespace

CMFCToolBarComboBoxButton MakeSizeCombo(SizeComboList list)
{
    const bool onToolBar = list == SizeComboList::MainToolBar;
    CMFCToolBarComboBoxButton combo(ID_SIZE_COMBO, CMFCToolBar::GetCmdImage(ID_SIZE_COMBO), CBS_DROPDOWNLIST,
                                    kSizeComboWidth);
    // Both lists have nine entries, so an index means the same position in either; only the last
    // entry's text differs.
    for (const char* entry : onToolBar ? kMainToolBarEntries : kCustomizeDialogEntries)
        combo.AddItem(QString::fromLatin1(entry));
    combo.SelectItem(onToolBar ? kMainToolBarSelection : kCustomizeDialogSelection, true);
    return combo;
}

CMFCToolBarComboBoxButton* FindSizeComboButton()
{
    // Other buttons can carry the same command; only combo boxes count, in the order the toolbars
    // report them.
    for (CMFCToolBarButton* button : CMFCToolBar::GetCommandButtons(ID_SIZE_COMBO))
        if (auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(button))
            return combo;
    return nullptr;
}

void SelectSizeComboButtons(int index)
{
    for (CMFCToolBarButton* button : CMFCToolBar::GetCommandButtons(ID_SIZE_COMBO))
        if (auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(button))
            combo->SelectItem(index, true);
}

std::optional<int> SelectedSizeIndex()
{
    const CMFCToolBarComboBoxButton* combo = FindSizeComboButton();
    // A negative GetCurSel means nothing is selected, which reads the same as having no combo box.
    if (!combo || combo->GetCurSel() < 0)
        return std::nullopt;
    return combo->GetCurSel();
}
