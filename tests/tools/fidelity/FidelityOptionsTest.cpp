/*
 * Checks ParseFidelityOptions, which turns a command line into FidelityOptions: built-in font and
 * outline paths when none are given, numbers and repeated exceptions read into fields and sets,
 * and bad lines refused with a UsageError whose text each case names exactly.
 */
#include "tools/fidelity/FidelityOptions.h"

#include <gtest/gtest.h>

namespace {

// Puts the three input files first, so each case lists only the options it tests after them.
std::vector<std::string> WithInputs(std::vector<std::string> rest)
{
    std::vector<std::string> args{"--font", "f.woff", "--outlines", "o.dat", "--corpus", "c.txt"};
    args.insert(args.end(), rest.begin(), rest.end());
    return args;
}

TEST(FidelityOptions, FontAndOutlinesDefaultToTheBuilds)
{
    // Only --corpus is given, so font and outlines come from the defaults, checked by their
    // endings alone.
    const FidelityOptions o = ParseFidelityOptions({"--corpus", "c.txt"});
    EXPECT_TRUE(o.font.ends_with("noto-nastaliq-urdu-arabic-400-normal.woff")) << o.font;
    EXPECT_TRUE(o.outlines.ends_with("tools/glyphset/out/lett_info.dat")) << o.outlines;
}

TEST(FidelityOptions, ReadsValuesAndRepeatedExceptions)
{
    // Each --allow adds to one set, and the --every-form value loses its blank, as everyForm below
    // shows.
    const FidelityOptions o = ParseFidelityOptions(
        WithInputs({"--floor", "0.06", "--allow", "مر", "--allow", "شر", "--allow-shared", "د ین", "--every-form", "ي ب"}));
    EXPECT_EQ(o.corpus, "c.txt");
    EXPECT_DOUBLE_EQ(o.floor, 0.06);
    EXPECT_EQ(o.minMedian, -1); // a limit not given is off
    EXPECT_EQ(o.allowed, (std::set<std::u16string>{u"مر", u"شر"}));
    EXPECT_EQ(o.allowedShared, (std::set<std::u16string>{u"د ین"}));
    EXPECT_EQ(o.everyForm, u"يب");
}

TEST(FidelityOptions, RefusesABadCommandLine)
{
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        // The last option's value missing was once ignored, and the run went on without the limit.
        {WithInputs({"--floor"}), "--floor needs a value"},
        {WithInputs({"--floor", "abc"}), "--floor takes a number, not \"abc\""},
        {WithInputs({"--flor", "0.5"}), "unknown option --flor"},
        {{"--font", "f.woff", "--floor", "0.5"}, "no --corpus given"},
    };
    for (const auto& c : cases) {
        try {
            ParseFidelityOptions(c.args);
            // Reached only when parsing did not throw.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const UsageError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
