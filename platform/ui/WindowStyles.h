#pragma once
// The window styles the frames look at, and the creation parameters a frame
// may adjust before its window is made.

inline constexpr unsigned WS_MAXIMIZE = 0x01000000;
inline constexpr unsigned WS_VISIBLE = 0x10000000;
inline constexpr unsigned WS_CHILD = 0x40000000;
inline constexpr unsigned WS_OVERLAPPEDWINDOW = 0x00CF0000;
// The frame's caption carries the document's title.
inline constexpr unsigned FWS_ADDTOTITLE = 0x00008000;

struct CREATESTRUCT {
    unsigned style = 0;
};
