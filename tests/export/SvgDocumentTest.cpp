#include "export/SvgDocument.h"

#include "tests/export/ExportFixtures.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <locale>
#include <map>

namespace {

// Outline text as the catalogue holds it: lines joined with nothing between.
// "mmim_mh" begins "mmim_mh_01", which stands first.
const std::string kOutlines = "<path id=\"mmim_mh_01\" d=\"M 1 1 L 9 1 L 5 8 z \"/>"
                              "<path id=\"mmim_mh\" d=\"M 0 0 C 1 2 3 4 5 6 z \"/>"
                              "<path id=\"z_dot_01\" d=\"M 2 2 L 3 2 L 3 3 z \"/>"
                              "<path id=\"no_end\" d=\"M 0 0 L 1 1\"/>";

const std::map<int, std::string> kNames = {
    {1, "\"mmim_mh_01"}, {2, "\"mmim_mh"}, {3, "\"z_dot_01"}, {4, "\"no_end"}, {5, "\"missing"}};

std::string_view NameOf(int id)
{
    const auto it = kNames.find(id);
    return it == kNames.end() ? std::string_view() : std::string_view(it->second);
}

// The page of the golden file: a letter at 500, 200 of size 0.04 with a mark
// at -12.5; a letter whose outline is missing keeps its mark; a locked letter;
// a letter without an end marker in its outline.
void BuildGoldenPage(WordsFixture& doc)
{
    Word& first = doc.AddWord();
    Letters& letter = WordsFixture::AddLetter(first, 2, 500, 200, 0.04f);
    WordsFixture::AddMark(letter, 3, -12.5f, 180.25f, 0.04f);
    Letters& missing = WordsFixture::AddLetter(first, 5, 450, 200, 0.04f);
    WordsFixture::AddMark(missing, 3, 455, 190, 0.035f);
    Word& second = doc.AddWord();
    WordsFixture::AddLetter(second, 1, 1234.5f, 0.000001f, 0.09f).m_locked = true;
    WordsFixture::AddLetter(second, 4, 10, 10, 0.04f);
}

const std::string kGoldenPath = std::string(KV_TEST_DATA_DIR) + "/golden/page.svg";

std::string PageText()
{
    WordsFixture doc;
    BuildGoldenPage(doc);
    return SvgDocumentText(ExportedGlyphs(doc.words, ExportScope::Page), 1400, 800, kOutlines, NameOf);
}

// Compares with the golden file; KV_RECORD_GOLDEN=1 rewrites it instead.
void ExpectGolden(const std::string& actual)
{
    if (std::getenv("KV_RECORD_GOLDEN")) {
        std::ofstream(kGoldenPath, std::ios::binary) << actual;
        return;
    }
    EXPECT_EQ(actual, ReadFile(kGoldenPath))
        << "re-record as tests/export/README.md says";
}

TEST(SvgDocument, MatchesTheGoldenFileByteForByte)
{
    ExpectGolden(PageText());
}

TEST(SvgDocument, MatchesTheGoldenFileUnderAGermanLocale)
{
    // Both the C library's and the C++ global locale: either could leak a comma.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (scripts/install-deps.sh makes it)";
    const std::locale previousGlobal = std::locale::global(std::locale("de_DE.UTF-8"));
    const std::string text = PageText();
    std::locale::global(previousGlobal);
    std::setlocale(LC_ALL, saved.c_str());
    ExpectGolden(text);
    EXPECT_NE(text.find("translate(500.000000, 200.000000) scale(0.040000) "), std::string::npos);
    EXPECT_NE(text.find("translate(-12.500000, "), std::string::npos);
}

TEST(SvgDocument, AnEmptyPageIsTheWrapperAlone)
{
    EXPECT_EQ(SvgDocumentText({}, 1400, 800, kOutlines, NameOf),
              "<svg xmlns = 'http://www.w3.org/2000/svg' width = '1400' height = '800'>\n"
              "<g transform = \"scale(1)\" ></g>\n</svg>");
    // No outline text: no path at all.
    EXPECT_EQ(SvgDocumentText({{2, 1, 1, 1, 1, 0.04f}}, 1400, 800, "", NameOf),
              SvgDocumentText({}, 1400, 800, kOutlines, NameOf));
}

TEST(OutlinePiece, MatchesTheWholeNameNeverALongerOne)
{
    const struct {
        const char* name;
        std::optional<std::string_view> piece;
    } cases[] = {
        // The prefix of a name that stands first: its own outline all the same.
        {"\"mmim_mh", " d=\"M 0 0 C 1 2 3 4 5 6 z \""},
        {"\"mmim_mh_01", " d=\"M 1 1 L 9 1 L 5 8 z \""},
        {"\"mmim", std::nullopt},
        {"\"no_end", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutlinePiece(kOutlines, c.name), c.piece) << c.name;
}

} // namespace
