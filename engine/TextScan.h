#pragma once
// How the composition scan treats each UTF-16 code unit of typed text.

enum class ScanClass {
    Dropped,    // ignored completely
    Break,      // space, LF, CR: closes the group and adds a space step of gap
    Separator,  // a letter in a group of its own
    NonJoining, // a letter that ends its group
    Joining,    // a letter of the current group
};

ScanClass ClassifyForScan(char16_t c);
