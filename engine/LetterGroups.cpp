/*
 * Maps a UTF-16 code to its joining group with one switch; any code not listed answers
 * LetterGroupNone.
 */
#include "engine/LetterGroups.h"

LetterGroup LetterGroupOf(int code)
{
    switch (code) {
    case 0x0628: case 0x067E: case 0x062A: case 0x062B: case 0x0646:
    // The yeh forms 0x064A, 0x06CC, 0x0649 and 0x0626 share beh's group.
    case 0x064A: case 0x06CC: case 0x0649: case 0x0626:
        return LetterGroupBe;
    case 0x062C: case 0x0686: case 0x062D: case 0x062E:
        return LetterGroupHe;
    case 0x0633: case 0x0634:
        return LetterGroupSin;
    case 0x0635: case 0x0636:
        return LetterGroupSad;
    case 0x0637: case 0x0638:
        return LetterGroupTa;
    case 0x0639: case 0x063A:
        return LetterGroupAin;
    case 0x0641: case 0x0642:
        return LetterGroupFe;
    case 0x0643: case 0x06A9: case 0x06AF:
        return LetterGroupKaf;
    case 0x0644:
        return LetterGroupLam;
    case 0x0645:
        return LetterGroupMim;
    // Teh marbuta (0x0629) shares heh's group.
    case 0x0647: case 0x0629:
        return LetterGroupH;
    default:
        return LetterGroupNone;
    }
}
