#pragma once
// Words whose letter boxes are given directly, for the click tests, the
// selection steps and the bounds: what matters there is where the boxes lie,
// not which glyphs chain into them.
#include "FakeView.h"

#include "engine/GlyphMetricsTable.h"

#include <initializer_list>

struct Box {
    float x;
    float y;
    float width;
    float height;
};

inline constexpr float kBoxLetterSize = 0.04f;
inline constexpr int kBoxLetterGlyph = 100;

// Appends a word of letters with these boxes (reading order), numbered as
// composition numbers them.
inline Word& AddBoxWord(CEngineView& view, std::initializer_list<Box> boxes)
{
    Word* word = new Word;
    const int wordIndex = view.m_words.Add(word);
    for (const Box& box : boxes) {
        Letters* letter = new Letters;
        letter->m_code = 0x0628;
        letter->m_glyph = kBoxLetterGlyph;
        letter->m_size = kBoxLetterSize;
        letter->m_x = box.x;
        letter->m_y = box.y;
        letter->m_metrics.width = box.width;
        letter->m_metrics.height = box.height;
        letter->m_wordIndex = wordIndex;
        letter->m_indexInWord = word->m_letters.Add(letter);
    }
    return *word;
}

// Attaches a mark whose box has its top-left at (x, y); its size is that of
// `glyph` at the letter's m_size.
inline void AttachMarkAt(Letters& letter, float x, float y, int glyph = GlyphIdDot)
{
    letter.m_hasMark = true;
    letter.m_markGlyph = glyph;
    letter.m_markSize = letter.m_size;
    letter.m_markX = x;
    letter.m_markY = y;
}

inline GlyphMetrics MarkMetrics(const Letters& letter)
{
    return GetGlyphMetrics(letter.m_markGlyph, letter.m_size);
}

inline Letters& LetterAt(CEngineView& view, int word, int letter)
{
    return *view.m_words[word]->m_letters[letter];
}
