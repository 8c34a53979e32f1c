// The main frame's commands on the active document view, through the
// frame's command routing: check and enable states with no, one and two
// document windows, and the view each command acts on.
#include "ViewFixture.h"

#include "frame/MainFrame.h"
#include "platform/ui/CMDIChildWndEx.h"
#include "platform/ui/CMDIFrameWndEx.h"
#include "res/ResourceIds.h"

namespace {

struct State {
    bool enabled;
    int check;
    friend bool operator==(const State&, const State&) = default;
};

std::ostream& operator<<(std::ostream& out, const State& state)
{
    return out << (state.enabled ? "enabled" : "disabled") << ", check " << state.check;
}

constexpr unsigned kViewCommands[] = {ID_TOGGLE_TYPE_MODE, ID_ZOOM_IN_MODE, ID_ZOOM_OUT_MODE, ID_SHOW_FULL_PAGE};

CMDIFrameWndEx& MainFrame()
{
    return *dynamic_cast<CMDIFrameWndEx*>(AfxGetMainWnd());
}

State Update(unsigned id)
{
    CCmdUI ui(id);
    EXPECT_TRUE(MainFrame().OnCmdMsg(id, CmdMsg::Update, &ui)) << id;
    return {ui.IsEnabled(), ui.GetCheck()};
}

void RunCommand(unsigned id)
{
    EXPECT_TRUE(MainFrame().OnCmdMsg(id, CmdMsg::Execute, nullptr)) << id;
}

void Activate(CMyView& view)
{
    MainFrame().MDIActivate(dynamic_cast<CMDIChildWndEx*>(view.GetParentFrame()));
    ASSERT_EQ(CMainFrame::ActiveView(), &view);
}

} // namespace

TEST_F(ViewTest, ViewCommandsAreGreyWithoutADocumentWindow)
{
    ASSERT_TRUE(Start());
    ASSERT_EQ(ActiveView(), nullptr);
    for (const unsigned id : kViewCommands) {
        EXPECT_EQ(Update(id), (State{false, 0})) << id;
        RunCommand(id); // nothing to act on; must not fail
    }
}

TEST_F(ViewTest, ZoomToolsExcludeEachOther)
{
    CMyView& view = NewView();
    EXPECT_EQ(Update(ID_TOGGLE_TYPE_MODE), (State{true, 1}));
    EXPECT_EQ(Update(ID_ZOOM_IN_MODE), (State{true, 0}));
    EXPECT_EQ(Update(ID_SHOW_FULL_PAGE), (State{true, 0}));

    RunCommand(ID_ZOOM_OUT_MODE);
    EXPECT_EQ(view.m_zoomTool, ZoomToolOut);
    RunCommand(ID_ZOOM_IN_MODE);
    EXPECT_EQ(view.m_zoomTool, ZoomToolIn) << "straight from zoom-out to zoom-in";
    EXPECT_EQ(Update(ID_ZOOM_IN_MODE), (State{true, 1}));
    EXPECT_EQ(Update(ID_ZOOM_OUT_MODE), (State{true, 0}));
    RunCommand(ID_ZOOM_IN_MODE);
    EXPECT_EQ(view.m_zoomTool, ZoomToolNone);
    EXPECT_EQ(Update(ID_ZOOM_IN_MODE), (State{true, 0}));

    RunCommand(ID_TOGGLE_TYPE_MODE);
    EXPECT_FALSE(view.m_typeOnRightClick);
    EXPECT_EQ(Update(ID_TOGGLE_TYPE_MODE), (State{true, 0}));
}

// Each window keeps its own modes; the check marks follow the active one,
// and Show Full Page fits only the active view.
TEST_F(ViewTest, ChecksFollowTheActiveWindow)
{
    CMyView& first = NewView();
    CMyView& second = NewView();
    ASSERT_NE(&first, &second);
    RunCommand(ID_TOGGLE_TYPE_MODE);
    RunCommand(ID_ZOOM_OUT_MODE);
    EXPECT_FALSE(second.m_typeOnRightClick);
    EXPECT_TRUE(first.m_typeOnRightClick);
    EXPECT_EQ(first.m_zoomTool, ZoomToolNone);

    Activate(first);
    EXPECT_EQ(Update(ID_TOGGLE_TYPE_MODE), (State{true, 1}));
    EXPECT_EQ(Update(ID_ZOOM_OUT_MODE), (State{true, 0}));
    first.ZoomIn(nullptr, 3.0f);
    second.ZoomIn(nullptr, 3.0f);
    RunCommand(ID_SHOW_FULL_PAGE);
    EXPECT_LT(first.GetZoomFactor(), 3.0f);
    EXPECT_EQ(second.GetZoomFactor(), 3.0f);

    Activate(second);
    EXPECT_EQ(Update(ID_TOGGLE_TYPE_MODE), (State{true, 0}));
    EXPECT_EQ(Update(ID_ZOOM_OUT_MODE), (State{true, 1}));
}
