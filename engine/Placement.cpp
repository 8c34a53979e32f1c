#include "engine/Placement.h"

#include "engine/Marks.h"

namespace {

// Where deleted letters are parked, in both coordinates.
constexpr float kParked = 100000.0f;

// The running state of one placement pass, all single precision.
struct Pen {
    float x;      // where the next word starts; moves left
    float startX; // where every line starts
    float y;      // the join point's y inside a word
};

} // namespace

// The arithmetic below is single precision in the order written, except the
// two steps that are marked double; results are compared to the bit.
void PlaceWords(CEngineView& view, int firstWord)
{
    const float su = view.m_spaceUnit;
    const float size = view.m_currentSize;
    Pen pen{view.m_contextPoint.x, view.m_contextPoint.x, 0.0f};

    for (int w = firstWord; w < view.m_words.GetSize(); ++w) {
        Word& word = *view.m_words[w];
        const int count = word.m_letters.GetSize();
        const Letters& first = *word.m_letters[0];
        const float baseline = view.m_contextPoint.y;
        pen.y = baseline;

        for (int i = count - 1; i >= 0; --i) {
            Letters& letter = *word.m_letters[i];
            letter.m_composedChangeable = letter.m_changeable;
            if (letter.m_glyph == GlyphIdNone)
                continue;
            letter.m_size = size;
            letter.m_markSize = size;
            const GlyphMetrics& m = letter.m_metrics;

            if (count == 1 && letter.m_glyph == GlyphIdLineBreak) {
                view.m_contextPoint.y = view.m_contextPoint.y + m.height;
                letter.m_deleted = true;
                letter.m_x = kParked;
                letter.m_y = kParked;
                pen.x = pen.startX;
                continue; // a line break never carries a mark
            }
            MarkPlace place = MarkPlace::Medial;
            if (count == 1) {
                // The raw gap counts as document units here, not space steps.
                const float fromPen = pen.x - static_cast<float>(letter.m_gap);
                const float left = static_cast<float>(static_cast<double>(fromPen) - 0.5 * static_cast<double>(su));
                letter.m_x = left + m.entryDx;
                letter.m_y = baseline + m.entryDy;
                pen.x = (m.exitDx - su) + letter.m_x;
                place = MarkPlace::Final;
            } else if (i == count - 1) {
                letter.m_x = (pen.x - static_cast<float>(first.m_gap) * su) - first.m_wordWidth;
                letter.m_y = baseline + m.entryDy;
                pen.x = letter.m_x + m.exitDx;
                pen.y = letter.m_y + m.exitDy;
                place = MarkPlace::Final;
            } else if (i > 0) {
                letter.m_x = pen.x + m.entryDx;
                letter.m_y = pen.y + m.entryDy;
                pen.x = letter.m_x + m.exitDx;
                pen.y = letter.m_y + m.exitDy;
            } else {
                letter.m_x = pen.x + m.entryDx;
                letter.m_y = pen.y + m.entryDy;
                // Only the innermost difference is single precision.
                const float exitLessStep = m.exitDx - su;
                pen.x = static_cast<float>((static_cast<double>(exitLessStep) + static_cast<double>(letter.m_x))
                                           - (1.3 * static_cast<double>(su) + static_cast<double>(letter.m_wordWidth)));
                place = MarkPlace::Initial;
            }
            AttachMark(letter, place, size);
        }
    }
    view.m_contextPoint.x = pen.x;
}
