#include "engine/TextScan.h"

ScanClass ClassifyForScan(char16_t c)
{
    if ((c >= u'a' && c <= u'z') || c == 0x200C)
        return ScanClass::Dropped;
    switch (c) {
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
    if (c >= 0x06F0 && c <= 0x06F9) // extended Arabic-Indic digits
        return ScanClass::Separator;
    if ((c >= u'0' && c <= u'9') || (c >= 0x0660 && c <= 0x0669))
        return ScanClass::NonJoining;
    return ScanClass::Joining;
}
