/*
 * Classifies single UTF-16 code units for the composition scan and counts the letters a text
 * makes. ClassifyForScan tests the dropped ranges first, then fixed code lists, and falls back to
 * LetterGroupOf. MakesLetter and TextLetterCount build only on that classification.
 */
#include "engine/TextScan.h"

#include "engine/LetterGroups.h"

bool IsDigitCode(int code)
{
    // Three runs of ten code points each: ASCII, Arabic-Indic and extended Arabic-Indic digits.
    return (code >= u'0' && code <= u'9') || (code >= 0x0660 && code <= 0x0669) || (code >= 0x06F0 && code <= 0x06F9);
}

ScanClass ClassifyForScan(char16_t c)
{
    // Dropped is tested before anything else, so these codes never reach the switch or the
    // letter-group lookup.
    if ((c >= u'a' && c <= u'z') || c == 0x0640 /* tatweel */ || (c >= 0x064B && c <= 0x0652) || c == 0x0670)
        return ScanClass::Dropped;
    switch (c) {
    case 0x200C:
        return ScanClass::GroupEnd;
    case 0x000A:
    case 0x000D:
    case 0x0020:
        return ScanClass::Break;
    case u'!': case u'(': case u')': case u'*': case u'+': case u',':
    case u'-': case u'.': case u':': case u';': case u'=':
    case 0x060C: // Arabic comma
    case 0x061F: // Arabic question mark
    case 0x0621: // hamza
        return ScanClass::Separator;
    case 0x0622: case 0x0623: case 0x0624: case 0x0625: case 0x0627: case 0x0629:
    case 0x062F: case 0x0630: case 0x0631: case 0x0632: case 0x0648: case 0x0698:
        return ScanClass::NonJoining;
    default:
        break;
    }
    // A character of no letter group would leave its neighbours without a
    // joining glyph, so it stands alone.
    if (IsDigitCode(c) || LetterGroupOf(c) == LetterGroupNone)
        return ScanClass::Separator;
    return ScanClass::Joining;
}

bool MakesLetter(char16_t c)
{
    const ScanClass kind = ClassifyForScan(c);
    // A CR is classed Break yet still counts, while space and LF do not. For example, alef, space,
    // CR counts 1 + 0 + 1 = 2.
    return kind != ScanClass::Dropped && kind != ScanClass::GroupEnd && c != u' ' && c != u'\n';
}

int TextLetterCount(const CString& text)
{
    int letters = 0;
    for (int p = 0; p < text.GetLength(); ++p)
        letters += MakesLetter(text[p]) ? 1 : 0;
    return letters;
}
