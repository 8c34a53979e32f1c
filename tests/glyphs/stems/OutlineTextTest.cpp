#include "engine/GlyphMetricsTable.h"
#include "engine/EngineView.h"
#include "engine/MarkTables.h"
#include "glyphs/stems/GlyphOutlineText.h"
#include "glyphs/stems/GlyphStems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>

namespace {

std::string ReadOutlineText()
{
    std::ifstream in(KV_OUTLINE_TEXT, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(GlyphOutlineText, LookupRule)
{
    const std::string text = "<path id=\"ab_01\" d=\"M 1 2 L 3 4 z \"/><path id=\"ab\" d=\"M 5 6 L 7 8 z \"/>";
    const struct {
        const char* why;
        std::string text;
        const char* name;
        const char* piece;
    } cases[] = {
        {"a name finds its piece, both markers included", text, "\"ab_01", " d=\"M 1 2 L 3 4 z \""},
        {"a name that begins another finds whichever stands first", text, "\"ab", " d=\"M 1 2 L 3 4 z \""},
        {"no such name", text, "\"abc", ""},
        {"an empty name finds nothing", text, "", ""},
        {"no start marker after the name", "\"ab\" x=\"M 1 z \"", "\"ab", ""},
        {"no end marker", "\"ab\" d=\"M 1 2 z\"", "\"ab", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindGlyphOutline(c.text, c.name), c.piece) << c.why;

    std::vector<OutlineCommand> commands;
    EXPECT_TRUE(ParseGlyphOutline(" d=\"M 1 2 C 3 4 5 6 7 8 L 9 -1.5 z \"", commands));
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[1].kind, OutlineCommand::Cubic);
    EXPECT_EQ(commands[2].points[1], -1.5);
    for (const char* bad : {" d=\"L 1 2 z \"", " d=\"M 1 2 L 3 z \"", " d=\"M 1 2 Q 3 4 z \"", " d=\"M 1 2 L 3 4 \"", ""})
        EXPECT_FALSE(ParseGlyphOutline(bad, commands)) << bad;
}

namespace {

// How far a glyph's ink may stand out of each edge of its box, as
// tools/glyphset records it for that glyph.
struct Overhang {
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
};

// id -> overhang, from the record (lines "id stem top bottom left right"; '#'
// starts a comment); the stem must be the glyph's own.
std::map<int, Overhang> ReadOverhangs()
{
    std::map<int, Overhang> overhangs;
    std::ifstream in(KV_OVERHANGS);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int id = 0;
        std::string stem;
        Overhang o;
        fields >> id >> stem >> o.top >> o.bottom >> o.left >> o.right;
        EXPECT_TRUE(fields && GlyphStem(id) && stem == GlyphStem(id)) << line;
        overhangs[id] = o;
    }
    return overhangs;
}

// The ids of the rows kept as designed: the first number of each line.
std::set<int> GivenRows()
{
    std::set<int> ids;
    std::ifstream in(KV_FIXED_ROWS);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            ids.insert(std::stoi(line));
    return ids;
}

// The letters that a stem's letter word names ("sbe_alef_01" a be, "aalef01"
// an alef).
std::u16string LettersOfStem(const std::string& stem)
{
    static const std::map<std::string, std::u16string> kLetters = {
        {"ain", u"\u0639\u063A"}, {"alef", u"\u0627\u0622\u0623\u0625"},
        {"be", u"\u0628\u067E\u062A\u062B\u0646\u06CC\u064A\u0649\u0626"}, {"dal", u"\u062F\u0630"},
        {"fe", u"\u0641\u0642"}, {"ghaf", u"\u0642"}, {"h", u"\u0647\u0629"}, {"he", u"\u062C\u0686\u062D\u062E"},
        {"kaf", u"\u06A9\u0643\u06AF"}, {"lam", u"\u0644"}, {"mim", u"\u0645"}, {"noon", u"\u0646"},
        {"re", u"\u0631\u0632\u0698"}, {"sad", u"\u0635\u0636"}, {"sin", u"\u0633\u0634"}, {"ta", u"\u0637\u0638"},
        {"waw", u"\u0648\u0624"}, {"ya", u"\u06CC\u064A\u0649\u0626"}};
    std::string word = stem.substr(1, stem.find('_') == std::string::npos ? std::string::npos : stem.find('_') - 1);
    while (!word.empty() && std::isdigit(static_cast<unsigned char>(word.back())))
        word.pop_back();
    const auto found = kLetters.find(word);
    return found == kLetters.end() ? u"" : found->second;
}

enum class Edge { Top, Bottom };

// Whether a letter of the stem has, in the stem's place in the word, a mark
// on that side of it whose height the composition measures from that edge of
// the letter's box: only such a mark's letter may overhang there.
bool HasMarkMeasuredFrom(const std::string& stem, Edge edge)
{
    using namespace MarkTables;
    std::span<const MarkRow> table;
    switch (stem[0]) {
    case 's': table = kInitialMarks; break;
    case 'm': table = kMedialMarks; break;
    case 'e':
    case 'a': table = kFinalMarks; break;
    default: return false;
    }
    for (const char16_t letter : LettersOfStem(stem)) {
        for (const MarkRow& row : table) {
            const char16_t* codesEnd = row.codes.codes + row.codes.count;
            if (std::find(row.codes.codes, codesEnd, letter) == codesEnd)
                continue;
            const bool below = row.kind == MarkKindBelow || row.kind == MarkKindTwoDotsBelow ||
                               row.kind == MarkKindThreeDotsBelow || letter == u'\u0625';
            double heights = 0; // how many box heights the formula adds
            for (int t = 0; t < row.y.count; ++t)
                if (row.y.terms[t].operand == H)
                    heights += row.y.terms[t].subtract ? -row.y.terms[t].factor : row.y.terms[t].factor;
            if (edge == Edge::Top ? heights == 0 && !below : heights == 1 && below)
                return true;
        }
    }
    return false;
}

// A mark of one, two or three dots ("z_dot_01", "z_3dotup_02").
bool IsDotMark(const std::string& stem)
{
    static const std::regex kDots("z_(dot|2dot|2dotvert|3dotdown|3dotup)_[0-9][0-9]");
    return std::regex_match(stem, kDots);
}

// Whether a mark formula places this glyph: its box and where its ink stands
// in it were chosen to place its marks, not to centre the ink.
bool PlacedByMarkFormula(int glyph)
{
    using namespace MarkTables;
    for (const std::span<const MarkRow> table : {std::span<const MarkRow>(kInitialMarks),
                                                 std::span<const MarkRow>(kMedialMarks),
                                                 std::span<const MarkRow>(kFinalMarks)})
        for (const MarkRow& row : table)
            if (row.glyph == glyph)
                return true;
    return false;
}

} // namespace

// Every glyph of the catalogue: the lookup by its quoted name lands on its
// own entry (not on a longer stem that it begins), the outline reads, the
// metrics table has a row, and the drawing lies inside that row's box. A
// marked letter of a designed row may stand out above (below) its box when a
// mark above (below) it is measured from that edge, by no more than its
// recorded overhang, the two edges together by no more than half its ink's
// height. A dot mark, drawn at the font's size around a box of the given dot's
// scale, stands out on every side, centred on its box, by no more than a fifth
// of the box; one that a mark formula places stands where its box was chosen
// to place it, out of no side by more than a quarter of the box.
// Everywhere else the ink stays inside.
TEST(GlyphOutlineText, EveryGlyphStaysInItsBoxSaveARecordedOverhangOnItsMarksEdge)
{
    const std::string text = ReadOutlineText();
    ASSERT_FALSE(text.empty()) << "cannot read " KV_OUTLINE_TEXT;
    const std::map<int, Overhang> overhangs = ReadOverhangs();
    const std::set<int> given = GivenRows();
    ASSERT_FALSE(given.empty()) << "cannot read " KV_FIXED_ROWS;
    std::vector<OutlineCommand> commands;
    for (const GlyphStemEntry& glyph : AllGlyphStems()) {
        SCOPED_TRACE(glyph.stem);
        const std::string name = std::string("\"") + glyph.stem;
        const std::size_t at = text.find(name);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(text[at + name.size()], '"') << "the lookup lands on a longer stem";
        ASSERT_TRUE(ParseGlyphOutline(FindGlyphOutline(text, name), commands));

        const GlyphMetrics box = GetGlyphMetrics(glyph.id, 1.0f);
        ASSERT_GT(box.width, 0.0f);
        ASSERT_GT(box.height, 0.0f);
        constexpr double kSlack = 0.5; // the outline text keeps one decimal
        const auto recorded = overhangs.find(glyph.id);
        const Overhang hang = recorded == overhangs.end() ? Overhang{} : recorded->second;
        // The on-curve points' extent lies within the ink's, the control
        // points' (the hull's) around it.
        double inkTop = box.height, inkBottom = 0, hullTop = box.height, hullBottom = 0;
        for (const OutlineCommand& c : commands) {
            if (c.kind == OutlineCommand::Close)
                continue;
            // The on-curve point; control points may stand outside the box.
            const double* p = c.kind == OutlineCommand::Cubic ? c.points + 4 : c.points;
            EXPECT_GE(p[0], -kSlack - hang.left);
            EXPECT_LE(p[0], box.width + kSlack + hang.right);
            inkTop = std::min(inkTop, p[1]);
            inkBottom = std::max(inkBottom, p[1]);
            for (const double* q = c.points; q <= p; q += 2) {
                hullTop = std::min(hullTop, q[1]);
                hullBottom = std::max(hullBottom, q[1]);
            }
        }
        EXPECT_GE(inkTop, -kSlack - hang.top);
        EXPECT_LE(inkBottom, box.height + kSlack + hang.bottom);
        if (recorded == overhangs.end())
            continue;
        // A record names what the ink really does: no blanket allowance.
        EXPECT_GT(hang.top + hang.bottom + hang.left + hang.right, kSlack);
        if (IsDotMark(glyph.stem) && PlacedByMarkFormula(glyph.id)) {
            EXPECT_LE(std::max(hang.top, hang.bottom), 0.25 * box.height + kSlack);
            EXPECT_LE(std::max(hang.left, hang.right), 0.25 * box.width + kSlack);
            continue;
        }
        if (IsDotMark(glyph.stem)) {
            EXPECT_NEAR(hang.top, hang.bottom, 2 * kSlack) << "a dot is centred on its box";
            EXPECT_NEAR(hang.left, hang.right, 2 * kSlack) << "a dot is centred on its box";
            EXPECT_LE(std::max(hang.top, hang.bottom), 0.2 * box.height);
            EXPECT_LE(std::max(hang.left, hang.right), 0.2 * box.width);
            continue;
        }
        EXPECT_EQ(hang.left + hang.right, 0.0) << "a letter's ink stays within its box's width";
        EXPECT_FALSE(given.count(glyph.id)) << "a given row keeps its drawing inside its box";
        EXPECT_LE(hang.top + hang.bottom, 0.5 * (hullBottom - hullTop) + 2 * kSlack) << "the box keeps half the ink";
        if (hang.top > 0) {
            EXPECT_TRUE(HasMarkMeasuredFrom(glyph.stem, Edge::Top));
            EXPECT_LT(hullTop, -hang.top + kSlack);
        }
        if (hang.bottom > 0) {
            EXPECT_TRUE(HasMarkMeasuredFrom(glyph.stem, Edge::Bottom));
            EXPECT_GT(hullBottom, box.height + hang.bottom - kSlack);
        }
    }
}
