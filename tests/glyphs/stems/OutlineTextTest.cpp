#include "engine/GlyphMetricsTable.h"
#include "engine/EngineView.h"
#include "glyphs/stems/GlyphOutlineText.h"
#include "glyphs/stems/GlyphStems.h"

#include <gtest/gtest.h>

#include <fstream>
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

// Every glyph of the catalogue: the lookup by its quoted name lands on its
// own entry (not on a longer stem that it begins), the outline reads, the
// metrics table has a row, and the drawing lies inside that row's box.
TEST(GlyphOutlineText, EveryGlyphHasItsOwnOutlineInsideItsBox)
{
    const std::string text = ReadOutlineText();
    ASSERT_FALSE(text.empty()) << "cannot read " KV_OUTLINE_TEXT;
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
        for (const OutlineCommand& c : commands) {
            if (c.kind == OutlineCommand::Close)
                continue;
            // The on-curve point; control points may stand outside the box.
            const double* p = c.kind == OutlineCommand::Cubic ? c.points + 4 : c.points;
            EXPECT_GE(p[0], -kSlack);
            EXPECT_GE(p[1], -kSlack);
            EXPECT_LE(p[0], box.width + kSlack);
            EXPECT_LE(p[1], box.height + kSlack);
        }
    }
}
