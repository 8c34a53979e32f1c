// A drag ends where the pointer comes within 10 pixels of the page's edge as
// the page stands on screen: centred in a larger window, scrolled, or as
// large as the window. On the page, inside that margin, every drag commits.
#include "EditingFixture.h"

#include <QScrollBar>

namespace {

// The page's area in client pixels.
QRectF PageOnScreen(const CMyView& view)
{
    const CSize extent = view.GetDocumentExtent();
    return {view.DocToClient(0, 0),
            view.DocToClient(static_cast<float>(extent.cx), static_cast<float>(extent.cy))};
}

QPoint Client(const CMyView& view, float x, float y)
{
    return view.DocToClient(x, y).toPoint();
}

} // namespace

class PageEdgeDragTest : public EditingTest {
protected:
    // A view of the given size, scrolled by the bars to `scroll` where they
    // allow it.
    CMyView& ViewInWindow(QSize window, QPoint scroll)
    {
        CMyView& view = NewView();
        view.resize(window);
        view.horizontalScrollBar()->setValue(scroll.x());
        view.verticalScrollBar()->setValue(scroll.y());
        return view;
    }
};

// A word in the middle of the page dragged towards each edge: dropped 15
// pixels inside the page it moves by the drag; 5 pixels inside, the drag is
// cancelled and the word stays.
TEST_F(PageEdgeDragTest, DragEndsOnlyNearThePagesEdgeOnScreen)
{
    const struct {
        const char* name;
        QSize window;
        QPoint scroll;
    } layouts[] = {
        {"page smaller than the window, centred", {1800, 1200}, {0, 0}},
        {"page larger than the window", {1000, 700}, {0, 0}},
        {"page larger than the window, scrolled", {1000, 700}, {300, 100}},
    };
    enum Edge { Left, Top, Right, Bottom };
    const char* const edgeNames[] = {"left", "top", "right", "bottom"};
    for (const auto& layout : layouts) {
        CMyView& view = ViewInWindow(layout.window, layout.scroll);
        const QRectF page = PageOnScreen(view);
        if (layout.window.width() > 1400) {
            ASSERT_GT(page.left(), 10) << "centred";
            ASSERT_GT(page.top(), 10) << "centred";
        } else {
            const CPoint scrolled{layout.scroll.x(), layout.scroll.y()};
            ASSERT_EQ(view.GetScrollPosition(), scrolled);
        }
        Letters& word = AddWord(view, 680 + static_cast<float>(layout.scroll.x()) / 2,
                                380 + static_cast<float>(layout.scroll.y()) / 2);
        view.PushUndoSnapshot(); // as opened
        const float homeX = word.m_x;
        const float homeY = word.m_y;
        const QPoint press = Client(view, homeX + 20, homeY + 20);
        for (const Edge edge : {Left, Top, Right, Bottom}) {
            for (const int inset : {15, 5}) {
                SCOPED_TRACE(testing::Message() << layout.name << ", " << edgeNames[edge] << " edge, " << inset
                                                << " pixels inside");
                word.m_x = homeX;
                word.m_y = homeY;
                view.OnDeselectAll();
                const int before = Snapshots(view);
                QPoint drop = press;
                switch (edge) {
                case Left: drop.setX(static_cast<int>(page.left()) + inset); break;
                case Top: drop.setY(static_cast<int>(page.top()) + inset); break;
                case Right: drop.setX(static_cast<int>(page.right()) - inset); break;
                case Bottom: drop.setY(static_cast<int>(page.bottom()) - inset); break;
                }
                Drag(view, press, {(press + drop) / 2, drop});
                if (inset > 10) {
                    const CPoint from = view.ClientToDocTruncated({press.x(), press.y()});
                    const CPoint to = view.ClientToDocTruncated({drop.x(), drop.y()});
                    EXPECT_EQ(word.m_x, homeX + static_cast<float>(to.x - from.x));
                    EXPECT_EQ(word.m_y, homeY + static_cast<float>(to.y - from.y));
                    EXPECT_EQ(Snapshots(view), before + 1);
                } else {
                    EXPECT_EQ(word.m_x, homeX);
                    EXPECT_EQ(word.m_y, homeY);
                    EXPECT_EQ(Snapshots(view), before);
                }
                EXPECT_FALSE(view.m_dragging || view.m_movingSelection);
            }
        }
    }
}

// Persian lines begin at the page's top right: on a page centred in a
// larger window, the words there are moved, resized and have their marks
// dragged like any.
TEST_F(PageEdgeDragTest, EveryDragCommitsAtTheCentredPagesTopRight)
{
    enum Kind { SelectAllAndMove, TopHandle, Mark };
    const struct {
        const char* name;
        Kind drag;
    } cases[] = {{"Select All, then a move", SelectAllAndMove},
                 {"the top resize handle", TopHandle},
                 {"a mark", Mark}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMyView& view = ViewInWindow({1800, 1200}, {});
        ASSERT_GT(PageOnScreen(view).left(), 10);
        Letters& left = AddWord(view, 1200, 30, 40, 40);
        Letters& right = AddWord(view, 1250, 30, 40, 40, true); // its mark at (1350, 30)
        view.PushUndoSnapshot(); // as opened
        const int before = Snapshots(view);
        switch (c.drag) {
        case SelectAllAndMove: {
            ASSERT_TRUE(Run(ID_SELECT_ALL));
            const QPoint grab = Client(view, 1270, 50);
            Drag(view, grab, {grab + QPoint(-20, 10), grab + QPoint(-40, 20)});
            EXPECT_EQ(left.m_x, 1160);
            EXPECT_EQ(right.m_x, 1210);
            EXPECT_EQ(right.m_markX, 1310);
            EXPECT_EQ(right.m_y, 50);
            break;
        }
        case TopHandle: {
            ASSERT_TRUE(Run(ID_SELECT_ALL));
            ASSERT_TRUE(Run(ID_RESIZE_SELECTED_WORDS));
            const QPoint handle(static_cast<int>((view.m_selDevLeft + view.m_selDevRight) / 2),
                                static_cast<int>(view.m_selDevTop) + 1);
            Drag(view, handle, {handle + QPoint(20, 0), handle + QPoint(40, 0)});
            EXPECT_LT(left.m_size, 0.04f) << "scaled down about the right edge";
            EXPECT_GT(left.m_x, 1200);
            break;
        }
        case Mark: {
            const QPoint grab = Client(view, 0, 0) + MarkCentre(right);
            Drag(view, grab, {grab + QPoint(-10, 5), grab + QPoint(-20, 10)});
            EXPECT_EQ(right.m_markX, 1330);
            EXPECT_EQ(right.m_markY, 40);
            EXPECT_EQ(right.m_x, 1250);
            break;
        }
        }
        EXPECT_EQ(Snapshots(view), before + 1);
        EXPECT_FALSE(view.m_dragging);
    }
}
