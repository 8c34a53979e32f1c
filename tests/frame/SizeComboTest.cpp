#include "FrameFixture.h"

#include "frame/CustomizeDialog.h"
#include "frame/SizeCombo.h"
#include "platform/ui/CommandDispatch.h"
#include "res/Toolbars.h"

#include <QComboBox>
#include <QWidgetAction>

namespace {

const QString kToolBarEntries = QStringLiteral("10 20 25 30 35 40 45 50 +60");
const QString kDialogEntries = QStringLiteral("10 20 25 30 35 40 45 50 60");

// What the combo box's widget on its toolbar shows.
QString Shown(const CMFCToolBarComboBoxButton& combo)
{
    auto* action = qobject_cast<QWidgetAction*>(combo.GetAction());
    auto* widget = action ? qobject_cast<QComboBox*>(action->defaultWidget()) : nullptr;
    return widget ? widget->currentText() : QStringLiteral("(no widget)");
}

std::vector<CMFCToolBarComboBoxButton*> SizeCombos()
{
    std::vector<CMFCToolBarComboBoxButton*> combos;
    for (CMFCToolBarButton* button : CMFCToolBar::GetCommandButtons(ID_SIZE_COMBO))
        if (auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(button))
            combos.push_back(combo);
    return combos;
}

} // namespace

TEST_F(FrameTest, MainToolBarCarriesTheSizeComboWithFiftySelected)
{
    MakeFrame();
    CMFCToolBarComboBoxButton* combo = CMainFrame::FindSizeCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(Entries(*combo), kToolBarEntries);
    EXPECT_EQ(combo->GetCurSel(), 7);
    EXPECT_EQ(Shown(*combo), QStringLiteral("50"));
    EXPECT_EQ(combo->GetStyle(), CBS_DROPDOWNLIST);
    EXPECT_EQ(combo->GetWidth(), 50);
    EXPECT_EQ(m_frame->m_wndToolBar.GetButton(8), combo) << "in place of the placeholder";
    EXPECT_EQ(SizeCombos().size(), 1u);
}

TEST_F(FrameTest, CustomizeCommandOffersTheSizeComboWithThirtySelected)
{
    MakeFrame();
    ASSERT_TRUE(ExecuteCommand(*m_frame, 126));
    auto* dialog = m_frame->findChild<CMFCToolBarsCustomizeDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible()) << "modeless, shown at once";
    EXPECT_EQ(dialog->GetFlags(), 15u);
    const auto* offered = dynamic_cast<const CMFCToolBarComboBoxButton*>(dialog->FindCommand(ID_SIZE_COMBO));
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(Entries(*offered), kDialogEntries);
    EXPECT_EQ(offered->GetCurSel(), 3);
    EXPECT_NE(dialog->FindCommand(57604), nullptr) << "Save As, found only in the document menu";
    // The main toolbar's own combo box is not touched by the dialog.
    EXPECT_EQ(Entries(*CMainFrame::FindSizeCombo()), kToolBarEntries);
    EXPECT_EQ(CMainFrame::FindSizeCombo()->GetCurSel(), 7);
    dialog->close(); // deletes itself
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_frame->findChild<CMFCToolBarsCustomizeDialog*>(), nullptr);
}

// A combo box taken from the dialog onto a user toolbar is a second copy;
// SelectSizeCombo reaches both, FindSizeCombo still finds the main toolbar's.
TEST_F(FrameTest, SelectSizeComboSelectsInEveryCopy)
{
    MakeFrame();
    CMFCToolBarsCustomizeDialog dialog(m_frame, true, 15);
    dialog.EnableUserDefinedToolbars(true);
    dialog.ReplaceButton(ID_SIZE_COMBO, MakeSizeCombo(SizeComboList::CustomizeDialog));
    CMFCToolBar* user = dialog.CreateUserToolBar(QStringLiteral("Mine"));
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(dialog.AddCommandToToolBar(ID_SIZE_COMBO, *user));
    ASSERT_EQ(SizeCombos().size(), 2u);
    EXPECT_EQ(CMainFrame::FindSizeCombo(), m_frame->m_wndToolBar.GetButton(8));

    CMainFrame::SelectSizeCombo(2);
    for (const CMFCToolBarComboBoxButton* combo : SizeCombos()) {
        EXPECT_EQ(combo->GetCurSel(), 2);
        EXPECT_EQ(combo->GetItem(combo->GetCurSel()), QStringLiteral("25"));
        EXPECT_EQ(Shown(*combo), QStringLiteral("25"));
    }
    // Out of range: nothing changes anywhere.
    CMainFrame::SelectSizeCombo(9);
    for (const CMFCToolBarComboBoxButton* combo : SizeCombos())
        EXPECT_EQ(combo->GetCurSel(), 2);
}

// The user may remove the size combo box; whoever reads it then keeps the
// size it has, and selecting sizes does nothing.
TEST_F(FrameTest, RemovedSizeComboLeavesReadersWithTheirSize)
{
    MakeFrame();
    ASSERT_EQ(SelectedSizeIndex(), 7);
    ASSERT_TRUE(m_frame->m_wndToolBar.RemoveButton(8));
    EXPECT_EQ(CMainFrame::FindSizeCombo(), nullptr);
    EXPECT_EQ(SelectedSizeIndex(), std::nullopt);
    CMainFrame::SelectSizeCombo(4);
    // Only a plain button with the command is left over: still no combo box.
    m_frame->m_wndToolBar.InsertButton(CMFCToolBarButton(ID_SIZE_COMBO, {}, QStringLiteral("Size")), 8);
    EXPECT_EQ(CMainFrame::FindSizeCombo(), nullptr);
    CMainFrame::SelectSizeCombo(4);
}

// Each load of the main toolbar from its resource (a reset) brings the combo
// box back with its first entry list.
TEST_F(FrameTest, ResetOfTheMainToolBarBringsBackItsSizeCombo)
{
    MakeFrame();
    CMainFrame::SelectSizeCombo(1);
    ASSERT_TRUE(m_frame->m_wndToolBar.RemoveButton(8));
    m_frame->m_wndToolBar.RestoreOriginalState();
    CMFCToolBarComboBoxButton* combo = CMainFrame::FindSizeCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(Entries(*combo), kToolBarEntries);
    EXPECT_EQ(combo->GetCurSel(), 7);
}
