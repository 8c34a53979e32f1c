// An edit that a mouse press makes and the document's limits refuse: its
// message box shows once the button is released, never while it is down (a
// box open then takes the release from the view).
#include "EditingFixture.h"

#include "model/DocumentLimits.h"

#include <functional>

namespace {

void SendButton(CMyView& view, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), button, held, {});
    QCoreApplication::sendEvent(view.viewport(), &event);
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
