/*
 * Checks that BrokenLimits reports each word whose join gap is above --max-join-gap, reports
 * nothing when the limit is not given, and excuses only the words named by --allow-join-gap.
 */
#include "tools/fidelity/LimitChecks.h"

#include <gtest/gtest.h>

namespace {

WordResult Word(int word, std::u16string text, double joinGap)
{
    WordResult r;
    r.line = 1;
    r.word = word;
    r.text = std::move(text);
    r.overlap = 1;
    r.joinGap = joinGap;
    return r;
}

TEST(LimitChecks, JoinGapAboveTheLimitFailsSaveInTheWordsExcused)
{
    // A gap of three cells, one of exactly the limit, and none.
    const std::vector<WordResult> words{Word(0, u"بب", 36), Word(1, u"تت", 24), Word(2, u"سس", 0)};
    const struct {
        std::vector<std::string> options;
        QStringList broken;
    } cases[] = {
        {{}, {}}, // off unless given
        {{"--max-join-gap", "24"}, {"line 1 word 0 (بب) has a join gap of 36 units, above 24"}},
        {{"--max-join-gap", "12"},
         {"line 1 word 0 (بب) has a join gap of 36 units, above 12",
          "line 1 word 1 (تت) has a join gap of 24 units, above 12"}},
        {{"--max-join-gap", "12", "--allow-join-gap", "بب"}, {"line 1 word 1 (تت) has a join gap of 24 units, above 12"}},
        {{"--max-join-gap", "12", "--allow-join-gap", "بب", "--allow-join-gap", "تت"}, {}},
        // The other exceptions do not excuse a join gap.
        {{"--max-join-gap", "24", "--allow", "بب", "--allow-mark", "بب"},
         {"line 1 word 0 (بب) has a join gap of 36 units, above 24"}},
    };
    for (const auto& c : cases) {
        // --corpus goes into every case, since parsing refuses a command line without it.
        std::vector<std::string> args{"--corpus", "c.txt"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // The gap of exactly 24 never appears in the expected lists, so only a gap strictly above
        // the limit counts as broken, and the reported lines must match in order.
        EXPECT_EQ(BrokenLimits(ParseFidelityOptions(args), words, Summarise(words)), c.broken)
            << ::testing::PrintToString(c.options);
    }
}

} // namespace
