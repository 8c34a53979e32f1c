/*
 * Lets the base prepare the style, then drops FWS_ADDTOTITLE from it.
 */
#include "app/ChildFrame.h"

bool CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMDIChildWndEx::PreCreateWindow(cs))
        return false;
    cs.style &= ~FWS_ADDTOTITLE;
    return true;
}
