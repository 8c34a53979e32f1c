// Random mouse, wheel and key input on the real view holding a composed
// document, with every command of the menus, toolbars and keys run through
// the routing in between: nothing may break, and the saved file must hold
// exactly the words the view holds.
#include "EditingFixture.h"

#include "export/ExportSettings.h"
#include "frame/SettingsSection.h"
#include "platform/ui/CWinAppEx.h"
#include "platform/ui/ShellOpen.h"
#include "res/ApplicationResources.h"
#include "res/Toolbars.h"
#include "tests/model/DocumentTestSupport.h"

#include <QFile>
#include <QWheelEvent>

#include <algorithm>
#include <iostream>
#include <random>
#include <set>

namespace {

// The commands a user reaches from the document window's menus, toolbars
// and keys, but for those that close, replace or leave the document or open
// a dialog of their own (none of them is the view's).
std::vector<unsigned> CommandsToRun()
{
    const std::set<unsigned> leftOut = {ID_APP_EXIT,       ID_APP_ABOUT,       ID_FILE_NEW,  ID_FILE_OPEN,
                                        ID_FILE_CLOSE,     ID_FILE_MRU_FILE1,  ID_EXPORT_QUALITY,
                                        ID_VIEW_CUSTOMIZE, ID_WINDOW_MANAGER, 0};
    std::set<unsigned> ids;
    const ResourceTables& tables = ApplicationResources();
    for (const MenuResource& menu : tables.menus)
        for (const PopupResource& popup : menu.popups)
            for (const MenuItemResource& item : popup.items)
                ids.insert(item.id);
    for (const AcceleratorTableResource& table : tables.accelerators)
        for (const AcceleratorResource& key : table.keys)
            ids.insert(key.command);
    for (const ToolBarResource& toolbar : ToolBarTable())
        for (const ToolBarButtonResource& button : toolbar.buttons)
            ids.insert(button.command);
    std::vector<unsigned> result;
    for (const unsigned id : ids)
        if (!leftOut.count(id))
            result.push_back(id);
    return result;
}

const int kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,      Qt::Key_Down, Qt::Key_Delete,
                     Qt::Key_D,    Qt::Key_A,     Qt::Key_Control, Qt::Key_Alt,  Qt::Key_Shift};
const Qt::KeyboardModifiers kModifiers[] = {{}, {}, {}, {}, {}, {}, {}, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};

} // namespace

TEST_F(EditingTest, RandomInputOnAComposedDocumentSavesWhatTheViewHolds)
{
    constexpr unsigned kSeed = 20261214;
    constexpr int kEvents = 20000;
    constexpr int kEventsPerCommand = 80;
    std::cout << "random input seed " << kSeed << '\n';
    std::mt19937 random(kSeed);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

    const QString path = DocumentPath("persian-lines.kvel");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KV_VIEW_FIXTURES "/persian-lines.kvel"), path));
    ASSERT_TRUE(Start());
    AfxGetApp()->WriteProfileString(kSettingsSection,
                                    QString::fromLatin1(kExportFolderEntry), DocumentPath("exports"));
    const ShellOpenHook previousShell = SetShellOpenHook([](const QString&) { return true; });
    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    m_app->m_pMainWnd->GetWindow()->resize(1000, 700);
    m_app->m_pMainWnd->GetWindow()->show();
    CMyView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    Paint(*view);
    ASSERT_GT(view->m_words.GetSize(), 10);

    const std::vector<unsigned> commands = CommandsToRun();
    std::size_t nextCommand = 0;
    bool buttonDown = false;
    QPoint pointer(400, 300);
    int edits = 0; // undo records pushed
    int lastRecords = view->m_undoStack.GetSize();
    for (int event = 0; event < kEvents; ++event) {
        view = ActiveView();
        ASSERT_NE(view, nullptr) << "event " << event;
        const CRect area = view->GetClientRect();
        // Presses land on a letter half the time; the pointer otherwise
        // wanders in short steps, now and then jumping anywhere, off the
        // view included.
        QPoint at = pointer + QPoint(below(61) - 30, below(61) - 30);
        if (below(20) == 0)
            at = {below(area.Width() + 40) - 20, below(area.Height() + 40) - 20};
        else if (!buttonDown && below(2) == 0 && !view->m_words.IsEmpty()) {
            const Word& word = *view->m_words[below(view->m_words.GetSize())];
            if (!word.m_letters.IsEmpty()) {
                const Letters& letter = *word.m_letters[below(word.m_letters.GetSize())];
                const QPointF centre = view->DocToClient(letter.m_x + letter.m_metrics.width / 2,
                                                         letter.m_y + letter.m_metrics.height / 2);
                at = centre.toPoint();
            }
        }
        // A real pointer stays on the screen, near the view.
        at = {std::clamp(at.x(), -200, area.Width() + 200), std::clamp(at.y(), -200, area.Height() + 200)};
        pointer = at;
        const Qt::KeyboardModifiers keys = kModifiers[below(std::size(kModifiers))];
        switch (below(10)) {
        case 0:
        case 1:
            if (buttonDown)
                Release(*view, at, keys);
            else
                Press(*view, at, keys);
            buttonDown = !buttonDown;
            break;
        case 2: {
            QWheelEvent wheel(QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), QPoint(),
                              QPoint(0, below(2) ? 120 : -120), buttonDown ? Qt::LeftButton : Qt::NoButton, keys,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view->viewport(), &wheel);
            break;
        }
        case 3:
            Key(*view, kKeys[below(std::size(kKeys))], keys, below(3) == 0);
            break;
        default:
            Move(*view, at, keys);
        }
        if (event % kEventsPerCommand == kEventsPerCommand - 1) {
            if (buttonDown) {
                Release(*view, at);
                buttonDown = false;
            }
            // A tool left on would take every later click: the user turns
            // it off before the next command.
            if (view->m_zoomTool != ZoomToolNone)
                Run(view->m_zoomTool == ZoomToolIn ? ID_ZOOM_IN_MODE : ID_ZOOM_OUT_MODE);
            if (const int tool = view->ActivePaletteTool(); tool >= 0)
                Run(PaletteTools()[static_cast<std::size_t>(tool)].command);
            Run(commands[nextCommand++ % commands.size()]);
        }
        if (event % 500 == 0)
            Paint(*view);
        const int records = ActiveView()->m_undoStack.GetSize();
        edits += std::max(0, records - lastRecords);
        lastRecords = records;
    }
    if (buttonDown)
        Release(*view, {100, 100});
    EXPECT_GE(nextCommand, commands.size()) << "every command ran at least once";
    SetShellOpenHook(previousShell);

    view = ActiveView();
    ASSERT_NE(view, nullptr);
    std::cout << "edits " << edits << ", words " << view->m_words.GetSize() << ", guides "
              << view->m_guides.GetSize() << '\n';
    EXPECT_GT(edits, 200) << "the input edited the words";
    Run(ID_FILE_SAVE); // disabled when nothing changed since the last save
    EXPECT_TRUE(view->m_saved);
    const Bytes held = StoredBytes(view->m_words);
    EXPECT_EQ(ReadBytes(path.toStdString()), held);
    CMyDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(CString::FromUtf8(path.toStdString())));
    EXPECT_EQ(StoredBytes(reopened.m_loadedWords), held);
}
