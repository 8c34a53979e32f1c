#pragma once
// How the composition scan treats each UTF-16 code unit of typed text.

enum class ScanClass {
    Dropped,    // ignored completely: Latin small letters, tatweel, vowel signs
    GroupEnd,   // zero width non-joiner: closes the group, adds no gap
    Break,      // space, LF, CR: closes the group and adds a space step of gap
    Separator,  // a letter in a group of its own (punctuation, digits, anything of no letter group)
    NonJoining, // a letter that ends its group
    Joining,    // a letter of the current group
};

ScanClass ClassifyForScan(char16_t c);

// ASCII, Arabic-Indic and extended Arabic-Indic digits. A run of them typed
// with nothing between reads left to right on the page.
bool IsDigitCode(int code);
