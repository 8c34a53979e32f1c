/*
 * Checks how the application chooses its visual look and how that look shows on screen. A table
 * test feeds look ids straight to ChooseVisualLook. The fixture tests build frames over a settings
 * store, switch looks through OnApplicationLook or the command dispatcher, and check the visual
 * manager, the stored "Workspace/ApplicationLook" value and the menu check marks. The helper
 * functions draw a real menu and real push buttons offscreen and measure their text contrast. This
 * shows that disabled items stay readable but look faded in each look.
 */
#include "FrameFixture.h"

#include "frame/VisualLooks.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CommandDispatch.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPalette>
#include <QPushButton>

#include <cstdlib>
#include <map>
#include <set>

namespace {

// The settings entry that holds the look id; the tests read it with Stored and seed it with Store
// before MakeFrame reads it back.
const QString kLookKey = QStringLiteral("Workspace/ApplicationLook");

// How far the strongest pixel of area stands from the area's most common
// colour (its background): the contrast of the text drawn there.
int InkContrast(const QImage& image, const QRect& area)
{
    // Counts every pixel colour in the area. The area is inclusive on both ends, since it uses
    // top()..bottom() and left()..right().
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    // The most frequent colour is taken as the background. On a tie, max_element keeps the first,
    // so the lowest QRgb value in the map's order wins.
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    int strongest = 0;
    // Contrast is the sum of the red, green and blue differences, from 0 to 765, and alpha is
    // ignored. For example, black text on white gives 255+255+255 = 765.
    for (const auto& [pixel, count] : counts)
        strongest = std::max(strongest, std::abs(qRed(pixel) - qRed(background)) +
                                            std::abs(qGreen(pixel) - qGreen(background)) +
                                            std::abs(qBlue(pixel) - qBlue(background)));
    return strongest;
}

// The ink of an enabled and of a disabled menu item, and of an enabled and
// a disabled button, drawn in the current look.
struct EnabledAndDisabled {
    int enabled;
    int disabled;
};

// Both items carry the same text, so only their enabled state can make their ink differ.
EnabledAndDisabled MenuItemInk()
{
    QMenu menu;
    QAction* enabled = menu.addAction(QStringLiteral("Save As..."));
    QAction* disabled = menu.addAction(QStringLiteral("Save As..."));
    disabled->setEnabled(false);
    menu.adjustSize();
    const QImage image = menu.grab().toImage();
    // Inside the menu's frame, which some looks draw dark.
    const auto inside = [&](QAction* action) { return menu.actionGeometry(action).adjusted(4, 1, -4, -1); };
    return {InkContrast(image, inside(enabled)), InkContrast(image, inside(disabled))};
}

// Two buttons with the same label are grabbed separately. Each grab is shrunk by 4 pixels on every
// side, so the button's border is left out of the measure.
EnabledAndDisabled ButtonInk()
{
    QPushButton enabled(QStringLiteral("Export PNG"));
    QPushButton disabled(QStringLiteral("Export PNG"));
    disabled.setEnabled(false);
    for (QPushButton* button : {&enabled, &disabled})
        button->adjustSize();
    const QImage on = enabled.grab().toImage();
    const QImage off = disabled.grab().toImage();
    return {InkContrast(on, on.rect().adjusted(4, 4, -4, -4)), InkContrast(off, off.rect().adjusted(4, 4, -4, -4))};
}

} // namespace

// Ids 205 to 219 choose their own manager, and 211 to 214 fall back like ids outside the range.
// Every fallback gives Office 2007 with smart docking and no style. Only 207 turns on 3D tabs, and
// 205 to 207 turn off smart docking.
TEST(VisualLookTable, EveryIdChoosesItsManager)
{
    using M = VisualManager;
    using S = Office2007Style;
    struct Row {
        unsigned id;
        VisualManager manager;
        std::optional<Office2007Style> style;
        bool smartDocking;
        bool threeDTabs;
    };
    const Row rows[] = {
        {205, M::Classic, std::nullopt, false, false},
        {206, M::OfficeXP, std::nullopt, false, false},
        {207, M::Windows, std::nullopt, false, true},
        {208, M::Office2003, std::nullopt, true, false},
        {209, M::VS2005, std::nullopt, true, false},
        {210, M::VS2008, std::nullopt, true, false},
        {211, M::Office2007, std::nullopt, true, false}, // 211 to 214 have no look of their own
        {214, M::Office2007, std::nullopt, true, false},
        {215, M::Office2007, S::LunaBlue, true, false},
        {216, M::Office2007, S::ObsidianBlack, true, false},
        {217, M::Office2007, S::Silver, true, false},
        {218, M::Office2007, S::Aqua, true, false},
        {219, M::Windows7, std::nullopt, true, false},
        {0, M::Office2007, std::nullopt, true, false},   // outside the range
        {204, M::Office2007, std::nullopt, true, false},
        {220, M::Office2007, std::nullopt, true, false},
        {0xFFFFFFFF, M::Office2007, std::nullopt, true, false},
    };
    for (const Row& row : rows) {
        const VisualLookChoice choice = ChooseVisualLook(row.id);
        EXPECT_EQ(choice.manager, row.manager) << row.id;
        EXPECT_EQ(choice.office2007Style, row.style) << row.id;
        EXPECT_EQ(choice.smartDocking, row.smartDocking) << row.id;
        EXPECT_EQ(choice.threeDTabs, row.threeDTabs) << row.id;
    }
}

// With no stored look, the frame applies 210 (VS2008) and writes 210 back to the settings.
TEST_F(FrameTest, FreshSettingsApplyAndStoreTheDefaultLook)
{
    EXPECT_FALSE(Stored(kLookKey).isValid());
    MakeFrame();
    EXPECT_EQ(m_app->m_appLook, 210u);
    EXPECT_EQ(CurrentVisualManager(), VisualManager::VS2008);
    EXPECT_TRUE(m_frame->dockOptions() & QMainWindow::GroupedDragging) << "smart docking";
    EXPECT_EQ(Stored(kLookKey).toInt(), 210);
}

// A stored value without a look of its own gives the Office 2007 manager in
// whatever style it has, and is written back as it was, not corrected.
TEST_F(FrameTest, StoredLooksWithoutALookFallBackAndAreWrittenBackUnchanged)
{
    for (const int stored : {212, 0, -3}) {
        MakeFrame();
        // Silver is set first, so the test can show that a fallback keeps whatever Office 2007
        // style is already current.
        m_frame->OnApplicationLook(217); // leaves the Office 2007 manager in its silver style
        Store(kLookKey, stored);
        MakeFrame();
        // The raw stored value is kept: -3 becomes its unsigned bit pattern, not a corrected id.
        EXPECT_EQ(m_app->m_appLook, static_cast<unsigned>(stored));
        EXPECT_EQ(CurrentVisualManager(), VisualManager::Office2007) << stored;
        EXPECT_EQ(CurrentOffice2007Style(), Office2007Style::Silver) << stored;
        EXPECT_EQ(Stored(kLookKey).toInt(), stored);
    }
}

TEST_F(FrameTest, LookCommandSwitchesStoresAndChecksItsItem)
{
    MakeFrame();
    ASSERT_TRUE(ExecuteCommand(*m_frame, 216));
    EXPECT_EQ(m_app->m_appLook, 216u);
    EXPECT_EQ(CurrentVisualManager(), VisualManager::Office2007);
    EXPECT_EQ(CurrentOffice2007Style(), Office2007Style::ObsidianBlack);
    EXPECT_EQ(Stored(kLookKey).toInt(), 216);
    // Only the chosen look's menu item is checked across the whole look command range.
    for (unsigned id = ID_VIEW_APPLOOK_FIRST; id <= ID_VIEW_APPLOOK_LAST; ++id) {
        const CCmdUI state = QueryCommandState(*m_frame, id);
        EXPECT_EQ(state.GetCheck(), id == 216 ? 1 : 0) << id;
    }
    // The next start applies the stored look.
    MakeFrame();
    EXPECT_EQ(m_app->m_appLook, 216u);
}

// Each look that has colours of its own shows a different window colour and
// toolbar style sheet.
TEST_F(FrameTest, LooksDifferVisibly)
{
    MakeFrame();
    std::set<QRgb> windowColours;
    std::set<QString> styleSheets;
    // Ids 211 to 214 are left out because they share the unstyled Office 2007 fallback and would
    // not differ.
    const unsigned looks[] = {205, 206, 207, 208, 209, 210, 215, 216, 217, 218, 219};
    for (const unsigned look : looks) {
        m_frame->OnApplicationLook(look);
        windowColours.insert(QApplication::palette().color(QPalette::Window).rgb());
        styleSheets.insert(qApp->styleSheet());
    }
    // Sets drop duplicates, so a size equal to the look count means each look gave a distinct
    // colour and style sheet.
    EXPECT_EQ(windowColours.size(), std::size(looks));
    EXPECT_EQ(styleSheets.size(), std::size(looks));
}

TEST_F(FrameTest, DisabledItemsLookFadedInEveryLook)
{
    MakeFrame();
    for (unsigned id : {205u, 206u, 207u, 208u, 209u, 210u, 215u, 216u, 217u, 218u, 219u}) {
        m_frame->OnApplicationLook(id);
        for (const auto& [what, ink] : {std::pair{"menu item", MenuItemInk()}, std::pair{"button", ButtonInk()}}) {
            // Thresholds are on the 0 to 765 scale. The disabled ink must exceed 40 and stay under
            // 70% of the enabled ink: if the enabled ink is 300, the disabled ink must fall
            // between 41 and 209.
            EXPECT_GT(ink.enabled, 200) << what << " in look " << id;
            EXPECT_GT(ink.disabled, 40) << what << " in look " << id << ": still readable";
            EXPECT_LT(ink.disabled * 10, ink.enabled * 7)
                << what << " in look " << id << ": enabled " << ink.enabled << ", disabled " << ink.disabled;
        }
    }
}
