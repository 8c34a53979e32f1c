/*
 * Re-chains a word's letters through their entry and exit points, and carries each attached mark
 * along by the shift of its letter's box centre.
 */
#include "engine/Relay.h"

#include "engine/GlyphMetricsTable.h"
#include "engine/EngineView.h"

namespace {

float CentreX(const Letters& letter)
{
    // Box centre as width * 0.5 + m_x in float32; the operand order is part of the bit-exact
    // results.
    return letter.m_metrics.width * 0.5f + letter.m_x;
}

float CentreY(const Letters& letter)
{
    return letter.m_metrics.height * 0.5f + letter.m_y;
}

// The mark coordinate moved by as much as its letter's centre moved.
float Follow(float newCentre, float mark, float oldCentre)
{
    // A centre that moved from 100 to 110 takes a mark at 50 to 60.
    return mark + (newCentre - oldCentre);
}

} // namespace

void RefreshMetrics(Letters& letter)
{
    letter.m_metrics = GetGlyphMetrics(letter.m_glyph, letter.m_size);
}

void PlaceAfter(Letters& right, const Letters& left)
{
    right.m_x = (left.m_x + left.m_metrics.exitDx) + right.m_metrics.entryDx;
    right.m_y = (left.m_y + left.m_metrics.exitDy) + right.m_metrics.entryDy;
}

void ChainFrom(Word& word, int anchorIndex)
{
    // Runs downward because letter k is placed from k + 1, which must already be in its new place;
    // anchorIndex 0 places nothing.
    for (int k = anchorIndex - 1; k >= 0; --k)
        PlaceAfter(*word.m_letters[k], *word.m_letters[k + 1]);
}

void SaveMarkCentres(Word& word)
{
    for (Letters* letter : word.m_letters) {
        if (!letter->m_hasMark)
            continue;
        letter->m_prevCenterX = CentreX(*letter);
        letter->m_prevCenterY = CentreY(*letter);
    }
}

void MoveMarksWithLetters(Word& word)
{
    for (Letters* letter : word.m_letters) {
        // Uses the centres that SaveMarkCentres stored; letters without a mark are skipped.
        if (letter->m_hasMark)
            MoveMarkWithLetter(*letter, letter->m_prevCenterX, letter->m_prevCenterY);
    }
}

void MoveMarkWithLetter(Letters& letter, float oldCentreX, float oldCentreY)
{
    letter.m_markX = Follow(CentreX(letter), letter.m_markX, oldCentreX);
    letter.m_markY = Follow(CentreY(letter), letter.m_markY, oldCentreY);
}
