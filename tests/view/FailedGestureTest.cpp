// A gesture on the real view whose handler throws, through real input
// events: the failure is reported in a message box, the words are as they
// were before the gesture, the drag it was part of is over, and the next
// gesture works.
#include "EditingFixture.h"

#include "frame/SizeCombo.h"
#include "model/WordArena.h"

#include <climits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Deep copies of the words, to hold the view's words against.
class WordCopies {
public:
    explicit WordCopies(const CArray<Word*, Word*>& words)
    {
        for (const Word* word : words)
            m_words.emplace_back(CopyWord(*word, LetterStorage::DefaultHeap));
    }
    // Whether words are these, letter for letter, selection flags included.
    bool Match(const CArray<Word*, Word*>& words) const
    {
        if (static_cast<std::size_t>(words.GetSize()) != m_words.size())
            return false;
        for (std::size_t i = 0; i < m_words.size(); ++i)
            if (!SameWord(*words[static_cast<int>(i)], *m_words[i]))
                return false;
        return true;
    }

private:
    std::vector<std::unique_ptr<Word>> m_words;
};

// While one lives, the word arena refuses every allocation: the undo
// snapshot of the words an edit changed is made there.
class ArenaExhausted {
public:
    ArenaExhausted() { WordArena::SetAllocationGate([] { return false; }); }
    ~ArenaExhausted() { WordArena::SetAllocationGate(nullptr); }
    ArenaExhausted(const ArenaExhausted&) = delete;
    ArenaExhausted& operator=(const ArenaExhausted&) = delete;
};

const QString kOutOfRange = QStringLiteral("An internal argument was out of range. The operation was not completed.");
const QString kOutOfMemory = QStringLiteral("Out of memory. The operation was not completed.");

} // namespace

class FailedGestureTest : public EditingTest {
protected:
    // The messages shown once the reports that wait for the event loop ran.
    QStringList Reported()
    {
        QCoreApplication::processEvents();
        return std::exchange(m_messages, {});
    }

    static void RightClick(CMyView& view, QPoint at)
    {
        const QPointF global = view.viewport()->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::RightButton, Qt::RightButton, {});
        QCoreApplication::sendEvent(view.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::RightButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(view.viewport(), &release);
    }

    static bool Dragging(const CMyView& view)
    {
        return view.m_dragging || view.m_movingSelection || view.m_draggingMark || view.m_dragOutline
            || view.m_rubberBanding;
    }
};

// A letter whose index in its word lies outside the word, as a damaged file
// may store it: a right click on it in Change-Letters mode is reported and
// changes nothing.
TEST_F(FailedGestureTest, RightClickOnALetterWhoseIndexLiesOutsideItsWordIsReported)
{
    CMyView& view = NewView();
    AddWord(view, 200, 200);
    AddWord(view, 400, 200);
    ASSERT_TRUE(Run(ID_CHANGE_LETTERS));
    for (const int index : {1000, -5, INT_MIN, INT_MAX}) {
        view.m_words[0]->m_letters[0]->m_indexInWord = index;
        view.PushUndoSnapshot(); // as opened
        const WordCopies before(view.m_words);
        const int snapshots = Snapshots(view);
        RightClick(view, {220, 220});
        EXPECT_EQ(Reported(), QStringList{kOutOfRange}) << index;
        EXPECT_TRUE(before.Match(view.m_words)) << index;
        EXPECT_EQ(Snapshots(view), snapshots) << index;
    }
    // Still editing: a drag moves the other word.
    Drag(view, {420, 220}, {{430, 230}});
    EXPECT_EQ(view.m_words[1]->m_letters[0]->m_x, 410);
    EXPECT_TRUE(Reported().isEmpty());
}

// The undo snapshot that ends a gesture runs out of memory after the gesture
// changed the words: they go back to what they were before it, selection
// included, the drag is over and no undo step is added; the same gesture
// then works.
TEST_F(FailedGestureTest, GestureWhoseUndoSnapshotRunsOutOfMemoryLeavesTheWordsAsBefore)
{
    struct Gesture {
        const char* name;
        std::function<QPoint(const CMyView&)> grab; // clicked before the gesture, to select
        std::function<void(CMyView&, QPoint)> start; // up to the event that commits
        std::function<void(CMyView&, QPoint)> commit;
    };
    const auto word = [](const CMyView&) { return QPoint(220, 220); };
    const auto mark = [](const CMyView& view) { return MarkCentre(*view.m_words[0]->m_letters[0]); };
    const auto moveBy = [](CMyView& view, QPoint grab) {
        Press(view, grab);
        Move(view, grab + QPoint(6, -4));
        Move(view, grab + QPoint(12, -7));
    };
    const auto releaseMoved = [](CMyView& view, QPoint grab) { Release(view, grab + QPoint(12, -7)); };
    // The top handle, 10 pixels in from the left: three quarters as wide.
    const auto resizeBy = [this](CMyView& view, QPoint) {
        ASSERT_TRUE(Run(ID_RESIZE_SELECTED_WORDS));
        const QPoint handle(static_cast<int>((view.m_selDevLeft + view.m_selDevRight) / 2),
                            static_cast<int>(view.m_selDevTop) + 1);
        Press(view, handle);
        Move(view, handle + QPoint(10, 0));
    };
    const Gesture gestures[] = {
        {"selection drag", word, moveBy, releaseMoved},
        {"mark drag", mark, moveBy, releaseMoved},
        {"arrow nudge", word, [](CMyView&, QPoint) {}, [](CMyView& view, QPoint) { Key(view, Qt::Key_Left); }},
        {"handle resize", word, resizeBy, [](CMyView& view, QPoint grab) { Release(view, grab); }},
    };
    for (const Gesture& gesture : gestures) {
        CMyView& view = NewView();
        AddWord(view, 200, 200, 40, 40, true);
        AddWord(view, 400, 200);
        view.PushUndoSnapshot(); // as opened
        const QPoint grab = gesture.grab(view);
        Drag(view, grab, {}); // selects
        const WordCopies before(view.m_words);
        const int snapshots = Snapshots(view);
        const bool saved = view.m_saved;

        gesture.start(view, grab);
        // What the size box and the next resize go by stays with the words.
        const float size = view.m_currentSize;
        const float resizeReference = view.m_resizeRefSize;
        const std::optional<int> sizeEntry = SelectedSizeIndex();
        {
            const ArenaExhausted exhausted;
            gesture.commit(view, grab);
        }
        EXPECT_EQ(Reported(), QStringList{kOutOfMemory}) << gesture.name;
        EXPECT_TRUE(before.Match(view.m_words)) << gesture.name;
        EXPECT_EQ(Snapshots(view), snapshots) << gesture.name;
        EXPECT_EQ(view.m_saved, saved) << gesture.name;
        EXPECT_FALSE(Dragging(view)) << gesture.name;
        EXPECT_EQ(view.m_currentSize, size) << gesture.name;
        EXPECT_EQ(view.m_resizeRefSize, resizeReference) << gesture.name;
        EXPECT_EQ(SelectedSizeIndex(), sizeEntry) << gesture.name;

        gesture.start(view, grab);
        gesture.commit(view, grab);
        EXPECT_TRUE(Reported().isEmpty()) << gesture.name;
        EXPECT_FALSE(before.Match(view.m_words)) << gesture.name;
        EXPECT_EQ(Snapshots(view), snapshots + 1) << gesture.name;
        EXPECT_FALSE(Dragging(view)) << gesture.name;
    }
}

// A handler that fails anywhere in the middle of a drag ends the drag: its
// outline and the mouse go, the release commits nothing, and the next drag
// works.
TEST_F(FailedGestureTest, FailureInTheMiddleOfADragEndsTheDrag)
{
    struct DragStart {
        const char* name;
        QPoint press; // none: on the mark
    };
    for (const DragStart& drag :
         {DragStart{"selection move", {220, 220}}, DragStart{"band", {600, 500}}, DragStart{"mark drag", {}}}) {
        CMyView& view = NewView();
        AddWord(view, 200, 200, 40, 40, true);
        view.PushUndoSnapshot(); // as opened
        const QPoint press = drag.press.isNull() ? MarkCentre(*view.m_words[0]->m_letters[0]) : drag.press;
        Press(view, press);
        Move(view, press + QPoint(30, 20));
        ASSERT_TRUE(Dragging(view)) << drag.name;

        EXPECT_FALSE(AfxRunHandler([] { throw CFileException("The glyph folder could not be read."); }));
        EXPECT_EQ(Reported(), QStringList{"The glyph folder could not be read."}) << drag.name;
        EXPECT_FALSE(Dragging(view)) << drag.name;
        const WordCopies before(view.m_words);
        const int snapshots = Snapshots(view);
        Move(view, press + QPoint(40, 30));
        Release(view, press + QPoint(40, 30));
        EXPECT_TRUE(before.Match(view.m_words)) << drag.name;
        EXPECT_EQ(Snapshots(view), snapshots) << drag.name;
    }
    CMyView& view = NewView();
    AddWord(view, 200, 200);
    view.PushUndoSnapshot();
    Press(view, {220, 220});
    ASSERT_FALSE(AfxRunHandler([] { throw std::bad_alloc(); }));
    EXPECT_EQ(Reported(), QStringList{kOutOfMemory});
    Drag(view, {220, 220}, {{232, 213}});
    EXPECT_EQ(view.m_words[0]->m_letters[0]->m_x, 212);
}

// A failure while a guide is dragged puts it back where it was picked: the
// next click, wherever it is, leaves it there, and the guide drags again.
TEST_F(FailedGestureTest, FailureInTheMiddleOfAGuideDragPutsTheGuideBack)
{
    CMyView& view = NewView();
    view.AddGuide({0, 300}, 800);
    Press(view, {500, 300});
    Move(view, {500, 350});
    ASSERT_TRUE(view.m_draggingGuide);

    EXPECT_FALSE(AfxRunHandler([] { throw std::bad_alloc(); }));
    EXPECT_EQ(Reported(), QStringList{kOutOfMemory});
    EXPECT_FALSE(view.m_draggingGuide);
    EXPECT_EQ(view.m_guides[0].y, 300);

    Release(view, {500, 350});
    EXPECT_EQ(view.m_guides[0].y, 300);
    Drag(view, {700, 500}, {});
    EXPECT_EQ(view.m_guides[0].y, 300);
    Drag(view, {500, 300}, {{500, 420}});
    EXPECT_EQ(view.m_guides[0].y, 420);
    EXPECT_TRUE(Reported().isEmpty());
}
