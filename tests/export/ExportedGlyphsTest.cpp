/*
 * Checks how ExportedGlyphs flattens words into an ordered glyph list for each scope, and how
 * BoundsOf encloses that list. ScopeTest gives each of five letters a different state: plain,
 * locked, unselected with a selected mark, deleted, and mark hidden. Comparing the glyph ids in
 * order shows which letters and marks each scope keeps, and that each mark comes straight after
 * its letter.
 */
#include "export/ExportedGlyphs.h"

#include "tests/export/ExportFixtures.h"

#include <gtest/gtest.h>

namespace {

// Only the ids are kept, so a test can compare both membership and order in one expectation.
std::vector<int> GlyphIds(const std::vector<ExportedGlyph>& glyphs)
{
    std::vector<int> ids;
    for (const ExportedGlyph& g : glyphs)
        ids.push_back(g.glyph);
    return ids;
}

// One word of five letters, each with a mark whose glyph id tells the letter
// apart: letter 10 + i carries mark 20 + i.
class ScopeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Word& word = m_doc.AddWord();
        for (int i = 0; i < 5; ++i) {
            Letters& letter = WordsFixture::AddLetter(word, 10 + i, 100.0f + 10 * i, 50);
            WordsFixture::AddMark(letter, 20 + i, 100.0f + 10 * i, 40);
            letter.m_selected = true;
        }
        // Points into the word's letter array; the indices are the order of the loop above.
        Letters** l = &m_doc.words[0]->m_letters[0];
        m_plain = l[0];
        m_locked = l[1];
        m_unselected = l[2];
        m_deleted = l[3];
        m_markGone = l[4];
        m_locked->m_locked = true;
        m_unselected->m_selected = false;
        m_unselected->m_markSelected = true; // a selected mark of an unselected letter
        m_deleted->m_deleted = true;
        m_markGone->m_markHidden = true;
    }

    WordsFixture m_doc;
    Letters* m_plain = nullptr;
    Letters* m_locked = nullptr;
    Letters* m_unselected = nullptr;
    Letters* m_deleted = nullptr;
    Letters* m_markGone = nullptr;
};

TEST_F(ScopeTest, SelectionLeavesOutLockedLettersAndMarksOfUnselectedLetters)
{
    // 10 and 20 come from the plain letter. 11 is locked, 12 and its selected mark 22 belong to an
    // unselected letter, 13 is deleted, and 24 is hidden, which leaves only 14.
    EXPECT_EQ(GlyphIds(ExportedGlyphs(m_doc.words, ExportScope::Selection)), (std::vector<int>{10, 20, 14}));
}

TEST_F(ScopeTest, PageDrawsLockedAndUnselectedLettersEachFollowedByItsMark)
{
    // Page also takes the locked and unselected letters, each with its mark. The deleted letter,
    // its mark and the hidden mark 24 still stay out.
    EXPECT_EQ(GlyphIds(ExportedGlyphs(m_doc.words, ExportScope::Page)),
              (std::vector<int>{10, 20, 11, 21, 12, 22, 14}));
}

TEST_F(ScopeTest, DeletedMarksAndMarklessGlyphsAreNeverDrawn)
{
    // Each change drops one glyph: 20 because its mark is now deleted, 11 because its glyph is
    // GlyphIdNone (21 stays), and 22 because the letter now has no mark.
    m_plain->m_markHidden = false;
    m_plain->m_markDeleted = true;
    m_locked->m_glyph = GlyphIdNone; // its mark still goes
    m_unselected->m_hasMark = false;
    EXPECT_EQ(GlyphIds(ExportedGlyphs(m_doc.words, ExportScope::Page)), (std::vector<int>{10, 21, 12, 14}));
}

TEST(ExportedGlyphs, AMarkTakesItsOwnSizeAndPosition)
{
    WordsFixture doc;
    Letters& letter = WordsFixture::AddLetter(doc.AddWord(), kAain, 30, 40, 0.04f);
    // The mark's size, 0.06, differs from the letter's 0.04. Its width and height must come from
    // the metrics at the mark's own size.
    WordsFixture::AddMark(letter, kDot, 35, 20, 0.06f);
    const std::vector<ExportedGlyph> glyphs = ExportedGlyphs(doc.words, ExportScope::Page);
    ASSERT_EQ(glyphs.size(), 2u);
    const GlyphMetrics dot = GetGlyphMetrics(kDot, 0.06f);
    EXPECT_EQ(glyphs[1].x, 35.0f);
    EXPECT_EQ(glyphs[1].y, 20.0f);
    EXPECT_EQ(glyphs[1].size, 0.06f);
    EXPECT_EQ(glyphs[1].width, dot.width);
    EXPECT_EQ(glyphs[1].height, dot.height);
}

TEST(BoundsOf, EnclosesEveryGlyphAlsoOneAtTheOrigin)
{
    // A box whose left and top edges are at 0 counts like any other.
    const std::vector<ExportedGlyph> glyphs = {
        {1, 200, 80, 50, 40, 0.04f},
        {1, 0, 0, 10, 10, 0.04f},
        {1, -5, 90, 20, 30, 0.04f},
    };
    const std::optional<ExportBounds> bounds = BoundsOf(glyphs);
    ASSERT_TRUE(bounds.has_value());
    EXPECT_EQ(bounds->left, -5.0f);
    EXPECT_EQ(bounds->top, 0.0f);
    EXPECT_EQ(bounds->right, 250.0f);
    EXPECT_EQ(bounds->bottom, 120.0f);
}

TEST(BoundsOf, IsNothingWithoutAnAreaToDraw)
{
    EXPECT_FALSE(BoundsOf({}).has_value());
    // Glyphs without metrics draw nothing and do not stretch the bounds.
    EXPECT_FALSE(BoundsOf({{1, 10, 10, 0, 0, 0.04f}, {1, 500, 500, 0, 0, 0.04f}}).has_value());
    // A zero width alone is enough to leave the far glyph out even though its height is 7, so the
    // right edge stays at 10+5=15.
    const std::optional<ExportBounds> one = BoundsOf({{1, 10, 10, 5, 5, 0.04f}, {1, 500, 500, 0, 7, 0.04f}});
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->right, 15.0f);
}

} // namespace
