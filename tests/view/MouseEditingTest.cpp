// The drags of the real view through real mouse events: what each commits,
// what a plain click and a cancelled drag leave, the outlines on screen, and
// panning.
#include "EditingFixture.h"

#include <QScrollBar>

// A press on a word, a drag of (12, −7) and the release: the word moves by
// it, as one undo step that marks the document modified.
TEST_F(EditingTest, WordDraggedMovesByTheDragAsOneUndoStep)
{
    CMyView& view = NewView();
    Letters& moved = AddWord(view, 200, 200);
    Letters& other = AddWord(view, 400, 200);
    const int before = Snapshots(view);
    Drag(view, {220, 220}, {{226, 216}, {232, 213}});
    EXPECT_EQ(moved.m_x, 212);
    EXPECT_EQ(moved.m_y, 193);
    EXPECT_EQ(other.m_x, 400);
    EXPECT_TRUE(moved.m_selected);
    EXPECT_EQ(Snapshots(view), before + 1);
    EXPECT_FALSE(view.m_saved);
    EXPECT_TRUE(State(ID_FILE_SAVE).enabled);
    EXPECT_FALSE(view.m_dragging || view.m_movingSelection || view.m_dragOutline);

    // Pressing inside the selection again moves it, even off its letters.
    Drag(view, {213, 194}, {{223, 204}});
    EXPECT_EQ(moved.m_x, 222);
    EXPECT_EQ(moved.m_y, 203);
}

// With Shift, a press inside the selection flips the word under it and
// moves nothing.
TEST_F(EditingTest, ShiftPressInsideTheSelectionFlipsTheWordUnderIt)
{
    CMyView& view = NewView();
    Letters& first = AddWord(view, 200, 200);
    Letters& second = AddWord(view, 300, 200);
    Drag(view, {150, 150}, {{400, 300}});
    ASSERT_TRUE(first.m_selected && second.m_selected);
    Drag(view, {320, 220}, {{340, 240}}, Qt::ShiftModifier);
    EXPECT_TRUE(first.m_selected);
    EXPECT_FALSE(second.m_selected);
    EXPECT_EQ(second.m_x, 300);
    EXPECT_EQ(first.m_x, 200);
}

// A click that only selects takes no undo step and leaves Save disabled.
TEST_F(EditingTest, PlainClickSelectsWithoutAnUndoStep)
{
    CMyView& view = NewView();
    Letters& word = AddWord(view, 200, 200);
    const int before = Snapshots(view);
    Drag(view, {220, 220}, {});
    EXPECT_TRUE(word.m_selected);
    EXPECT_TRUE(view.m_hasSelection);
    EXPECT_EQ(Snapshots(view), before);
    EXPECT_TRUE(view.m_saved);
    EXPECT_FALSE(State(ID_FILE_SAVE).enabled);
}

TEST_F(EditingTest, MarkDraggedMovesOnlyTheMark)
{
    CMyView& view = NewView();
    Letters& letter = AddWord(view, 200, 200, 40, 40, true);
    const int before = Snapshots(view);
    const QPoint grab = MarkCentre(letter);
    ASSERT_GT(GetGlyphMetrics(GlyphIdDot, letter.m_size).width, 4);
    Drag(view, grab, {{grab.x() + 5, grab.y() + 5}, {grab.x() + 20, grab.y() - 10}});
    EXPECT_EQ(letter.m_markX, 320);
    EXPECT_EQ(letter.m_markY, 190);
    EXPECT_EQ(letter.m_x, 200);
    EXPECT_TRUE(letter.m_markSelected);
    EXPECT_FALSE(letter.m_selected);
    EXPECT_TRUE(view.m_hasMarkSelection);
    EXPECT_FALSE(view.m_draggingMark);
    EXPECT_EQ(Snapshots(view), before + 1);
}

TEST_F(EditingTest, BandSelectsTheWordsWhoseCentresItHolds)
{
    CMyView& view = NewView();
    Letters& inside = AddWord(view, 200, 200);
    Letters& half = AddWord(view, 280, 200); // centre at 300: outside a band to 290
    const int before = Snapshots(view);
    Drag(view, {150, 150}, {{200, 220}, {290, 300}});
    EXPECT_TRUE(inside.m_selected);
    EXPECT_FALSE(half.m_selected);
    EXPECT_TRUE(view.m_hasSelection);
    EXPECT_FALSE(view.m_rubberBanding || view.m_dragging);
    EXPECT_EQ(Snapshots(view), before);
}

// The pointer meets the page's edge: the drag ends, the mouse is given back,
// and the release commits nothing.
TEST_F(EditingTest, DragTakenToTheEdgeCommitsNothing)
{
    CMyView& view = NewView();
    Letters& word = AddWord(view, 200, 200);
    const int before = Snapshots(view);
    Press(view, {220, 220});
    Move(view, {100, 150});
    ASSERT_TRUE(view.m_dragging);
    Move(view, {5, 150});
    EXPECT_FALSE(view.m_dragging);
    EXPECT_FALSE(view.m_movingSelection || view.m_dragOutline);
    Move(view, {100, 150});
    Release(view, {100, 150});
    EXPECT_EQ(word.m_x, 200);
    EXPECT_EQ(Snapshots(view), before);
    EXPECT_TRUE(view.m_saved);
}

// Alt+click adds a guide, and so does a click in guide mode, which the
// release ends. A press within 2 units picks a guide, the drag shows its line
// at the pointer, the release drops it there; Delete then moves it off the
// page.
TEST_F(EditingTest, GuidesAreAddedDraggedAndDeleted)
{
    CMyView& view = NewView();
    const int before = Snapshots(view);
    Drag(view, {300, 150}, {}, Qt::AltModifier);
    ASSERT_EQ(view.m_guides.GetSize(), 1);
    EXPECT_EQ(view.m_guides[0].y, 150);

    ASSERT_TRUE(Run(ID_GUIDE_MODE));
    EXPECT_TRUE(State(ID_GUIDE_MODE).checked);
    Drag(view, {300, 400}, {});
    ASSERT_EQ(view.m_guides.GetSize(), 2);
    EXPECT_EQ(view.m_guides[1].y, 400);
    EXPECT_FALSE(State(ID_GUIDE_MODE).checked);

    Press(view, {500, 402});
    EXPECT_EQ(view.m_pickedGuide, 1);
    Move(view, {500, 420});
    const QImage& shown = view.PaintedImage();
    EXPECT_NE(shown.pixelColor(100, 420), QColor(Qt::white)) << "the line follows the pointer";
    Move(view, {500, 452});
    Release(view, {500, 452});
    EXPECT_EQ(view.m_guides[1].y, 452);
    EXPECT_FALSE(view.m_draggingGuide);

    Key(view, Qt::Key_Delete);
    EXPECT_EQ(view.m_guides[1].y, -5000);
    EXPECT_EQ(view.m_guides[0].y, 150);
    EXPECT_EQ(Snapshots(view), before);
}

// On a page zoomed out as far as it goes, an Alt+click above or below the
// page adds a guide on the page's nearer edge, as a dropped guide lands, and
// leaves the click itself for the commands that use it. Zoomed in as far as
// the view goes, the guide on the top edge is the one blue row on screen.
TEST_F(EditingTest, GuideClickedBesideAZoomedOutPageLiesOnItsEdge)
{
    CMyView& view = NewView();
    view.ZoomToRect({-1000000000, -1000000000, 1000000000, 1000000000});
    ASSERT_EQ(view.GetZoomFactor(), CZoomView::FactorBounds({1400, 800}).low);
    const CRect client = view.GetClientRect();
    const struct {
        QPoint click;
        int guideY;
    } cases[] = {
        {{client.Width() / 2, 0}, 0},
        {{client.Width() / 2, client.Height() - 1}, 800},
    };
    for (const auto& c : cases) {
        Drag(view, c.click, {}, Qt::AltModifier);
        const CPoint clicked = view.ClientToDocTruncated({c.click.x(), c.click.y()});
        EXPECT_EQ(view.m_guides[view.m_guides.GetUpperBound()].y, c.guideY) << clicked.y;
        EXPECT_EQ(view.m_lastClick, clicked);
    }

    view.ZoomIn(nullptr, CZoomView::FactorBounds({1400, 800}).high / view.GetZoomFactor());
    view.verticalScrollBar()->setValue(0);
    ASSERT_EQ(view.GetScrollPosition().y, 0);
    const QImage& image = Paint(view);
    int blueRows = 0;
    for (int y = 0; y < image.height(); ++y)
        blueRows += image.pixelColor(0, y) == QColor(Qt::blue);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(blueRows, 1);
}

// Two words, selected by a band, resized by the top handle to half the
// width: sizes halve about the right edge, which stays.
TEST_F(EditingTest, TopHandleDraggedScalesTheSelection)
{
    CMyView& view = NewView();
    Letters& left = AddWord(view, 200, 200, 40, 40);
    Letters& right = AddWord(view, 260, 200, 40, 40);
    const int before = Snapshots(view);
    Drag(view, {150, 150}, {{350, 300}});
    ASSERT_TRUE(Run(ID_RESIZE_SELECTED_WORDS));
    EXPECT_TRUE(State(ID_RESIZE_SELECTED_WORDS).checked);
    ASSERT_EQ(view.m_selDevLeft, 200);
    ASSERT_EQ(view.m_selDevRight, 300);

    // The handle's centre is (250, 200); half the width is 50, so the
    // pointer at x 300 puts the outline's left at 250.
    Drag(view, {250, 201}, {{300, 150}});
    EXPECT_FLOAT_EQ(left.m_size, 0.02f);
    EXPECT_FLOAT_EQ(right.m_size, 0.02f);
    EXPECT_FLOAT_EQ(right.m_x, 280);
    EXPECT_FLOAT_EQ(left.m_x, 250);
    EXPECT_FLOAT_EQ(left.m_y, 220) << "placed from the bottom edge, which stays";
    EXPECT_EQ(view.m_selLeft, 250) << "the bounds are the scaled letters'";
    EXPECT_EQ(view.m_activeHandle, HandleNone);
    EXPECT_EQ(Snapshots(view), before + 1);

    // Dragged past the right edge: refused, nothing changes.
    const float x = left.m_x;
    Drag(view, {static_cast<int>((view.m_selDevLeft + view.m_selDevRight) / 2), static_cast<int>(view.m_selDevTop)},
         {{500, 200}});
    EXPECT_EQ(left.m_x, x);
    EXPECT_FLOAT_EQ(left.m_size, 0.02f);
    EXPECT_EQ(Snapshots(view), before + 1);

    // A press outside the frame and its handles starts a band afresh.
    Press(view, {600, 500});
    EXPECT_FALSE(view.m_showHandles || view.m_hasSelection || left.m_selected);
    EXPECT_TRUE(view.m_rubberBanding);
    Release(view, {600, 500});
}

// Ctrl+drag moves the page only above factor 1.03.
TEST_F(EditingTest, CtrlDragPansOnlyAboveFactor103)
{
    const struct {
        float factor;
        bool pans;
    } cases[] = {{1.0f, false}, {1.03f, false}, {1.5f, true}};
    for (const auto& c : cases) {
        CMyView& view = NewView();
        if (c.factor > 1.0f)
            view.ZoomIn(nullptr, c.factor);
        ASSERT_EQ(view.GetZoomFactor(), c.factor);
        view.horizontalScrollBar()->setValue(40);
        view.verticalScrollBar()->setValue(30);
        const CPoint start = view.GetScrollPosition();
        Drag(view, {300, 300}, {{280, 290}, {270, 280}}, Qt::ControlModifier);
        const CPoint expected = c.pans ? CPoint{start.x + 30, start.y + 20} : start;
        EXPECT_EQ(view.GetScrollPosition(), expected) << c.factor;
        EXPECT_FALSE(view.m_panning);
    }
}

// Every drag outline is NOT-XOR over the painted page: put back where it
// began, the screen is the page as it was after the press.
TEST_F(EditingTest, DragOutlinesLeaveThePageAsItWas)
{
    const struct {
        const char* drag;
        QPoint press;
    } cases[] = {{"selection move", {220, 220}}, {"mark", {0, 0}}, {"band", {150, 330}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        CMyView& view = NewView();
        Letters& letter = AddWord(view, 200, 200, 40, 40, true);
        AddWord(view, 260, 200);
        const QPoint press = c.press.isNull() ? MarkCentre(letter) : c.press;
        Press(view, press);
        const QImage atPress = view.PaintedImage().copy();
        const QPoint away = press + QPoint(37, 23);
        Move(view, away);
        EXPECT_NE(view.PaintedImage(), atPress) << "an outline is drawn";
        Move(view, press + QPoint(-9, 14));
        Move(view, press);
        EXPECT_EQ(view.PaintedImage(), atPress);
        Release(view, press);
    }
}

// A move or a resize shows only its outline: the frame painted before the
// press is gone at the press, and the outline leaves no trace where it was.
TEST_F(EditingTest, SelectionOutlineReplacesThePaintedFrame)
{
    const struct {
        const char* drag;
        bool handles;
        QPoint press, next;
    } cases[] = {{"resize", true, {250, 240}, {270, 240}}, {"move", false, {250, 220}, {270, 220}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        CMyView& view = NewView();
        // No pictures: the page is white under the frame.
        AddWord(view, 200, 200, 40, 40).m_glyph = GlyphWithoutPicture();
        AddWord(view, 260, 200, 40, 40).m_glyph = GlyphWithoutPicture();
        Drag(view, {150, 150}, {{350, 300}});
        if (c.handles) {
            ASSERT_TRUE(Run(ID_RESIZE_SELECTED_WORDS));
        }
        const QImage& shown = Paint(view);
        const auto ink = [&](int x) {
            int count = 0;
            for (int y = 201; y < 240; ++y)
                count += shown.pixelColor(x, y) != QColor(Qt::white);
            return count;
        };
        ASSERT_GT(ink(200), 10) << "the left side of the frame or of the letter outline";
        Press(view, c.press);
        EXPECT_NEAR(ink(200), 20, 1) << "one dotted outline";
        Move(view, c.next); // the outline's left goes to 220
        EXPECT_EQ(ink(200), 0);
        EXPECT_GT(ink(220), 10);
        Release(view, c.next);
    }
}

// A repaint in the middle of a drag (a scroll, a zoom) takes the outline
// off; the next move must not draw it again where it was.
TEST_F(EditingTest, RepaintDuringADragLeavesNoStaleOutline)
{
    CMyView& view = NewView();
    Letters& letter = AddWord(view, 200, 200, 40, 40, true);
    letter.m_glyph = GlyphWithoutPicture();
    const QPoint grab = MarkCentre(letter);
    Press(view, grab);
    Move(view, grab + QPoint(80, 80));
    const int left = static_cast<int>(view.m_markDevLeft);
    const int top = static_cast<int>(view.m_markDevTop);
    const int bottom = static_cast<int>(view.m_markDevBottom);
    ASSERT_GT(bottom - top, 4);
    view.Invalidate();
    Move(view, grab + QPoint(160, 160));
    const QImage& shown = view.PaintedImage();
    int ink = 0;
    for (int y = top + 1; y < bottom; ++y)
        ink += shown.pixelColor(left, y) != QColor(Qt::white);
    EXPECT_EQ(ink, 0);
    Release(view, grab + QPoint(160, 160));
}
