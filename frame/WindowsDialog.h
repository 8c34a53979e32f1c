#pragma once
// The dialog that lists the open document windows, to bring one forward or
// close some.
class CMDIFrameWndEx;

// Shows the dialog modally over frame.
void ShowWindowsDialog(CMDIFrameWndEx& frame);
