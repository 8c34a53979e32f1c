/*
 * Checks each bounded number of a letter, under the name the messages use, in a fixed order.
 * WordWithinLimits applies that check to every letter of a word.
 */
#include "model/LetterLimits.h"

#include "model/DocumentLimits.h"

std::optional<BoundedItem> FirstItemBeyondBound(const Letters& letter)
{
    const GlyphMetrics& m = letter.m_metrics;
    // This order decides which failing number gets reported. A letter with both its x position and
    // its size out of bound is reported by its x position.
    const BoundedItem items[] = {
        {"x position", letter.m_x, MaxDocumentCoordinate},
        {"y position", letter.m_y, MaxDocumentCoordinate},
        {"word width", letter.m_wordWidth, MaxDocumentCoordinate},
        {"mark's x position", letter.m_markX, MaxDocumentCoordinate},
        {"mark's y position", letter.m_markY, MaxDocumentCoordinate},
        {"mark size", letter.m_markSize, MaxLetterSize},
        {"size", letter.m_size, MaxLetterSize},
        {"width", m.width, MaxDocumentCoordinate},
        {"height", m.height, MaxDocumentCoordinate},
        {"entry x offset", m.entryDx, MaxDocumentCoordinate},
        {"entry y offset", m.entryDy, MaxDocumentCoordinate},
        {"exit x offset", m.exitDx, MaxDocumentCoordinate},
        {"exit y offset", m.exitDy, MaxDocumentCoordinate},
    };
    for (const BoundedItem& item : items) {
        // WithinBound uses comparisons, so a NaN fails them and is returned as well.
        if (!WithinBound(item.value, item.bound))
            return item;
    }
    return std::nullopt;
}

bool WordWithinLimits(const Word& word)
{
    // Stops at the first letter beyond a bound.
    for (const Letters* letter : word.m_letters)
        if (!WithinDocumentLimits(*letter))
            return false;
    return true;
}
