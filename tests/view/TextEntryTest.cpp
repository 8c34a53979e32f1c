// Typing on the page through the real window: right clicks on the view, the
// text dialog driven as a person would drive it, the settings it leaves, the
// shape-change press, the mode commands through the frame's routing and the
// keyboard's context menu.
#include "TextDialogInput.h"
#include "ViewFixture.h"

#include "frame/MainFrame.h"
#include "frame/SizeCombo.h"
#include "model/DocumentLimits.h"
#include "platform/ui/CMFCToolBarComboBoxButton.h"
#include "platform/ui/CWinAppEx.h"
#include "platform/ui/CommandDispatch.h"
#include "platform/ui/StringConvert.h"
#include "res/ResourceIds.h"
#include "res/Toolbars.h"
#include "view/EnetrTextDlg.h"
#include "view/TextEntryDialogPrompt.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

const QString kLastTextSection = QStringLiteral("last_typebox_value");
const QString kLastTextEntry = QStringLiteral("typebox_value");

// What one text dialog looked like when it opened.
struct SeenDialog {
    QString caption;
    QString text;
    QRect frame;
};

// The menu a piece of work opened, as the texts of its items; empty when it
// opened none. The menu is closed as soon as it shows.
QStringList MenuOpenedBy(const std::function<void()>& work, QPoint* shownAt = nullptr)
{
    QStringList items;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions())
            items << action->text();
        if (shownAt)
            *shownAt = menu->pos();
        menu->close();
    });
    watch.start();
    work();
    QTest::qWait(50);
    return items;
}

class TextEntryTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_previousHook = SetTextEntryDialogHook([this](QDialog& window) {
            m_seen.push_back({window.windowTitle(), EditBox(window).toPlainText(), window.frameGeometry()});
            if (m_script.empty())
                return; // left open: cancelled
            const std::function<void(QDialog&)> step = m_script.front();
            m_script.erase(m_script.begin());
            step(window);
        });
    }
    void TearDown() override
    {
        SetTextEntryDialogHook(m_previousHook);
        ViewTest::TearDown();
    }

    // The next dialog gets `text` committed into its box, then OK.
    void AnswerWith(const QString& text)
    {
        m_script.push_back([text](QDialog& window) {
            EditBox(window).clear();
            Commit(window, text);
            ClickOk(window);
        });
    }

    // Through the top-level window, as the window system delivers clicks:
    // Qt then raises its context-menu event too.
    static void RightClick(CMyView& view, QPoint client, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* top = view.window();
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, modifiers, view.viewport()->mapTo(top, client));
    }

    static QPoint ClientOf(const CMyView& view, float x, float y)
    {
        return view.DocToClient(x, y).toPoint();
    }

    static QPoint CentreOf(const CMyView& view, const Letters& letter)
    {
        return ClientOf(view, letter.m_x + letter.m_metrics.width * 0.5f, letter.m_y + letter.m_metrics.height * 0.5f);
    }

    CCmdTarget& Frame() { return *m_app->m_pMainWnd; }

    QString StoredText() const
    {
        return m_app->GetProfileString(kLastTextSection, kLastTextEntry, QStringLiteral("<missing>"));
    }

    std::vector<std::function<void(QDialog&)>> m_script;
    std::vector<SeenDialog> m_seen;
    TextEntryDialogHook m_previousHook;
};

// The typed text is composed from the click as the engine composes it there,
// with one snapshot, and is stored for the next dialog.
TEST_F(TextEntryTest, TypedTextIsComposedAtTheClickWithOneSnapshot)
{
    CMyView& view = NewView();
    const QString sentence = QStringLiteral(u"\u0633\u0644\u0627\u0645 \u0628\u0631 \u0634\u0645\u0627");
    const int snapshots = view.m_undoStack.GetSize();
    AnswerWith(sentence);
    RightClick(view, {500, 300});

    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_EQ(m_seen[0].caption, QStringLiteral(u"\u0645\u062a\u0646 \u062e\u0648\u062f \u0631\u0627 \u0648\u0627\u0631\u062f "
                                                 u"\u06a9\u0646\u06cc\u062f(\u0628\u062f\u0648\u0646 \u0627\u0639\u0631\u0627\u0628 "
                                                 u"\u06af\u0630\u0627\u0631\u06cc)"));
    EXPECT_EQ(m_seen[0].text, QString()) << "nothing typed before";
    ASSERT_EQ(view.m_words.GetSize(), 4) << "alef joins no letter after it";
    EXPECT_EQ(view.m_undoStack.GetSize(), snapshots + 1);
    EXPECT_EQ(StoredText(), sentence);

    const CPoint click = view.ClientToDocTruncated({500, 300});
    CMyView& reference = NewView();
    reference.m_contextPoint = {static_cast<float>(click.x), static_cast<float>(click.y)};
    reference.ComposeText(ToCString(sentence));
    ASSERT_EQ(reference.m_words.GetSize(), view.m_words.GetSize());
    for (int w = 0; w < view.m_words.GetSize(); ++w) {
        ASSERT_EQ(view.m_words[w]->m_letters.GetSize(), reference.m_words[w]->m_letters.GetSize());
        for (int i = 0; i < view.m_words[w]->m_letters.GetSize(); ++i) {
            const Letters& typed = *view.m_words[w]->m_letters[i];
            const Letters& composed = *reference.m_words[w]->m_letters[i];
            EXPECT_EQ(typed.m_glyph, composed.m_glyph) << w << ' ' << i;
            EXPECT_EQ(typed.m_x, composed.m_x) << w << ' ' << i;
            EXPECT_EQ(typed.m_y, composed.m_y) << w << ' ' << i;
        }
    }
    EXPECT_TRUE(Ink(Paint(view), QRect(QPoint(300, 200), QPoint(520, 360)))) << "the words are drawn near the click";
}

// Enter in the box makes a new line; the engine gets CR LF and lays out a
// second line below the first. A stored CR LF shows as one line break.
TEST_F(TextEntryTest, LineBreaksReachCompositionAsCrLfAndShowAsLf)
{
    CMyView& view = NewView();
    m_script.push_back([](QDialog& window) {
        QPlainTextEdit& edit = EditBox(window);
        edit.setFocus();
        Commit(window, QStringLiteral(u"\u0633\u0644\u0627\u0645"));
        QTest::keyClick(&edit, Qt::Key_Return);
        Commit(window, QStringLiteral(u"\u0634\u0645\u0627"));
        ClickOk(window);
    });
    RightClick(view, {500, 200});
    EXPECT_EQ(StoredText(), QStringLiteral(u"\u0633\u0644\u0627\u0645\r\n\u0634\u0645\u0627"));
    ASSERT_GE(view.m_words.GetSize(), 2);
    const Letters& first = *view.m_words[0]->m_letters[0];
    const Letters& second = *view.m_words[view.m_words.GetSize() - 1]->m_letters[0];
    EXPECT_GT(second.m_y, first.m_y + first.m_metrics.height * 0.5f) << "the second line lies below the first";

    RightClick(view, {500, 500}); // left open: cancelled
    ASSERT_EQ(m_seen.size(), 2u);
    EXPECT_EQ(m_seen[1].text, QStringLiteral(u"\u0633\u0644\u0627\u0645\n\u0634\u0645\u0627"));
}

// The text of every OK is kept for the next dialog, an empty one too; a
// cancel keeps what was there and composes nothing.
TEST_F(TextEntryTest, EveryOkIsKeptForTheNextDialogAndACancelNothing)
{
    CMyView& view = NewView();
    AnswerWith(QStringLiteral(u"\u0628\u06cc\u0646"));
    m_script.push_back([](QDialog& window) { QTest::keyClick(&window, Qt::Key_Escape); });
    AnswerWith(QString());
    m_script.push_back([](QDialog& window) { window.close(); }); // the close box

    for (int click = 0; click < 4; ++click)
        RightClick(view, {300 + 100 * click, 300});
    ASSERT_EQ(m_seen.size(), 4u);
    EXPECT_EQ(m_seen[1].text, QStringLiteral(u"\u0628\u06cc\u0646"));
    EXPECT_EQ(m_seen[2].text, QStringLiteral(u"\u0628\u06cc\u0646")) << "Esc stored nothing";
    EXPECT_EQ(m_seen[3].text, QString()) << "an empty OK is stored empty";
    EXPECT_EQ(StoredText(), QString());
    EXPECT_EQ(view.m_words.GetSize(), 1) << "only the first dialog composed";
}

// A remembered text is offered again up to the letter limit's length; a
// longer one (a paste the limit refused, or a damaged setting) reads as none.
// Asked of the prompt the right click asks: the dialog offering a text of the
// limit's length, and the settings file carrying it, cost minutes in the
// sanitizer build (Qt's settings writer and the text box grow by small steps).
TEST_F(TextEntryTest, ARememberedTextLongerThanADocumentHoldsIsNotOffered)
{
    NewView();
    const QString word = QStringLiteral(u"\u0633\u0644\u0627\u0645 ");
    const QString longest = word.repeated(MaxDocumentLetters / word.size());
    ASSERT_LE(longest.size(), MaxDocumentLetters);
    TextEntryDialogPrompt prompt(CPoint{300, 300});
    const struct {
        QString stored;
        QString offered;
    } cases[] = {{longest, longest}, {longest + word, QString()}};
    for (const auto& c : cases) {
        m_app->WriteProfileString(kLastTextSection, kLastTextEntry, c.stored);
        EXPECT_TRUE(ToQString(prompt.LastTypedText()) == c.offered) << c.stored.size() << " characters stored";
    }
    // Nothing has run the event loop since, so no long text reaches the file.
    m_app->WriteProfileString(kLastTextSection, kLastTextEntry, QString());
}

// The dialog is centred across on the click with its top edge there; the
// first focus is on OK, so Enter there is OK; the box reads right to left
// and takes the input method.
TEST_F(TextEntryTest, DialogSitsAtTheClickWithFocusOnOk)
{
    NewView();
    bool rightToLeft = false;
    bool takesInputMethod = false;
    QString focused;
    m_script.push_back([&](QDialog& window) {
        QPlainTextEdit& edit = EditBox(window);
        rightToLeft = edit.document()->defaultTextOption().textDirection() == Qt::RightToLeft &&
                      edit.document()->defaultTextOption().alignment() == Qt::AlignRight;
        takesInputMethod = edit.testAttribute(Qt::WA_InputMethodEnabled);
        QWidget* focus = window.focusWidget();
        focused = focus ? focus->objectName() : QString();
        EXPECT_EQ(window.findChildren<QPushButton*>().size(), 1) << "no Cancel button";
        if (focus)
            QTest::keyClick(focus, Qt::Key_Return);
    });
    // Where the whole dialog fits centred below the click.
    const int clickX = QGuiApplication::primaryScreen()->availableGeometry().center().x();
    EnetrTextDlg placed;
    placed.m_posX = clickX;
    placed.m_posY = 250;
    placed.m_text = CString(u"\u0628");
    EXPECT_EQ(placed.DoModal(), IDOK);
    EXPECT_EQ(ToQString(placed.GetEnteredText()), QStringLiteral(u"\u0628"));
    ASSERT_EQ(m_seen.size(), 1u);
    // Within the frame's margins, which the window system adds once shown.
    EXPECT_NEAR(m_seen[0].frame.center().x(), clickX, 4);
    EXPECT_NEAR(m_seen[0].frame.top(), 250, 4);
    EXPECT_TRUE(rightToLeft);
    EXPECT_TRUE(takesInputMethod);
    EXPECT_EQ(focused, QStringLiteral("ok"));

    // A point at 0 leaves the dialog where Qt puts it; the text read back
    // after a cancel is still the box's.
    m_script.push_back([](QDialog& window) {
        Commit(window, QStringLiteral(u"\u067e"));
        window.reject();
    });
    EnetrTextDlg unplaced;
    unplaced.m_posX = 0;
    unplaced.m_posY = 250;
    EXPECT_EQ(unplaced.DoModal(), IDCANCEL);
    EXPECT_EQ(ToQString(unplaced.GetEnteredText()), QStringLiteral(u"\u067e"));
    ASSERT_EQ(m_seen.size(), 2u);
    EXPECT_GT(std::abs(m_seen[1].frame.top() - 250), 4);
}

// A click near the screen's edges keeps the whole dialog inside the
// available area, as near the click as it fits.
TEST_F(TextEntryTest, DialogStaysOnTheScreenNearTheClick)
{
    NewView();
    QWidget* main = m_app->m_pMainWnd->GetWindow();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* where;
        QPoint click;
    };
    const Case cases[] = {
        {"right edge", {area.right(), area.top() + 50}},
        {"bottom edge", {area.center().x(), area.bottom()}},
        {"bottom right corner", area.bottomRight()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        m_seen.clear();
        // The window clicked in is the active one, the dialog's owner, whose
        // frame stands in for the dialog's until the dialog shows.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        EnetrTextDlg dialog;
        dialog.m_posX = c.click.x();
        dialog.m_posY = c.click.y();
        dialog.DoModal();
        ASSERT_EQ(m_seen.size(), 1u);
        const QRect frame = m_seen[0].frame;
        EXPECT_TRUE(area.contains(frame)) << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x'
                                          << frame.height();
        if (c.click.x() == area.right())
            EXPECT_EQ(frame.right(), area.right());
        else
            EXPECT_NEAR(frame.center().x(), c.click.x(), 4);
        if (c.click.y() == area.bottom())
            EXPECT_EQ(frame.bottom(), area.bottom());
        else
            EXPECT_NEAR(frame.top(), c.click.y(), 4);
    }
}

// The dialog offers the last typed text; the box selects it whenever it
// takes the focus from the dialog, so what is typed replaces it, and an arrow
// key first keeps it for editing. Typed into whatever has the focus, as a
// person types.
TEST_F(TextEntryTest, TheOfferedTextIsSelectedWhenTheBoxTakesTheFocus)
{
    CMyView& view = NewView();
    const QString offered = QStringLiteral(u"\u0633\u0644\u0627\u0645 \u062f\u0646\u06cc\u0627");
    const QString typed = QStringLiteral(u"\u06a9\u062a\u0627\u0628");
    const auto tab = [](QDialog& window) { QTest::keyClick(window.focusWidget(), Qt::Key_Tab); };
    const struct {
        const char* how;
        std::function<void(QDialog&)> focusBox;
        std::vector<Qt::Key> keys;
        bool replaced;
    } cases[] = {
        {"Tab", tab, {}, true},
        {"Shift+Tab", [](QDialog& window) { QTest::keyClick(window.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); },
         {}, true},
        {"a click", [](QDialog& window) {
             QPlainTextEdit& edit = EditBox(window);
             QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, edit.viewport()->rect().center());
         }, {}, true},
        {"Tab, Left", tab, {Qt::Key_Left}, false},
        {"Tab, Right", tab, {Qt::Key_Right}, false},
        {"Tab, Up", tab, {Qt::Key_Up}, false},   // Qt keeps a selection on the first line
        {"Tab, Down", tab, {Qt::Key_Down}, false}, // and on the last
        {"a click, then another to place the caret", [](QDialog& window) {
             QPlainTextEdit& edit = EditBox(window);
             const QPoint centre = edit.viewport()->rect().center();
             QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, centre);
             // Slower than a double click, which would select a word.
             QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, centre, QApplication::doubleClickInterval() + 50);
         }, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        m_app->WriteProfileString(kLastTextSection, kLastTextEntry, offered);
        QString focused;
        m_script.push_back([&](QDialog& window) {
            // A person acts on the window once it is active; before that a
            // focus change reaches no widget.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            c.focusBox(window);
            for (const Qt::Key key : c.keys)
                QTest::keyClick(window.focusWidget(), key);
            focused = window.focusWidget()->objectName();
            QInputMethodEvent commit; // as a Persian keyboard layout types
            commit.setCommitString(typed);
            QApplication::sendEvent(window.focusWidget(), &commit);
            ClickOk(window);
        });
        RightClick(view, {400, 300});
        EXPECT_EQ(focused, QStringLiteral("edit"));
        const QString entered = StoredText();
        if (c.replaced) {
            EXPECT_EQ(entered.toStdString(), typed.toStdString());
        } else {
            EXPECT_EQ(entered.size(), offered.size() + typed.size()) << entered.toStdString();
            EXPECT_EQ(QString(entered).remove(typed), offered) << entered.toStdString();
        }
    }
}

// A clipboard that holds no text (an empty X clipboard hands out data with
// no format) pastes nothing: Ctrl+V, Left, Ctrl+V leave the box as it was
// and the dialog alive.
TEST_F(TextEntryTest, PasteOfAClipboardWithoutTextChangesNothing)
{
    NewView();
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    m_script.push_back([](QDialog& window) {
        QPlainTextEdit& edit = EditBox(window);
        edit.setFocus();
        edit.moveCursor(QTextCursor::End);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_Left);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        ClickOk(window);
    });
    EnetrTextDlg dialog;
    dialog.m_text = CString(u"\u0628\u0631");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(ToQString(dialog.GetEnteredText()), QStringLiteral(u"\u0628\u0631"));
    QGuiApplication::clipboard()->clear();
}

// In Edit-Word mode a right click on a word opens its text, yeh written as
// the Persian yeh; OK replaces the word by the answer, and the last typed
// text is neither shown nor changed on this road.
TEST_F(TextEntryTest, EditWordReopensTheClickedWordAndReplacesIt)
{
    CMyView& view = NewView();
    AnswerWith(QStringLiteral(u"\u0628\u064a\u0646"));
    RightClick(view, {500, 300});
    ASSERT_EQ(view.m_words.GetSize(), 1);
    ASSERT_TRUE(ExecuteCommand(Frame(), ID_EDIT_WORD));
    const int snapshots = view.m_undoStack.GetSize();

    AnswerWith(QStringLiteral(u"\u0633\u0645"));
    RightClick(view, CentreOf(view, *view.m_words[0]->m_letters[1]));
    ASSERT_EQ(m_seen.size(), 2u);
    EXPECT_EQ(m_seen[1].text, QStringLiteral(u"\u0628\u06cc\u0646"));
    for (const Letters* old : view.m_words[0]->m_letters)
        EXPECT_TRUE(old->m_deleted);
    ASSERT_EQ(view.m_words.GetSize(), 2);
    EXPECT_EQ(view.m_words[1]->m_letters[0]->m_code, 0x0633);
    EXPECT_EQ(view.m_undoStack.GetSize(), snapshots + 1);
    EXPECT_EQ(StoredText(), QStringLiteral(u"\u0628\u064a\u0646")) << "the typing road's text stays";
}

// A right click while a palette tool is on only cancels the tool, in
// Edit-Word mode too: no dialog, the normal cursor back.
TEST_F(TextEntryTest, RightClickWithAPaletteToolOnCancelsItAndOpensNothing)
{
    CMyView& view = NewView();
    for (bool editWord : {false, true}) {
        view.m_editWordMode = editWord;
        view.m_paletteFlags[7] = true;
        view.OnSetCursor();
        ASSERT_TRUE(view.viewport()->cursor() == view.m_hToolCursor);
        RightClick(view, {400, 300});
        EXPECT_TRUE(m_seen.empty()) << editWord;
        EXPECT_FALSE(view.m_paletteFlags[7]) << editWord;
        EXPECT_TRUE(view.viewport()->cursor() == view.m_hNormalCursor) << editWord;
    }
}

// A right click during a zoom band only ends the band: the zoom tool stays
// on and nothing is typed. Without a band the press switches the tool off
// and the release types.
TEST_F(TextEntryTest, RightClickDuringAZoomBandTypesNothing)
{
    CMyView& view = NewView();
    view.m_zoomTool = ZoomToolIn;
    view.OnLButtonDown(MK_LBUTTON, {100, 100});
    view.OnMouseMove(MK_LBUTTON, {200, 180});
    RightClick(view, {200, 180});
    EXPECT_TRUE(m_seen.empty());
    EXPECT_EQ(view.m_zoomTool, ZoomToolIn);
    EXPECT_FALSE(view.m_tracking);

    RightClick(view, {300, 300});
    EXPECT_EQ(m_seen.size(), 1u);
    EXPECT_EQ(view.m_zoomTool, ZoomToolNone);
}

// In Change-Letters mode a click on a letter steps its shape; the release
// opens no dialog and typing stays off afterwards.
TEST_F(TextEntryTest, HandledShapeChangeOpensNothingAndTurnsTypingOff)
{
    // The first letter whose shape a step changes, found on a copy.
    CMyView& reference = NewView();
    AnswerWith(QStringLiteral(u"\u0633\u0644\u0627\u0645"));
    RightClick(reference, {500, 300});
    ASSERT_EQ(reference.m_words.GetSize(), 2);
    int changed = 0;
    for (;; ++changed) {
        ASSERT_LT(changed, reference.m_words[0]->m_letters.GetSize());
        const int before = reference.m_words[0]->m_letters[changed]->m_glyph;
        reference.CycleLetterVariant(0, changed);
        if (reference.m_words[0]->m_letters[changed]->m_glyph != before)
            break;
    }

    CMyView& view = NewView();
    AnswerWith(QStringLiteral(u"\u0633\u0644\u0627\u0645"));
    RightClick(view, {500, 300});
    ASSERT_TRUE(ExecuteCommand(Frame(), ID_CHANGE_LETTERS));
    ASSERT_TRUE(view.m_changeLettersMode);
    m_seen.clear();

    RightClick(view, CentreOf(view, *view.m_words[0]->m_letters[changed]));
    EXPECT_EQ(view.m_words[0]->m_letters[changed]->m_glyph, reference.m_words[0]->m_letters[changed]->m_glyph)
        << "the clicked letter took its next shape";
    EXPECT_TRUE(m_seen.empty()) << "no dialog for the shape change";
    EXPECT_FALSE(view.m_typeOnRightClick);
    EXPECT_FALSE(view.m_rightClickHandled);

    RightClick(view, {200, 500});
    EXPECT_TRUE(m_seen.empty()) << "typing stays off";
}

// Ctrl with the right press toggles the joining after the clicked letter
// instead of stepping its shape, as the engine does on a copy.
TEST_F(TextEntryTest, CtrlRightClickTogglesTheJoiningAfterTheClickedLetter)
{
    const QString word = QStringLiteral(u"\u0628\u0628\u0628");
    CMyView& reference = NewView();
    AnswerWith(word);
    RightClick(reference, {500, 300});
    ASSERT_EQ(reference.m_words.GetSize(), 1);
    reference.ToggleJoiningWithNext(0, 0);

    CMyView& view = NewView();
    AnswerWith(word);
    RightClick(view, {500, 300});
    ASSERT_TRUE(ExecuteCommand(Frame(), ID_CHANGE_LETTERS));
    m_seen.clear();
    RightClick(view, CentreOf(view, *view.m_words[0]->m_letters[0]), Qt::ControlModifier);
    EXPECT_TRUE(m_seen.empty());
    EXPECT_FALSE(view.m_typeOnRightClick);
    for (int i = 0; i < 3; ++i) {
        const Letters& clicked = *view.m_words[0]->m_letters[i];
        const Letters& toggled = *reference.m_words[0]->m_letters[i];
        EXPECT_EQ(clicked.m_glyph, toggled.m_glyph) << i;
        EXPECT_EQ(clicked.m_x, toggled.m_x) << i;
    }
}

// The size combo box decides the size of new text when it is composed.
TEST_F(TextEntryTest, NewTextTakesItsSizeFromTheComboBox)
{
    CMyView& view = NewView();
    ASSERT_NE(FindSizeComboButton(), nullptr);
    struct Case {
        int entry;
        float before;
        float after;
    } const cases[] = {
        {4, 0.04f, 0.05f}, // "35" is one entry away and more than 0.01 off
        {2, 0.04f, 0.04f}, // "25" lies within 0.01 of 0.04
        {8, 0.12f, 0.12f}, // "+60" keeps a larger size
    };
    for (const Case& c : cases) {
        SelectSizeComboButtons(c.entry);
        view.m_currentSize = c.before;
        AnswerWith(QStringLiteral(u"\u0628"));
        RightClick(view, {500, 300});
        EXPECT_EQ(view.m_currentSize, c.after) << c.entry;
        EXPECT_EQ(view.m_words[view.m_words.GetUpperBound()]->m_letters[0]->m_size, c.after) << c.entry;
    }

    // With the combo box taken off every toolbar, new text keeps the size.
    auto* frame = GetMainFrame();
    ASSERT_NE(frame, nullptr);
    for (int i = frame->m_wndToolBar.GetCount() - 1; i >= 0; --i)
        if (frame->m_wndToolBar.GetButton(i)->m_nID == ID_SIZE_COMBO)
            frame->m_wndToolBar.RemoveButton(i);
    ASSERT_EQ(FindSizeComboButton(), nullptr);
    view.m_currentSize = 0.037f;
    AnswerWith(QStringLiteral(u"\u0628"));
    RightClick(view, {500, 300});
    EXPECT_EQ(view.m_currentSize, 0.037f);
}

// Edit Word and Change Letters through the frame's routing: never on
// together, checked while on, and disabled but still checked without words.
// Select All and Deselect All need words too and are never checked.
TEST_F(TextEntryTest, ModeCommandsThroughTheFrame)
{
    CMyView& view = NewView();
    for (unsigned id : {ID_EDIT_WORD, ID_CHANGE_LETTERS, ID_SHOW_CHANGEABLES, ID_SELECT_ALL, ID_DESELECT_ALL})
        EXPECT_FALSE(QueryCommandState(Frame(), id).IsEnabled()) << id;
    AddLetter(view, 1, 100, 100, 40, 40);

    ASSERT_TRUE(ExecuteCommand(Frame(), ID_EDIT_WORD));
    EXPECT_EQ(QueryCommandState(Frame(), ID_EDIT_WORD).GetCheck(), 1);
    ASSERT_TRUE(ExecuteCommand(Frame(), ID_CHANGE_LETTERS));
    EXPECT_EQ(QueryCommandState(Frame(), ID_EDIT_WORD).GetCheck(), 0);
    EXPECT_EQ(QueryCommandState(Frame(), ID_CHANGE_LETTERS).GetCheck(), 1);
    ASSERT_TRUE(ExecuteCommand(Frame(), ID_CHANGE_LETTERS));
    EXPECT_EQ(QueryCommandState(Frame(), ID_CHANGE_LETTERS).GetCheck(), 0);
    EXPECT_FALSE(view.m_editWordMode) << "switching one off leaves the other off";

    ASSERT_TRUE(ExecuteCommand(Frame(), ID_SHOW_CHANGEABLES));
    EXPECT_EQ(QueryCommandState(Frame(), ID_SHOW_CHANGEABLES).GetCheck(), 1);
    ASSERT_TRUE(ExecuteCommand(Frame(), ID_EDIT_WORD));

    ASSERT_TRUE(ExecuteCommand(Frame(), ID_SELECT_ALL));
    EXPECT_TRUE(view.m_words[0]->m_letters[0]->m_selected);
    EXPECT_TRUE(view.m_hasSelection);
    EXPECT_EQ(QueryCommandState(Frame(), ID_SELECT_ALL).GetCheck(), 0);
    view.m_showHandles = true;
    ASSERT_TRUE(ExecuteCommand(Frame(), ID_DESELECT_ALL));
    EXPECT_FALSE(view.m_words[0]->m_letters[0]->m_selected);
    EXPECT_FALSE(view.m_hasSelection || view.m_hasMarkSelection || view.m_showHandles);

    view.m_words[0]->m_letters[0]->m_deleted = true;
    EXPECT_TRUE(QueryCommandState(Frame(), ID_EDIT_WORD).IsEnabled()) << "a word of deleted letters still counts";
    DestroyWords(view.m_words);
    const CCmdUI editWord = QueryCommandState(Frame(), ID_EDIT_WORD);
    EXPECT_FALSE(editWord.IsEnabled());
    EXPECT_EQ(editWord.GetCheck(), 1) << "the mode stays on while disabled";
    EXPECT_EQ(QueryCommandState(Frame(), ID_SHOW_CHANGEABLES).GetCheck(), 1);
    EXPECT_TRUE(QueryCommandState(Frame(), ID_SIZE_COMBO).IsEnabled());
}

// Show Changeables outlines the changeable letters at once, with no paint
// asked for by anyone else, and takes the outlines away again.
TEST_F(TextEntryTest, ShowChangeablesRepaintsAtOnce)
{
    CMyView& view = NewView();
    AnswerWith(QStringLiteral(u"\u0633\u0644\u0627\u0645 \u0628\u0631"));
    RightClick(view, {500, 300});
    view.UpdateWindow();
    const QImage plain = view.PaintedImage().copy();
    const auto hasGreen = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(0, 178, 0))
                    return true;
        return false;
    };
    ASSERT_FALSE(hasGreen(plain));

    ASSERT_TRUE(ExecuteCommand(Frame(), ID_SHOW_CHANGEABLES));
    view.UpdateWindow();
    EXPECT_TRUE(hasGreen(view.PaintedImage()));
    ASSERT_TRUE(ExecuteCommand(Frame(), ID_SHOW_CHANGEABLES));
    view.UpdateWindow();
    EXPECT_EQ(view.PaintedImage(), plain);
}

// A right click raises Qt's context-menu event too; it must not open menu
// 119. The menu key (whose event Qt raises) opens it at the point the event
// comes with, and Shift+F10 opens it too.
TEST_F(TextEntryTest, ContextMenuOpensFromTheKeyboardOnly)
{
    CMyView& view = NewView();
    view.m_typeOnRightClick = false; // no dialog in the way
    EXPECT_TRUE(MenuOpenedBy([&] { RightClick(view, {400, 300}); }).isEmpty());

    const QStringList edit{QStringLiteral("Cu&t\tCtrl+X"), QStringLiteral("&Copy\tCtrl+C"),
                           QStringLiteral("&Paste\tCtrl+V")};
    QPoint shownAt;
    const QPoint keyPoint = view.mapToGlobal(QPoint(123, 145));
    EXPECT_EQ(MenuOpenedBy(
                  [&] {
                      QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(123, 145), keyPoint);
                      QApplication::sendEvent(&view, &menuKey);
                  },
                  &shownAt),
              edit);
    EXPECT_EQ(shownAt, keyPoint);

    // Shift+F10 opens it where Qt opens it for the menu key.
    const QPoint centre = view.mapToGlobal(view.inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
    EXPECT_EQ(MenuOpenedBy([&] { QTest::keyClick(&view, Qt::Key_F10, Qt::ShiftModifier); }, &shownAt), edit);
    EXPECT_EQ(shownAt, centre);
    EXPECT_TRUE(MenuOpenedBy([&] { QTest::keyClick(&view, Qt::Key_F10); }).isEmpty());
}

// A repaint of an area draws only there; the rest keeps its pixels until
// the whole page is drawn again.
TEST_F(TextEntryTest, AreaRepaintDrawsOnlyInsideTheArea)
{
    CMyView& view = NewView();
    QCoreApplication::processEvents();
    Paint(view);
    const QPoint left = ClientOf(view, 100, 100);
    const QPoint right = ClientOf(view, 300, 100);
    const GlyphMetrics metrics = GetGlyphMetrics(1, 0.04f);
    AddLetter(view, 1, 100, 100, metrics.width, metrics.height)->m_metrics = metrics;
    AddLetter(view, 1, 300, 100, metrics.width, metrics.height)->m_metrics = metrics;
    const QRect leftBox(left, ClientOf(view, 100 + metrics.width, 100 + metrics.height));
    const QRect rightBox(right, ClientOf(view, 300 + metrics.width, 100 + metrics.height));
    ASSERT_TRUE(view.viewport()->rect().contains(rightBox));

    view.InvalidateRect({left.x() - 5, left.y() - 5, leftBox.right() + 5, leftBox.bottom() + 5});
    view.UpdateWindow();
    EXPECT_TRUE(Ink(view.PaintedImage(), leftBox));
    EXPECT_FALSE(Ink(view.PaintedImage(), rightBox));
    EXPECT_TRUE(Ink(Paint(view), rightBox));
}

// Deselect All repaints only the deselected letters' area; what it leaves
// must match a repaint of the whole page: the red selection outlines gone.
TEST_F(TextEntryTest, DeselectAllAreaRepaintMatchesAWholeRepaint)
{
    CMyView& view = NewView();
    QCoreApplication::processEvents();
    AnswerWith(QStringLiteral(u"\u0633\u0644\u0627\u0645 \u0628\u0631"));
    RightClick(view, {500, 300});
    ASSERT_TRUE(ExecuteCommand(Frame(), ID_SELECT_ALL));
    view.UpdateWindow();
    const auto hasRed = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(255, 0, 0))
                    return true;
        return false;
    };
    ASSERT_TRUE(hasRed(view.PaintedImage()));

    ASSERT_TRUE(ExecuteCommand(Frame(), ID_DESELECT_ALL));
    view.UpdateWindow();
    const QImage partial = view.PaintedImage().copy();
    EXPECT_FALSE(hasRed(partial));
    EXPECT_EQ(partial, Paint(view));
}

} // namespace
