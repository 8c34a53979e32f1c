// Ctrl+right-click in Change-Letters mode: makes or undoes the kashida join
// between a letter and the next letter of its word.
#include "engine/EngineView.h"
#include "engine/JoiningToggleTables.h"
#include "engine/Relay.h"
#include "engine/WordRestorePoint.h"

#include <algorithm>

namespace {

bool IsUprightFollower(int code)
{
    const auto codes = UprightFollowerCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The letter's glyph once its join is switched; its own glyph when it has no
// counterpart form.
int SwitchedGlyph(const Letters& letter, const Letters& follower)
{
    const int glyph = letter.m_glyph;
    if (!letter.m_kashidaJoin) {
        for (const JoinMadeRow& row : JoinMadeRows()) {
            if (glyph >= row.first && glyph <= row.last)
                return row.kashidaForm;
        }
        return glyph;
    }
    for (const JoinUndoneRow& row : JoinUndoneRows()) {
        if (glyph >= row.first && glyph <= row.last)
            return IsUprightFollower(follower.m_code) ? row.beforeUpright : row.beforeTooth;
    }
    return glyph;
}

// Re-lays the word around the follower, whose entry point stays where it is:
// the follower is re-anchored with its new metrics, the letter and every
// letter before it are chained again from it, and marks follow.
void RelayFromFollower(Word& word, int letterIndex)
{
    Letters& letter = *word.m_letters[letterIndex];
    Letters& follower = *word.m_letters[letterIndex + 1];
    SaveMarkCentres(word);
    const float anchorX = follower.m_x - follower.m_metrics.entryDx;
    const float anchorY = follower.m_y - follower.m_metrics.entryDy;
    RefreshMetrics(follower);
    RefreshMetrics(letter);
    follower.m_x = anchorX + follower.m_metrics.entryDx;
    follower.m_y = anchorY + follower.m_metrics.entryDy;
    ChainFrom(word, letterIndex + 1);
    MoveMarksWithLetters(word);
}

} // namespace

void CEngineView::ToggleJoiningWithNext(int wordIndex, int letterIndex)
{
    Word& word = *m_words[wordIndex];
    Letters& letter = *word.m_letters[letterIndex];
    if (letter.m_deleted || letter.m_locked || letter.m_positionClass >= PositionFinal)
        return;
    if (letterIndex + 1 >= word.m_letters.GetSize())
        return;
    Letters& follower = *word.m_letters[letterIndex + 1];

    const int glyph = SwitchedGlyph(letter, follower);
    if (glyph == letter.m_glyph)
        return;
    const int followerGlyph = NextLetterJoinGlyph(wordIndex, letterIndex);
    if (followerGlyph == GlyphIdNone)
        return;
    // A deleted follower may be parked far off the page (100000, 100000):
    // chaining the letter and those before it onto it would carry them off
    // too. Nothing changes then; the view only repaints.
    if (follower.m_deleted) {
        InvalidateView();
        return;
    }

    WordRestorePoint before(word);
    letter.m_glyph = glyph;
    letter.m_kashidaJoin = !letter.m_kashidaJoin;
    follower.m_afterKashida = letter.m_kashidaJoin;
    follower.m_glyph = followerGlyph;
    RelayFromFollower(word, letterIndex);

    EndWordEdit(word, before);
    InvalidateView();
}
