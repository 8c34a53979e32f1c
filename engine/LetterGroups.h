#pragma once
// The eleven groups of joining letters, named by the letter word of the glyph
// stems ("sbe_noon_01" is a be, "mhe_sad_01" a he, "sh_ya_01" an h). Glyph
// choice, the connector tables and the variant cycling classify letters by
// them. The enumerators are dense from 0 so they can index tables.
enum LetterGroup : int {
    LetterGroupNone = -1, // tatweel, non-joining letters, digits, anything else
    LetterGroupBe = 0,    // beh, peh, teh, theh, noon, yeh, Farsi yeh, alef maksura, yeh with hamza
    LetterGroupHe,        // jeem, tcheh, hah, khah
    LetterGroupSin,       // seen, sheen
    LetterGroupSad,       // sad, dad
    LetterGroupTa,        // tah, zah
    LetterGroupAin,       // ain, ghain
    LetterGroupFe,        // feh, qaf
    LetterGroupKaf,       // kaf, keheh, gaf
    LetterGroupLam,       // lam
    LetterGroupMim,       // meem
    LetterGroupH,         // heh, teh marbuta
};

constexpr int LetterGroupCount = 11;

// The group of a UTF-16 code unit, or LetterGroupNone.
LetterGroup LetterGroupOf(int code);
