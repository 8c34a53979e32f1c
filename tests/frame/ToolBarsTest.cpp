#include "FileWrites.h"
#include "FrameFixture.h"

#include "frame/CustomizeDialog.h"
#include "frame/PaletteBars.h"
#include "frame/SizeCombo.h"
#include "platform/ui/CommandDispatch.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Resources.h"
#include "res/Toolbars.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace {

struct Layout {
    std::vector<unsigned> commands; // 0 for a separator
    int selection = -2;             // of the first combo box, -2 without one
    bool operator==(const Layout&) const = default;
};

Layout LayoutOf(const CMFCToolBar& bar)
{
    Layout layout;
    for (int i = 0; i < bar.GetCount(); ++i) {
        const CMFCToolBarButton* button = bar.GetButton(i);
        layout.commands.push_back(button->m_nID);
        if (const auto* combo = dynamic_cast<const CMFCToolBarComboBoxButton*>(button); combo && layout.selection == -2)
            layout.selection = combo->GetCurSel();
    }
    return layout;
}

std::vector<unsigned> PaletteCommands(unsigned toolbar)
{
    std::vector<unsigned> commands;
    for (const PaletteTool& tool : PaletteTools())
        if (tool.toolbar == toolbar)
            commands.push_back(tool.command);
    return commands;
}

// Counts the buttons put on one toolbar: every action a toolbar lays out is
// added to it anew.
class ActionsAdded : public QObject {
public:
    explicit ActionsAdded(QString toolbarName) : m_toolbarName(std::move(toolbarName))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ActionAdded && watched->objectName() == m_toolbarName)
            ++count;
        return false;
    }
    int count = 0;

private:
    QString m_toolbarName;
};

std::vector<unsigned> WithoutSeparators(const std::vector<unsigned>& commands)
{
    std::vector<unsigned> kept;
    std::ranges::copy_if(commands, std::back_inserter(kept), [](unsigned id) { return id != 0; });
    return kept;
}

} // namespace

TEST_F(FrameTest, MainToolBarHasItsElevenGroups)
{
    MakeFrame();
    const std::vector<unsigned> expected{57600, 57601, 57603, 0, 57635, 57634, 57637, 0, ID_SIZE_COMBO, 0, 32771, 0,
                                         32772, 32775, 32777, 0, 32782, 32783, 0, 32840, 32807, 32808, 32809, 32780,
                                         0, 32810, 32815, 32910, 32835, 0, 32816, 32817, 0, 32819, 0, 57664};
    EXPECT_EQ(LayoutOf(m_frame->m_wndToolBar).commands, expected);
    EXPECT_EQ(m_frame->m_wndToolBar.windowTitle(), QStringLiteral("Standard"));
    EXPECT_EQ(m_frame->m_wndToolBar.iconSize(), QSize(30, 29));
    EXPECT_TRUE(m_frame->m_wndToolBar.HasCustomizeButton());
    EXPECT_FALSE(m_frame->m_wndToolBar.IsLocked());
}

// A prompt with "\n" gives its second part as the tooltip and its first as the
// description; a prompt without one is both.
struct PromptCase {
    unsigned command;
    const char* tooltip;
    const char* description;
};
constexpr PromptCase kPromptCases[] = {
    {32771, "Type (Right Click)", "Type (Right Click)"},
    {32772, "Zoom In(Ctrl+Middle Mouse Button)", "Zoom In(Ctrl+Middle Mouse Button)"},
    {32782, "Undo Last Action", "Undo Last Action"},
    {32835, "Export Quality Setting", "Export Quality Setting"},
    {57635, "Cut", "Cut the selection and put it on the Clipboard"},
    {57603, "Save", "Save the active document"},
    // Without a prompt string the button's name is its tooltip.
    {32810, "Selection as PNG", ""},
};

TEST_F(FrameTest, ToolBarTooltipsShowTheCommandsPrompts)
{
    MakeFrame();
    for (const PromptCase& row : kPromptCases) {
        const std::vector<CMFCToolBarButton*> buttons = CMFCToolBar::GetCommandButtons(row.command);
        ASSERT_FALSE(buttons.empty()) << row.command;
        ASSERT_NE(buttons.front()->GetAction(), nullptr);
        EXPECT_EQ(buttons.front()->GetAction()->toolTip(), QString::fromUtf8(row.tooltip)) << row.command;
    }
}

TEST_F(FrameTest, CustomizeDialogDescribesTheChosenCommand)
{
    MakeFrame();
    ASSERT_TRUE(ExecuteCommand(*m_frame, ID_VIEW_CUSTOMIZE));
    auto* dialog = m_frame->findChild<CMFCToolBarsCustomizeDialog*>();
    ASSERT_NE(dialog, nullptr);
    auto* categories = dialog->findChild<QListWidget*>(QStringLiteral("categories"));
    auto* commands = dialog->findChild<QListWidget*>(QStringLiteral("commands"));
    auto* description = dialog->findChild<QLabel*>(QStringLiteral("description"));
    ASSERT_TRUE(categories && commands && description);
    categories->setCurrentRow(categories->count() - 1); // All Commands
    auto choose = [&](unsigned id) {
        for (int row = 0; row < commands->count(); ++row)
            if (commands->item(row)->data(Qt::UserRole).toUInt() == id) {
                commands->setCurrentRow(row);
                return true;
            }
        return false;
    };
    for (const PromptCase& row : kPromptCases) {
        ASSERT_TRUE(choose(row.command)) << row.command;
        EXPECT_EQ(description->text(), QString::fromUtf8(row.description)) << row.command;
    }
    // A command of the menus alone, with the prompt's own capitals.
    ASSERT_TRUE(choose(32838));
    EXPECT_EQ(description->text(), "DeSelect All");
    dialog->close();
}

TEST_F(FrameTest, PalettesAreLockedAtTheBottomWithoutACustomizeButton)
{
    MakeFrame();
    struct Palette {
        CMFCToolBar& bar;
        unsigned id;
        std::size_t separators;
    };
    const Palette palettes[] = {{m_frame->m_wndPaletteBar, IDR_PALETTE_BAR, 9},
                                {m_frame->m_wndPaletteBar2, IDR_PALETTE_BAR2, 12}};
    for (const Palette& palette : palettes) {
        const std::vector<unsigned> commands = LayoutOf(palette.bar).commands;
        EXPECT_EQ(WithoutSeparators(commands), PaletteCommands(palette.id)) << palette.id;
        EXPECT_EQ(WithoutSeparators(commands).size(), 40u);
        EXPECT_EQ(static_cast<std::size_t>(std::ranges::count(commands, 0u)), palette.separators);
        EXPECT_TRUE(palette.bar.IsLocked());
        EXPECT_FALSE(palette.bar.isMovable());
        EXPECT_FALSE(palette.bar.HasCustomizeButton()) << palette.id;
        EXPECT_EQ(palette.bar.GetButtonSize(), QSize(31, 31));
        EXPECT_EQ(palette.bar.iconSize(), QSize(25, 25));
        EXPECT_EQ(m_frame->toolBarArea(&palette.bar), Qt::BottomToolBarArea);
    }
    // Tools 0 to 39 above tools 40 to 79, each palette on a row of its own.
    m_frame->show();
    QCoreApplication::processEvents();
    EXPECT_LT(m_frame->m_wndPaletteBar.geometry().bottom(), m_frame->m_wndPaletteBar2.geometry().top());
    // Separators stand before the buttons the layout names, counted from 1.
    const std::vector<unsigned> first = LayoutOf(m_frame->m_wndPaletteBar).commands;
    EXPECT_EQ(first[4], 0u);   // before button 5
    EXPECT_EQ(first[38], 0u);  // before button 32
    const std::vector<unsigned> second = LayoutOf(m_frame->m_wndPaletteBar2).commands;
    EXPECT_EQ(second[2], 0u);  // before button 3
    EXPECT_EQ(second[17], 0u); // before buttons 15 and 16, one button apart
    EXPECT_EQ(second[19], 0u);
}

// Only the main toolbar answers a reset; a palette's reset, whether told to
// the frame or done on the palette itself, leaves every toolbar as it was.
TEST_F(FrameTest, ResetOfAPaletteChangesNothing)
{
    MakeFrame();
    CMainFrame::SelectSizeCombo(2);
    const Layout main = LayoutOf(m_frame->m_wndToolBar);
    const Layout palette = LayoutOf(m_frame->m_wndPaletteBar);
    const Layout palette2 = LayoutOf(m_frame->m_wndPaletteBar2);
    const CMFCToolBarComboBoxButton* combo = CMainFrame::FindSizeCombo();

    EXPECT_EQ(m_frame->OnToolbarReset(IDR_PALETTE_BAR, 0), 0);
    EXPECT_EQ(m_frame->OnToolbarReset(IDR_PALETTE_BAR2, 0), 0);
    m_frame->m_wndPaletteBar.RestoreOriginalState();
    m_frame->m_wndPaletteBar2.RestoreOriginalState();

    EXPECT_EQ(LayoutOf(m_frame->m_wndToolBar), main);
    EXPECT_EQ(main.selection, 2);
    EXPECT_EQ(CMainFrame::FindSizeCombo(), combo) << "the main toolbar's combo box is the same object";
    EXPECT_EQ(LayoutOf(m_frame->m_wndPaletteBar), palette);
    EXPECT_EQ(LayoutOf(m_frame->m_wndPaletteBar2), palette2);
    EXPECT_TRUE(m_frame->m_wndPaletteBar.IsLocked());
}

// With the glyph folder in the working folder, every palette button shows
// its tool's glyph: each picture has ink beyond the empty tile.
TEST_F(FrameTest, PaletteButtonsShowTheirGlyphs)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(QStringLiteral(KV_METAFILES_DIR)).absolutePath()));
    MakeFrame();
    QDir::setCurrent(previous);
    const QImage empty = DrawPaletteImage(nullptr, QSize(25, 25)).toImage();
    for (const PaletteTool& tool : PaletteTools()) {
        const QImage shown = CMFCToolBar::GetCmdImage(tool.command).pixmap(QSize(25, 25)).toImage();
        ASSERT_EQ(shown.size(), QSize(25, 25)) << tool.command;
        EXPECT_NE(shown.convertToFormat(empty.format()), empty) << "tool with glyph " << tool.glyph;
    }
    EXPECT_EQ(m_frame->GetGlyphCatalogue().GlyphName(1685), "\"symb_01");
}

TEST_F(FrameTest, UserToolBarsAndButtonsComeBackAtTheNextStart)
{
    MakeFrame();
    {
        CMFCToolBarsCustomizeDialog dialog(m_frame, true, 15);
        dialog.EnableUserDefinedToolbars(true);
        dialog.ReplaceButton(ID_SIZE_COMBO, MakeSizeCombo(SizeComboList::CustomizeDialog));
        CMFCToolBar* user = dialog.CreateUserToolBar(QStringLiteral("Sizes & more"));
        ASSERT_NE(user, nullptr);
        EXPECT_TRUE(user->HasCustomizeButton());
        ASSERT_TRUE(dialog.AddCommandToToolBar(ID_SIZE_COMBO, *user));
        ASSERT_TRUE(dialog.AddCommandToToolBar(57603, *user));
        EXPECT_FALSE(dialog.AddCommandToToolBar(1, *user)) << "not a command the dialog offers";
        ASSERT_TRUE(m_frame->m_wndToolBar.RemoveButton(0)); // New
    }
    CMainFrame::SelectSizeCombo(5);
    const Layout main = LayoutOf(m_frame->m_wndToolBar);
    const Layout user = LayoutOf(*m_frame->GetUserToolBarByIndex(0));

    MakeFrame();
    CMFCToolBar* restored = m_frame->GetUserToolBarByIndex(0);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->windowTitle(), QStringLiteral("Sizes & more"));
    EXPECT_TRUE(restored->HasCustomizeButton());
    EXPECT_EQ(LayoutOf(*restored), user);
    EXPECT_EQ(LayoutOf(m_frame->m_wndToolBar), main);
    const auto* combo = dynamic_cast<const CMFCToolBarComboBoxButton*>(restored->GetButton(0));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(Entries(*combo), QStringLiteral("10 20 25 30 35 40 45 50 60"));
    EXPECT_EQ(combo->GetCurSel(), 5);
}

TEST_F(FrameTest, DamagedToolBarSettingsCostOnlyTheBrokenEntries)
{
    Store(QStringLiteral("ToolBars/UserToolBars"), QStringLiteral("59432 junk 1 59433"));
    Store(QStringLiteral("ToolBars/Name-59432"), QStringLiteral("Kept"));
    Store(QStringLiteral("ToolBars/Buttons-59432"), QStringLiteral("57603 x,y 0 37786,,combo,3,50 32771,T%20t"));
    Store(QStringLiteral("ToolBars/Layout"), QStringLiteral("!!not base64!!"));
    MakeFrame();
    CMFCToolBar* kept = m_frame->GetUserToolBarByIndex(0);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->windowTitle(), QStringLiteral("Kept"));
    EXPECT_EQ(LayoutOf(*kept).commands, (std::vector<unsigned>{57603, 0, 32771}));
    EXPECT_EQ(kept->GetButton(2)->m_strText, QStringLiteral("T t"));
    EXPECT_NE(m_frame->GetUserToolBarByIndex(1), nullptr);
    EXPECT_EQ(m_frame->GetUserToolBarByIndex(2), nullptr);
    EXPECT_NE(CMainFrame::FindSizeCombo(), nullptr);
}

// A combo box's stored width is taken from 1 to 1000 pixels; a width beyond
// those is a broken entry, as a width that is no number is.
TEST_F(FrameTest, AComboBoxOfAWidthNoToolBarServesIsDropped)
{
    Store(QStringLiteral("ToolBars/UserToolBars"), QStringLiteral("59432"));
    Store(QStringLiteral("ToolBars/Buttons-59432"),
          QStringLiteral("37786,,combo,3,2147483647,0,10 37786,,combo,3,1000,0,10 37786,,combo,3,0,0,10 "
                         "37786,,combo,3,-50,0,10"));
    MakeFrame();
    CMFCToolBar* bar = m_frame->GetUserToolBarByIndex(0);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetCount(), 1);
    const auto* combo = dynamic_cast<const CMFCToolBarComboBoxButton*>(bar->GetButton(0));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetWidth(), 1000);
}

// The layout keeps where a floating toolbar stood; one stored off every
// screen (a screen since unplugged, a damaged layout) comes back inside one.
TEST_F(FrameTest, AFloatingToolBarStoredOffTheScreensComesBackInside)
{
    MakeFrame().show();
    CMFCToolBar& floated = m_frame->m_wndToolBar;
    floated.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    floated.show();
    floated.move(100000, 100000);
    ASSERT_TRUE(floated.isFloating());
    MakeFrame().show(); // the first frame's layout stored and restored
    CMFCToolBar& restored = m_frame->m_wndToolBar;
    ASSERT_TRUE(restored.isFloating());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(restored.frameGeometry()))
        << restored.x() << "," << restored.y() << " " << restored.width() << "x" << restored.height();
}

TEST_F(FrameTest, DeletedAndResetUserToolBars)
{
    MakeFrame();
    CMFCToolBarsCustomizeDialog dialog(m_frame, true, 15);
    dialog.EnableUserDefinedToolbars(true);
    CMFCToolBar* user = dialog.CreateUserToolBar(QStringLiteral("One"));
    ASSERT_NE(user, nullptr);
    dialog.AddCommandToToolBar(57603, *user);
    dialog.ResetToolBar(*user);
    EXPECT_EQ(user->GetCount(), 0) << "a user toolbar resets to no buttons";
    EXPECT_FALSE(m_frame->DeleteToolBar(&m_frame->m_wndToolBar)) << "only user toolbars can be deleted";
    EXPECT_TRUE(m_frame->DeleteToolBar(user));
    EXPECT_EQ(m_frame->GetUserToolBarByIndex(0), nullptr);
    for (int i = 0; i < kMaxUserToolBars; ++i)
        EXPECT_NE(dialog.CreateUserToolBar(QStringLiteral("Bar %1").arg(i)), nullptr);
    EXPECT_EQ(dialog.CreateUserToolBar(QStringLiteral("Eleventh")), nullptr);

    CMFCToolBarsCustomizeDialog withoutUserToolBars(m_frame, true, 15);
    EXPECT_EQ(withoutUserToolBars.CreateUserToolBar(QStringLiteral("No")), nullptr);
}

// Stored lists longer than what they stand for are read only as far as a
// toolbar holds (ten user toolbars, its buttons, a combo box's entries), and
// a toolbar lays its stored buttons out once, not once per button.
TEST_F(FrameTest, LongStoredListsAreHeldToWhatAToolBarHolds)
{
    const int tooMany = CMFCToolBar::kMaxButtons + 100;
    QStringList userIds;
    for (int i = 0; i < kMaxUserToolBars; ++i)
        userIds << QStringLiteral("59432");
    userIds << QStringLiteral("59433"); // the eleventh id
    QStringList entries;
    for (int i = 0; i < CMFCToolBarComboBoxButton::kMaxItems + 50; ++i)
        entries << QString::number(i);
    Store(QStringLiteral("ToolBars/UserToolBars"), userIds.join(u' '));
    Store(QStringLiteral("ToolBars/Buttons-59432"), QStringLiteral("37786,,combo,3,50,0,") + entries.join(u',') +
                                                       QStringLiteral(" 57603").repeated(tooMany));
    Store(QStringLiteral("ToolBars/Buttons-59392"), QStringLiteral("57601 ").repeated(tooMany));

    const ActionsAdded added(QStringLiteral("ToolBar-59432"));
    MakeFrame();
    EXPECT_EQ(m_frame->m_wndToolBar.GetCount(), CMFCToolBar::kMaxButtons);
    CMFCToolBar* user = m_frame->GetUserToolBarByIndex(0);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(m_frame->GetUserToolBarByIndex(1), nullptr) << "an id past the tenth is not read";
    EXPECT_EQ(user->GetCount(), CMFCToolBar::kMaxButtons);
    const auto* combo = dynamic_cast<const CMFCToolBarComboBoxButton*>(user->GetButton(0));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCount(), CMFCToolBarComboBoxButton::kMaxItems);
    EXPECT_EQ(combo->GetItem(CMFCToolBarComboBoxButton::kMaxItems - 1),
              QString::number(CMFCToolBarComboBoxButton::kMaxItems - 1));
    EXPECT_LE(added.count, CMFCToolBar::kMaxButtons + 1) << "each button laid out once, then the customize button";

    CMFCToolBarsCustomizeDialog dialog(m_frame, true, 15);
    EXPECT_FALSE(dialog.AddCommandToToolBar(57603, *user)) << "a full toolbar takes no more";
    EXPECT_EQ(user->GetCount(), CMFCToolBar::kMaxButtons);
}

// Adding a command to a full toolbar in the dialog says why nothing was
// added, naming the limit, and leaves the toolbar as it was.
TEST_F(FrameTest, AddingToAFullToolBarSaysItIsFull)
{
    MakeFrame();
    auto* dialog = new CMFCToolBarsCustomizeDialog(m_frame, true, 15);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->AddMenu(IDR_MAINFRAME);
    dialog->EnableUserDefinedToolbars(true);
    CMFCToolBar* user = dialog->CreateUserToolBar(QStringLiteral("Crowded"));
    ASSERT_NE(user, nullptr);
    std::vector<std::unique_ptr<CMFCToolBarButton>> full;
    while (full.size() < static_cast<std::size_t>(CMFCToolBar::kMaxButtons))
        full.push_back(std::make_unique<CMFCToolBarButton>(57603, QIcon()));
    user->SetButtons(std::move(full));
    dialog->Create();
    auto* choice = dialog->findChild<QComboBox*>();
    auto* commands = dialog->findChild<QListWidget*>(QStringLiteral("commands"));
    ASSERT_TRUE(choice && commands && commands->count() > 0);
    choice->setCurrentIndex(choice->findData(user->GetControlID()));
    commands->setCurrentRow(0);
    QPushButton* add = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("&Add >>"))
            add = button;
    ASSERT_NE(add, nullptr);

    QStringList told;
    const MessageBoxHook previous = SetMessageBoxHook([&told](const QString& text, unsigned) {
        told << text;
        return IDOK;
    });
    add->click();
    SetMessageBoxHook(previous);
    EXPECT_EQ(user->GetCount(), CMFCToolBar::kMaxButtons);
    ASSERT_EQ(told.size(), 1) << "nothing was said";
    EXPECT_TRUE(told[0].contains(QStringLiteral("Crowded")) && told[0].contains(QStringLiteral("256"))) << told[0].toStdString();

    user->RemoveButton(0); // room for one more: added without a word
    told.clear();
    SetMessageBoxHook([&told](const QString& text, unsigned) {
        told << text;
        return IDOK;
    });
    add->click();
    SetMessageBoxHook(previous);
    EXPECT_EQ(user->GetCount(), CMFCToolBar::kMaxButtons);
    EXPECT_TRUE(told.isEmpty());
    dialog->close();
}

// The ten user toolbars kept are counted among the ids that name one: ids
// that cannot (not numbers, out of the user toolbars' range) cost none.
TEST_F(FrameTest, DamagedUserToolBarIdsDoNotCrowdOutGoodOnes)
{
    const QString tenBad = QStringLiteral("junk 1 -3 59431 59442 4294967296 5.5 0x E828 59432.0 ");
    struct Case {
        QString ids;
        std::vector<int> made; // user toolbar indexes
    };
    const Case cases[] = {
        {QStringLiteral("junk 59432"), {0}},
        {tenBad + QStringLiteral("59433 59441"), {1, 9}},
        {tenBad + tenBad + QStringLiteral("59440"), {8}},
        {tenBad + QStringLiteral("59432 59433 59434 59435 59436 59437 59438 59439 59440 59441"),
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        Store(QStringLiteral("ToolBars/UserToolBars"), c.ids);
        MakeFrame();
        std::vector<int> made;
        for (int i = 0; i < kMaxUserToolBars; ++i)
            if (m_frame->GetUserToolBarByIndex(i))
                made.push_back(i);
        EXPECT_EQ(made, c.made) << c.ids.toStdString();
        DestroyFrame();
        QSettings(SettingsFile(), QSettings::IniFormat).remove(QStringLiteral("ToolBars"));
    }
}

// A floating toolbar comes back on the screen only once its frame is there:
// a window manager keeps a tool window above its owner only when the owner
// was mapped first. Meanwhile the layout still shows it.
TEST_F(FrameTest, AFloatingToolBarComesBackOnTheScreenAfterItsFrame)
{
    MakeFrame().show();
    CMFCToolBar& floated = m_frame->m_wndToolBar;
    floated.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    floated.show();
    floated.move(200, 200);
    ASSERT_TRUE(floated.isFloating());
    for (int start = 1; start <= 2; ++start) {
        // The second start reads the layout that the first saved before its
        // frame was ever shown.
        CMainFrame& frame = MakeFrame();
        CMFCToolBar& restored = frame.m_wndToolBar;
        ASSERT_TRUE(restored.isFloating()) << "start " << start;
        const bool mappedEarly = restored.windowHandle() && restored.windowHandle()->isVisible();
        EXPECT_FALSE(mappedEarly) << "on the screen before its frame, start " << start;
        if (start == 1)
            continue;
        frame.show();
        QCoreApplication::processEvents();
        ASSERT_NE(restored.windowHandle(), nullptr);
        EXPECT_TRUE(restored.windowHandle()->isVisible()) << "on the screen once its frame is";
        EXPECT_EQ(restored.windowHandle()->transientParent(), frame.windowHandle());
    }
}

// A window manager that frames a toolbar's window as it maps it may report
// the frame's place before it has moved the frame where the toolbar asked to
// be (the screen's corner); nothing moves the toolbar after that to correct
// it. The layout still keeps the toolbar where it stands, and a move the
// window system reports later (the user moved it) is kept too.
TEST_F(FrameTest, AFloatingToolBarIsSavedWhereItStandsThoughItsFramingReportedElsewhere)
{
    const QPoint place(100, 150);
    MakeFrame().show();
    m_frame->m_wndToolBar.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_frame->m_wndToolBar.show();
    m_frame->m_wndToolBar.move(place);
    ASSERT_TRUE(m_frame->m_wndToolBar.isFloating());

    struct Case {
        const char* what;
        std::vector<QPoint> reports; // by the window system, after the toolbar is on the screen
        QPoint saved;
    };
    const Case cases[] = {
        {"framing reported at the screen's corner", {QPoint(0, 0)}, place},
        {"framing reported off by the frame's border", {QPoint(-1, -1)}, place},
        {"framing reported, then moved by the user", {QPoint(0, 0), QPoint(200, 250)}, QPoint(200, 250)},
    };
    for (const Case& c : cases) {
        MakeFrame().show();
        CMFCToolBar& bar = m_frame->m_wndToolBar;
        QCoreApplication::processEvents(); // the toolbar goes on the screen
        ASSERT_TRUE(bar.isFloating() && bar.windowHandle() && bar.windowHandle()->isVisible()) << c.what;
        for (const QPoint& report : c.reports) {
            bar.windowHandle()->setPosition(report);
            QCoreApplication::processEvents();
        }
        MakeFrame(); // the layout saved, then read back
        const QPoint saved = m_frame->m_wndToolBar.pos();
        EXPECT_EQ(std::pair(saved.x(), saved.y()), std::pair(c.saved.x(), c.saved.y())) << c.what;
        if (saved != place) // every case begins alike
            m_frame->m_wndToolBar.move(place);
    }
}

// The toolbars' layout, many values, goes to the settings file in one write,
// and whole.
TEST_F(FrameTest, TheToolBarLayoutIsWrittenToTheSettingsFileOnce)
{
    MakeFrame();
    CMFCToolBarsCustomizeDialog dialog(m_frame, true, 15);
    dialog.EnableUserDefinedToolbars(true);
    for (int i = 0; i < kMaxUserToolBars; ++i)
        ASSERT_NE(dialog.CreateUserToolBar(QStringLiteral("Bar %1").arg(i)), nullptr);
    QCoreApplication::processEvents(); // what is pending goes to the file

    FileWrites writes(SettingsFile());
    ASSERT_TRUE(writes.IsWatching());
    m_frame->SaveToolBarState();
    EXPECT_EQ(writes.Count(), 1);
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const char* entry : {"Name-59441=Bar 9", "UserToolBars=59432 59433", "Buttons-59392=", "Layout="})
        EXPECT_TRUE(text.contains(entry)) << entry;
}
