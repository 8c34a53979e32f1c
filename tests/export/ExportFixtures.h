#pragma once
// Small documents built in code for the export tests, and the real glyph
// catalogue the build writes, loaded once.
#include "engine/GlyphMetricsTable.h"
#include "glyphs/GlyphCatalogue.h"
#include "model/Word.h"
#include "platform/core/CArray.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Glyphs with drawings: two letters and a dot.
inline constexpr int kAain = 1;
inline constexpr int kAain2 = 2;
inline constexpr int kDot = 1793;

// Owns its words.
struct WordsFixture {
    CArray<Word*, Word*> words;
    WordsFixture() = default;
    WordsFixture(const WordsFixture&) = delete;
    WordsFixture& operator=(const WordsFixture&) = delete;
    ~WordsFixture() { DestroyWords(words); }

    // A new word; letters are added to it with AddLetter.
    Word& AddWord()
    {
        words.Add(new Word);
        return *words[words.GetSize() - 1];
    }

    static Letters& AddLetter(Word& word, int glyph, float x, float y, float size = 0.04f)
    {
        auto* letter = new Letters;
        letter->m_glyph = glyph;
        letter->m_x = x;
        letter->m_y = y;
        letter->m_size = size;
        letter->m_metrics = GetGlyphMetrics(glyph, size);
        word.m_letters.Add(letter);
        return *letter;
    }

    static void AddMark(Letters& letter, int glyph, float x, float y, float size = 0.04f)
    {
        letter.m_hasMark = true;
        letter.m_markGlyph = glyph;
        letter.m_markX = x;
        letter.m_markY = y;
        letter.m_markSize = size;
    }
};

// The whole file as bytes; empty when it cannot be read.
inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline const GlyphCatalogue& BuiltCatalogue()
{
    static const GlyphCatalogue* catalogue = [] {
        auto* c = new GlyphCatalogue;
        const std::filesystem::path folder = KV_METAFILES_DIR;
        c->LoadGlyphImages(folder.parent_path());
        c->FillGlyphNames();
        c->LoadGlyphOutlines(folder.parent_path());
        return c;
    }();
    return *catalogue;
}
