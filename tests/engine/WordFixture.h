#pragma once
// Builds small words in a test view the way composition leaves them: indexes,
// position classes by place, size, metrics of each glyph, and letters chained
// right to left from the last one standing on the baseline.
#include "engine/EngineView.h"
#include "engine/Relay.h"

#include <memory>
#include <vector>

struct LetterSpec {
    int code;
    int glyph;
};

inline constexpr float kFixtureSize = 0.04f;
inline constexpr float kFixturePenX = 400.0f;
inline constexpr float kFixtureBaseline = 300.0f;

// Appends a word of the given letters to view.m_words and returns its index.
// One letter makes an isolated word; more make initial, medial..., final.
inline int AddWord(CEngineView& view, const std::vector<LetterSpec>& specs)
{
    auto word = std::make_unique<Word>();
    const int wordIndex = view.m_words.GetSize();
    const int count = static_cast<int>(specs.size());
    int index = 0;
    for (const LetterSpec& spec : specs) {
        auto letter = std::make_unique<Letters>();
        letter->m_code = spec.code;
        letter->m_glyph = spec.glyph;
        letter->m_indexInWord = index;
        letter->m_wordIndex = wordIndex;
        letter->m_positionClass = count == 1             ? PositionIsolated
                                  : index == 0           ? PositionInitial
                                  : index == count - 1   ? PositionFinal
                                                         : PositionMedial;
        letter->m_size = kFixtureSize;
        RefreshMetrics(*letter);
        word->m_letters.Add(letter.release());
        ++index;
    }
    if (count > 0) {
        Letters& last = *word->m_letters[count - 1];
        last.m_x = kFixturePenX + last.m_metrics.entryDx;
        last.m_y = kFixtureBaseline + last.m_metrics.entryDy;
        ChainFrom(*word, count - 1);
    }
    view.m_words.Add(word.release());
    return wordIndex;
}

inline Letters& LetterAt(CEngineView& view, int wordIndex, int letterIndex)
{
    return *view.m_words[wordIndex]->m_letters[letterIndex];
}
