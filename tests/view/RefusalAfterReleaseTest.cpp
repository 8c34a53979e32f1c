// An edit that the document's limits refuse: its message box shows once no
// mouse button is down, never while one is (a box open then takes the
// release from the view), and at once when none is.
#include "EditingFixture.h"

#include "model/DocumentLimits.h"

#include <functional>

namespace {

// `held`: the buttons down after the event.
void SendButton(CMyView& view, QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), button, held, {});
    QCoreApplication::sendEvent(view.viewport(), &event);
}

void SendButton(CMyView& view, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    SendButton(view, type, button, at,
               type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button));
}

void SendKey(CMyView& view, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, {});
    QCoreApplication::sendEvent(&view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, {});
    QCoreApplication::sendEvent(&view, &release);
}

// An isolated beh whose deleted mark lies on the coordinate limit: its next
// shape moves the letter's box centre right and down, and the mark as far,
// past the limit. The click at (0, 305) is on the letter.
void AddLetterWithItsMarkOnTheLimit(CMyView& view)
{
    Letters* letter = AddLetter(view, 45, -21.8f, 300, 0, 0);
    letter->m_code = 0x0628;
    letter->m_positionClass = PositionIsolated;
    letter->m_changeable = true;
    letter->m_metrics = GetGlyphMetrics(45, letter->m_size);
    letter->m_wordIndex = view.m_words.GetUpperBound();
    letter->m_indexInWord = 0;
    letter->m_hasMark = true;
    letter->m_markDeleted = true;
    letter->m_markGlyph = GlyphIdDot;
    letter->m_markSize = letter->m_size;
    letter->m_markX = letter->m_markY = MaxDocumentCoordinate;
}

} // namespace

TEST_F(EditingTest, ARefusalMadeByAPressIsShownAfterTheRelease)
{
    struct Case {
        const char* name;
        std::function<void(CMyView&)> prepare;
        Qt::MouseButton button;
        QPoint at;
        unsigned message; // a string with the limit in its words
        const char* limit;
    };
    const Case cases[] = {
        {"right press stepping a letter",
         [this](CMyView& view) {
             AddLetterWithItsMarkOnTheLimit(view);
             ASSERT_TRUE(Run(ID_CHANGE_LETTERS));
         },
         Qt::RightButton, {0, 305}, IDS_COORDINATE_LIMIT, "10,000,000"},
        {"palette insert past the letter limit",
         [](CMyView& view) {
             AddWord(view, 200, 200);
             view.m_letterLimit = 1;
             view.TogglePaletteTool(0);
         },
         Qt::LeftButton, {500, 300}, IDS_LETTER_LIMIT, "1"},
    };
    for (const Case& c : cases) {
        CMyView& view = NewView();
        c.prepare(view);
        view.PushUndoSnapshot(); // as opened
        const int snapshots = Snapshots(view);
        m_messages.clear();

        SendButton(view, QEvent::MouseButtonPress, c.button, c.at);
        QCoreApplication::processEvents();
        EXPECT_TRUE(m_messages.isEmpty()) << c.name;
        SendButton(view, QEvent::MouseButtonRelease, c.button, c.at);
        EXPECT_EQ(m_messages, QStringList{AfxLoadString(c.message).arg(c.limit)}) << c.name;
        EXPECT_EQ(Snapshots(view), snapshots) << c.name;

        // Shown once.
        m_messages.clear();
        Move(view, {900, 600});
        EXPECT_TRUE(m_messages.isEmpty()) << c.name;
    }
}

// The view saw a press whose release went elsewhere (to a dialog, to the
// window manager): no button is down, so an arrow past the limit shows its
// box at once.
TEST_F(EditingTest, ARefusalFromTheKeyboardIsShownAtOnce)
{
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button);
        CMyView& view = NewView();
        Letters& edge = AddWord(view, MaxDocumentCoordinate - 2, 200);
        AddWord(view, 200, 200);
        ASSERT_TRUE(Run(ID_SELECT_ALL));
        m_messages.clear();
        SendButton(view, QEvent::MouseButtonPress, button, {220, 220}); // inside the selection
        SendKey(view, Qt::Key_Right);
        EXPECT_EQ(m_messages.join('|').toStdString(),
                  AfxLoadString(IDS_COORDINATE_LIMIT).arg("10,000,000").toStdString());
        EXPECT_EQ(edge.m_x, MaxDocumentCoordinate - 2);

        // Shown once.
        m_messages.clear();
        SendButton(view, QEvent::MouseMove, Qt::NoButton, {230, 230}, Qt::NoButton);
        EXPECT_TRUE(m_messages.isEmpty());
    }
}

// Two refusals while buttons are down, a palette insert past the letter limit
// and a right press stepping a letter past the coordinate limit: both are
// shown, in order, once the last button is released.
TEST_F(EditingTest, RefusalsWaitingForTheReleaseAreAllShown)
{
    CMyView& view = NewView();
    AddLetterWithItsMarkOnTheLimit(view);
    ASSERT_TRUE(Run(ID_CHANGE_LETTERS));
    view.m_letterLimit = 1;
    view.TogglePaletteTool(0);
    view.PushUndoSnapshot(); // as opened
    m_messages.clear();

    SendButton(view, QEvent::MouseButtonPress, Qt::LeftButton, {500, 300}, Qt::LeftButton);
    SendButton(view, QEvent::MouseButtonPress, Qt::RightButton, {0, 305}, Qt::LeftButton | Qt::RightButton);
    SendButton(view, QEvent::MouseButtonRelease, Qt::RightButton, {0, 305}, Qt::LeftButton);
    EXPECT_TRUE(m_messages.isEmpty()) << "the left button is still down";
    SendButton(view, QEvent::MouseButtonRelease, Qt::LeftButton, {0, 305}, Qt::NoButton);
    EXPECT_EQ(m_messages.join('|').toStdString(), (QStringList{AfxLoadString(IDS_LETTER_LIMIT).arg("1"),
                                                               AfxLoadString(IDS_COORDINATE_LIMIT).arg("10,000,000")})
                                                      .join('|')
                                                      .toStdString());
}
