/*
 * Attaches a composed letter's mark by finding the row for its code in the initial, medial or
 * final table and computing the mark's position from that row's formulas. Each table is flattened
 * at compile time into an array of row pointers indexed by code. RowFor picks the array by
 * MarkPlace, and Evaluate adds the formula terms to the letter's m_x or m_y using the letter's and
 * the mark's box sizes.
 */
#include "engine/Marks.h"

#include "engine/GlyphMetricsTable.h"
#include "engine/EngineView.h"
#include "engine/MarkTables.h"

#include <array>

using namespace MarkTables;

namespace {

// Every code with a mark is below this, so lookups index by code.
constexpr int kCodeLimit = 0x0700;

// A code listed in two rows ends up pointing at the later row. A code at or above kCodeLimit would
// index past the array, which constant evaluation rejects.
template <std::size_t N>
constexpr std::array<const MarkRow*, kCodeLimit> IndexByCode(const MarkRow (&rows)[N])
{
    std::array<const MarkRow*, kCodeLimit> byCode{};
    for (const MarkRow& row : rows)
        for (int k = 0; k < row.codes.count; ++k)
            byCode[row.codes.codes[k]] = &row;
    return byCode;
}

constexpr auto kInitialByCode = IndexByCode(kInitialMarks);
constexpr auto kMedialByCode = IndexByCode(kMedialMarks);
constexpr auto kFinalByCode = IndexByCode(kFinalMarks);

struct Boxes {
    float w, h, mw, mh;

    float operator[](Operand v) const
    {
        switch (v) {
        case W: return w;
        case H: return h;
        case MW: return mw;
        case MH: return mh;
        }
        return 0;
    }
};

// Single precision, terms added in the order written.
float Evaluate(float start, const MarkFormula& formula, const Boxes& boxes)
{
    // For example, take start 100, w 40 and mh 10, with the terms (subtract, W, divide by 2) then
    // (add, MH, factor 1.5): 100 − 20 = 80, then 80 + 15 = 95.
    float value = start;
    for (int k = 0; k < formula.count; ++k) {
        const MarkTerm& term = formula.terms[k];
        const float v = boxes[term.operand];
        const float amount = term.divide ? v / term.factor : term.factor * v;
        value = term.subtract ? value - amount : value + amount;
    }
    return value;
}

const MarkRow* RowFor(int code, MarkPlace place)
{
    if (code < 0 || code >= kCodeLimit)
        return nullptr;
    const auto index = static_cast<std::size_t>(code);
    switch (place) {
    case MarkPlace::Initial: return kInitialByCode[index];
    case MarkPlace::Medial: return kMedialByCode[index];
    case MarkPlace::Final: return kFinalByCode[index];
    }
    return nullptr;
}

} // namespace

void AttachMark(Letters& letter, MarkPlace place, float size)
{
    const MarkRow* row = RowFor(letter.m_code, place);
    // With no row, m_hasMark and the other mark fields keep whatever an earlier call wrote.
    if (row == nullptr)
        return;
    letter.m_markKind = row->kind;
    letter.m_markGlyph = row->glyph;
    letter.m_hasMark = true;
    const GlyphMetrics mark = GetGlyphMetrics(row->glyph, size);
    const Boxes boxes{letter.m_metrics.width, letter.m_metrics.height, mark.width, mark.height};
    letter.m_markX = Evaluate(letter.m_x, row->x, boxes);
    letter.m_markY = Evaluate(letter.m_y, row->y, boxes);
}
