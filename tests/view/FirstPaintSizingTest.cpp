// The first paints of a view settle its page: the remembered size when both
// sides are above 500, else the client area, which the second paint
// remembers for later documents and launches.
#include "EventLoopActivity.h"
#include "ViewFixture.h"

#include "frame/MainFrame.h"

#include <climits>

namespace {

CMainFrame& Frame()
{
    return *GetMainFrame();
}

CSize RememberedSize()
{
    auto side = [](const char* entry) {
        return AfxGetApp()->GetProfileInt(QStringLiteral("qrv"), QString::fromLatin1(entry), 1, INT_MIN, INT_MAX);
    };
    return {side("first_launch_width"), side("first_launch_height")};
}

} // namespace

class FirstPaintTest : public ViewTest {
protected:
    // A new document's view with its first paints still to come, sized so;
    // scroll bars take their share of a view smaller than its page.
    CMyView& FreshView(CSize size)
    {
        if (!m_app) {
            EXPECT_TRUE(Start());
        }
        m_app->OnFileNew();
        CMyView* view = ActiveView();
        EXPECT_NE(view, nullptr);
        m_app->m_pMainWnd->GetWindow()->show();
        view->resize(size.cx, size.cy);
        EXPECT_EQ(view->m_firstPaintCountdown, 3);
        return *view;
    }
};

TEST_F(FirstPaintTest, FirstLaunchRemembersTheSecondPaintsArea)
{
    CMyView& view = FreshView({1600, 900});
    ASSERT_EQ(view.GetClientRect(), (CRect{0, 0, 1600, 900})) << "larger than the page: no scroll bars";
    Paint(view);
    EXPECT_EQ(view.GetDocumentExtent(), (CSize{1600, 900}));
    EXPECT_EQ(RememberedSize(), (CSize{1, 1})) << "the first paint writes nothing";
    view.resize(1650, 950);
    Paint(view);
    EXPECT_EQ(view.GetDocumentExtent(), (CSize{1650, 950}));
    EXPECT_EQ(RememberedSize(), (CSize{1650, 950}));
    EXPECT_EQ(Frame().m_firstLaunchWidth, 1650);
    EXPECT_EQ(Frame().m_firstLaunchHeight, 950);
    view.resize(1200, 700);
    Paint(view);
    EXPECT_EQ(view.GetDocumentExtent(), (CSize{1650, 950})) << "the third paint takes the remembered size";
    Paint(view);
    EXPECT_EQ(view.m_firstPaintCountdown, 0);

    // Later documents and launches take the remembered size, whatever their
    // client area.
    CMyView& second = FreshView({900, 600});
    for (int paint = 0; paint < 4; ++paint)
        Paint(second);
    EXPECT_EQ(second.GetDocumentExtent(), (CSize{1650, 950}));
    EXPECT_TRUE(Start());
    EXPECT_EQ(Frame().m_firstLaunchWidth, 1650);
    CMyView& relaunched = FreshView({700, 500});
    Paint(relaunched);
    EXPECT_EQ(relaunched.GetDocumentExtent(), (CSize{1650, 950}));
}

// A side of 500 or less is written but not used: the next launch measures
// its own client area again.
TEST_F(FirstPaintTest, NarrowAreaIsMeasuredAgain)
{
    CMyView& view = FreshView({480, 900});
    Paint(view);
    Paint(view);
    EXPECT_EQ(RememberedSize().cx, 480);
    EXPECT_TRUE(Start());
    CMyView& relaunched = FreshView({1100, 650});
    const CRect first = relaunched.GetClientRect();
    Paint(relaunched);
    EXPECT_EQ(relaunched.GetDocumentExtent(), (CSize{first.Width(), first.Height()}));
    const CRect second = relaunched.GetClientRect();
    Paint(relaunched);
    EXPECT_EQ(RememberedSize(), (CSize{second.Width(), second.Height()}));
    EXPECT_EQ(RememberedSize(), (CSize{1100, 650})) << "the page fits: no scroll bars at the second paint";
}

// A paint that finds the page already at the size it would give asks for no
// other: with a remembered size the first paint takes it and asks for one
// repaint, and that one settles the page.
TEST_F(FirstPaintTest, APaintThatFindsThePageSettledAsksForNoOther)
{
    ASSERT_TRUE(Start());
    Frame().m_firstLaunchWidth = 1650;
    Frame().m_firstLaunchHeight = 950;
    CMyView& view = FreshView({900, 600});
    const EventLoopActivity activity = RestUntilQuiet();
    EXPECT_EQ(view.GetDocumentExtent(), (CSize{1650, 950}));
    EXPECT_EQ(activity.paints.at(QStringLiteral("QWidget/qt_scrollarea_viewport")), 2) << activity.Describe();
}
