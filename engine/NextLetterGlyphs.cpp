/*
 * Chooses the glyph the letter after a given one (the follower) takes when the given letter's
 * kashida join is made or undone, and the plain base form it can fall back to. NextLetterJoinGlyph
 * dispatches on the follower's position class. A final follower is looked up by its code in
 * FinalFollowerRows; any other follower is looked up by its current glyph in the FollowerFamilies
 * runs. KeepConditionsOf and FamilyKeepsWhen turn the given letter and the family's group into
 * KeepWhen bits; if they share a bit, undoing the join keeps the after-kashida form. GlyphIdNone
 * comes back whenever no row or family matches, or no change applies.
 */
#include "engine/NextLetterGlyphs.h"

#include "engine/EngineView.h"
#include "model/GlyphIds.h"

#include <algorithm>

namespace {

// The KeepWhen conditions that the given letter meets.
unsigned KeepConditionsOf(const Letters& given)
{
    // Starts with no bits set; each case adds at most one, so the result has zero or one bit.
    unsigned met = KeepNever;
    switch (given.m_code) {
    case 0x0637: case 0x0638:
        met |= KeepAfterTahZah;
        break;
    // This condition holds only at m_indexInWord 0, so hah at index 2 meets nothing.
    case 0x062C: case 0x062D: case 0x062E: case 0x0686: case 0x0639: case 0x063A:
        if (given.m_indexInWord == 0)
            met |= KeepAfterFirstHeAin;
        break;
    case 0x0645:
        // Meem meets its condition only away from the word's start, the opposite of the group
        // above.
        if (given.m_indexInWord != 0)
            met |= KeepAfterInnerMeem;
        break;
    default:
        break;
    }
    return met;
}

// When an undone join keeps a family's first after-kashida glyph, by the
// family's letter group.
unsigned FamilyKeepsWhen(LetterGroup group)
{
    // Ain, be, fe and sin families keep only after tah or zah; kaf and lam keep under all three
    // conditions; every other group never keeps.
    switch (group) {
    case LetterGroupAin: case LetterGroupBe: case LetterGroupFe: case LetterGroupSin:
        return KeepAfterTahZah;
    case LetterGroupKaf: case LetterGroupLam:
        return KeepAfterTahZah | KeepAfterFirstHeAin | KeepAfterInnerMeem;
    default:
        return KeepNever;
    }
}

const FinalFollowerRow* FindFinalFollower(int code)
{
    if (code == 0) // pads the rows' code lists
        return nullptr;
    // Linear scan in table order; if a code is listed in two rows, the earlier row wins.
    for (const FinalFollowerRow& row : FinalFollowerRows()) {
        if (std::find(std::begin(row.codes), std::end(row.codes), code) != std::end(row.codes))
            return &row;
    }
    return nullptr;
}

// Where a glyph sits among the families: its family, which of the two runs, and its offset in that
// run. The default value, with a null family, means not found.
struct FamilyMember {
    const FollowerFamily* family = nullptr;
    bool afterKashida = false;
    int variant = 0; // 0-based index inside its run
};

FamilyMember FindFamilyMember(int glyph)
{
    // Values that IsGlyphId rejects return the not-found member without scanning.
    if (!IsGlyphId(glyph))
        return {};
    // Each family's plain run is tested before its after-kashida run, families in table order; the
    // first match wins.
    for (const FollowerFamily& family : FollowerFamilies()) {
        if (glyph >= family.plainFirst && glyph <= family.plainLast)
            return {&family, false, glyph - family.plainFirst};
        if (glyph >= family.afterFirst && glyph <= family.afterLast)
            return {&family, true, glyph - family.afterFirst};
    }
    return {};
}

int PlainGlyph(const FamilyMember& member)
{
    // With variantToVariant the offset carries over, so after-kashida variant 2 maps to plainFirst
    // + 2; without it, every variant maps to plainFirst.
    return member.family->variantToVariant ? member.family->plainFirst + member.variant
                                           : member.family->plainFirst;
}

int AfterKashidaGlyph(const FamilyMember& member)
{
    return member.family->variantToVariant ? member.family->afterFirst + member.variant
                                           : member.family->afterFirst;
}

int FinalFollowerJoinGlyph(const Letters& given, const Letters& follower)
{
    const FinalFollowerRow* row = FindFinalFollower(follower.m_code);
    if (!row)
        return GlyphIdNone;
    // The join is not made yet, so making it gives the follower the row's made-join form.
    if (!given.m_kashidaJoin)
        return row->joinMade;
    // On undo, keptForm wins when the given letter's bits meet keptWhen; for example, tah gives
    // KeepAfterTahZah, which a row whose keptWhen holds that bit honours.
    if (row->keptForm != GlyphIdNone && (KeepConditionsOf(given) & row->keptWhen) != 0)
        return row->keptForm;
    // Tried only when keptForm did not apply; failing both, the plain joinUndone form is used.
    if (row->keptAfterLam != GlyphIdNone && given.m_code == 0x0644)
        return row->keptAfterLam;
    return row->joinUndone;
}

int MedialFollowerJoinGlyph(const Letters& given, const Letters& follower)
{
    const FamilyMember member = FindFamilyMember(follower.m_glyph);
    if (!member.family)
        return GlyphIdNone;
    // Making the join gives the after-kashida form, even when the follower already shows one.
    if (!given.m_kashidaJoin)
        return AfterKashidaGlyph(member);
    // Undoing changes only a follower that currently shows an after-kashida glyph.
    if (!member.afterKashida)
        return GlyphIdNone;
    // Kept when the given letter's condition is one the family's group honours; for example, meem
    // at index 3 before a kaf family keeps its form.
    if ((KeepConditionsOf(given) & FamilyKeepsWhen(member.family->group)) != 0)
        return AfterKashidaGlyph(member);
    return PlainGlyph(member);
}

} // namespace

int CEngineView::NextLetterJoinGlyph(int wordIndex, int letterIndex) const
{
    const Word& word = *m_words[wordIndex];
    const Letters& given = *word.m_letters[letterIndex];
    // letterIndex + 1 is read without a check, so letterIndex must not be the word's last letter.
    const Letters& follower = *word.m_letters[letterIndex + 1];
    if (follower.m_positionClass == PositionFinal)
        return FinalFollowerJoinGlyph(given, follower);
    return MedialFollowerJoinGlyph(given, follower);
}

int CEngineView::NextLetterBaseGlyph(int wordIndex, int letterIndex) const
{
    const Word& word = *m_words[wordIndex];
    const Letters& given = *word.m_letters[letterIndex];
    const Letters& follower = *word.m_letters[letterIndex + 1];
    // A base form applies only while the given letter's join is not kashida-made.
    if (given.m_kashidaJoin)
        return GlyphIdNone;
    if (follower.m_positionClass == PositionFinal) {
        const FinalFollowerRow* row = FindFinalFollower(follower.m_code);
        return row ? row->baseForm : GlyphIdNone;
    }
    const FamilyMember member = FindFamilyMember(follower.m_glyph);
    if (!member.family || !member.afterKashida)
        return GlyphIdNone;
    // Among medial followers, only kaf and lam families have a base form.
    if (member.family->group != LetterGroupKaf && member.family->group != LetterGroupLam)
        return GlyphIdNone;
    return PlainGlyph(member);
}
