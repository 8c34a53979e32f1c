// Every glyph the glyph pass can choose must exist in the glyph catalogue:
// walks every word of one to three letters over every code the tables know,
// and every four-letter word of joining letters, and checks each chosen id.
#include "engine/EngineView.h"
#include "engine/GlyphChoice.h"
#include "engine/GlyphChoiceTables.h"
#include "glyphs/stems/GlyphStems.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace GlyphChoiceTables;

namespace {

void AddCodes(std::set<char16_t>& codes, const CodeSet& set)
{
    for (int k = 0; k < set.count; ++k)
        codes.insert(set.codes[k]);
}

// Ids written in the tables; the walk must reach each of them.
std::set<int> TableIds()
{
    std::set<int> ids;
    for (const OneLetterRow& row : kOneLetterGlyphs)
        ids.insert(row.glyph);
    for (const LastLetterRow& row : kLastLetterGlyphs) {
        ids.insert(row.glyph);
        for (const OtherForm& other : row.others)
            ids.insert(other.glyph);
    }
    for (const auto& row : kFirstLetterGlyphs)
        for (const FirstCell& cell : row)
            ids.insert(cell.glyph);
    for (const auto& row : kInnerLetterGlyphs)
        for (const InnerCell& cell : row) {
            ids.insert(cell.glyph);
            ids.insert(cell.afterKashidaGlyph);
        }
    ids.erase(GlyphIdNone);
    return ids;
}

// Chooses glyphs for every word of `length` letters over `alphabet`, adding
// each chosen id to `chosen`.
void Walk(const std::vector<char16_t>& alphabet, int length, std::set<int>& chosen)
{
    auto word = std::make_unique<Word>();
    std::vector<std::unique_ptr<Letters>> letters;
    for (int i = 0; i < length; ++i) {
        letters.push_back(std::make_unique<Letters>());
        letters.back()->m_indexInWord = i;
        word->m_letters.Add(letters.back().get());
    }
    CArray<Word*, Word*> words;
    words.Add(word.get());

    std::vector<std::size_t> digit(static_cast<std::size_t>(length), 0);
    for (;;) {
        for (int i = 0; i < length; ++i) {
            letters[static_cast<std::size_t>(i)]->m_code = alphabet[digit[static_cast<std::size_t>(i)]];
            letters[static_cast<std::size_t>(i)]->m_glyph = GlyphIdNone;
        }
        ChooseGlyphs(words, 0, 0.04f);
        for (const auto& letter : letters)
            chosen.insert(letter->m_glyph);
        int i = 0;
        while (i < length && ++digit[static_cast<std::size_t>(i)] == alphabet.size())
            digit[static_cast<std::size_t>(i++)] = 0;
        if (i == length)
            break;
    }
    word->m_letters.RemoveAll(); // the letters belong to `letters`
}

} // namespace

TEST(GlyphChoiceCatalogue, EveryChosenGlyphHasAStem)
{
    std::set<char16_t> known = {0x0640, u'?', 0x061B, u'A', u'\t'};
    for (const OneLetterRow& row : kOneLetterGlyphs)
        AddCodes(known, row.codes);
    for (const LastLetterRow& row : kLastLetterGlyphs)
        AddCodes(known, row.codes);
    for (const FollowingClassRow& row : kFollowingClasses) {
        AddCodes(known, row.whenLast);
        AddCodes(known, row.whenInner);
    }
    std::vector<char16_t> joining;
    for (int code = 0x0600; code < 0x0700; ++code)
        if (LetterGroupOf(code) != LetterGroupNone)
            joining.push_back(static_cast<char16_t>(code));
    const std::vector<char16_t> all(known.begin(), known.end());

    std::set<int> chosen;
    for (int length = 1; length <= 3; ++length)
        Walk(all, length, chosen);
    Walk(joining, 4, chosen);

    chosen.erase(GlyphIdNone);
    for (const int id : chosen)
        EXPECT_NE(GlyphStem(id), nullptr) << "glyph " << id << " is not in the catalogue";
    for (const int id : TableIds())
        EXPECT_TRUE(chosen.count(id)) << "the walk never reached glyph " << id;
    // The ids only the exceptions and the ligature give.
    for (const int id : {720, 1815, 1816, 1817, 1881, 1945, 1946, 1949, 1950, 1952})
        EXPECT_TRUE(chosen.count(id)) << id;
}
