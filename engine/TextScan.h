#pragma once
// How the composition scan treats each UTF-16 code unit of typed text.
#include "platform/core/CString.h"

enum class ScanClass {
    Dropped,    // ignored completely: Latin small letters, tatweel, vowel signs
    GroupEnd,   // zero width non-joiner: closes the group, adds no gap
    Break,      // space, LF, CR: closes the group and adds a space step of gap
    Separator,  // a letter in a group of its own (punctuation, digits, anything of no letter group)
    NonJoining, // a letter that ends its group
    Joining,    // a letter of the current group
};

ScanClass ClassifyForScan(char16_t c);

// Whether composition makes a letter of c: everything but the dropped
// characters, the zero width non-joiner, spaces and LF (a CR is the letter of
// a line break).
bool MakesLetter(char16_t c);
// How many letters composing text makes.
int TextLetterCount(const CString& text);

// ASCII, Arabic-Indic and extended Arabic-Indic digits. A run of them typed
// with nothing between reads left to right on the page.
bool IsDigitCode(int code);
