/*
 * Generates deterministic benchmark text from a fixed word table and a seeded 32-bit linear
 * congruential sequence, and counts the code units that become letters. The seed is reset on every
 * call and each word draws from the sequence in the same order, so a shorter text is always a
 * prefix of a longer one.
 */
#include "LongPersianText.h"

#include <cstdint>

namespace {

const char16_t* const kWords[] = {
    u"\u0627\u06CC\u0646", u"\u06A9\u0647", u"\u0628\u0627", u"\u0627\u0632", u"\u0628\u0647", u"\u062F\u0631",
    u"\u0631\u0627", u"\u0645\u06CC", u"\u0647\u0645", u"\u0628\u0631\u0627\u06CC", u"\u0622\u0646",
    u"\u06A9\u062A\u0627\u0628", u"\u0646\u0648\u0634\u062A\u0646", u"\u062E\u0648\u0634\u0646\u0648\u06CC\u0633\u06CC",
    u"\u0642\u0644\u0645", u"\u0645\u0631\u06A9\u0628", u"\u06A9\u0627\u063A\u0630", u"\u0633\u0637\u0631",
    u"\u062D\u0631\u0641", u"\u0646\u0642\u0637\u0647", u"\u0632\u06CC\u0628\u0627", u"\u0634\u0639\u0631",
    u"\u0641\u0627\u0631\u0633\u06CC", u"\u0627\u0633\u062A\u0627\u062F", u"\u0634\u0627\u06AF\u0631\u062F",
    u"\u062A\u0645\u0631\u06CC\u0646", u"\u0635\u0641\u062D\u0647", u"\u0628\u0627\u063A", u"\u06AF\u0644",
    u"\u0628\u0644\u0628\u0644", u"\u0622\u0633\u0645\u0627\u0646", u"\u0632\u0645\u06CC\u0646",
    u"\u062E\u0648\u0631\u0634\u06CC\u062F", u"\u0645\u0627\u0647", u"\u0633\u062A\u0627\u0631\u0647",
    u"\u062F\u0631\u06CC\u0627", u"\u06A9\u0648\u0647", u"\u062C\u0646\u06AF\u0644", u"\u0634\u0647\u0631",
    u"\u062E\u0627\u0646\u0647", u"\u0645\u0647\u0631\u0628\u0627\u0646", u"\u062F\u0648\u0633\u062A",
    u"\u0639\u0634\u0642", u"\u0638\u0631\u06CC\u0641", u"\u0637\u0628\u06CC\u0639\u062A", u"\u0636\u0645\u06CC\u0631",
    u"\u062B\u0627\u0628\u062A", u"\u0630\u0647\u0646", u"\u0698\u0631\u0641", u"\u067E\u0686\u06CC\u062F\u0647",
    u"\u0686\u0634\u0645", u"\u0642\u0635\u0647", u"\u062A\u0627\u0631\u06CC\u062E", u"\u0645\u062D\u0645\u062F",
    u"\u0644\u0644\u0647", u"\u0633\u0628\u0632", u"\u0628\u0628\u0628", u"\u0646\u0633\u062A\u0639\u0644\u06CC\u0642",
    u"\u0622\u0645\u0648\u0632\u0634", u"\u0645\u062A\u0646", u"\u0633\u0626\u0648\u0627\u0644",
    u"\u0645\u0624\u0645\u0646", u"\u0627\u0646\u062F\u06CC\u0634\u0647", u"\u0641\u0631\u0647\u0646\u06AF",
    u"\u0647\u0646\u0631", u"\u0632\u0628\u0627\u0646", u"\u06AF\u0641\u062A\u06AF\u0648", u"\u0645\u0639\u0646\u06CC",
    u"\u0628\u06CC\u0634\u062A\u0631", u"\u0646\u06CC\u0633\u062A", u"\u0628\u0648\u062F", u"\u0634\u062F\u0647",
};
// Picks are taken modulo this count, so editing the table changes every generated text.
constexpr std::uint32_t kWordCount = sizeof(kWords) / sizeof(kWords[0]);

} // namespace

std::u16string LongPersianText(int words)
{
    std::uint32_t state = 12345;
    auto next = [&state](std::uint32_t range) {
        // Unsigned overflow wraps, so this steps the sequence modulo 2^32; the top 24 bits are
        // used because the low bits of such a sequence repeat quickly.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % range;
    };
    std::u16string text;
    // From the seed 12345 the first step gives 87628868, shifted 342300, and 342300 % 10 is 0, so
    // the first line ends after 6 words.
    int untilBreak = 6 + static_cast<int>(next(10));
    for (int w = 0; w < words; ++w) {
        text += kWords[next(kWordCount)];
        if (next(20) == 0)
            text += next(2) == 0 ? u"\u060C" : u".";
        // A break replaces the space after a line's last word, so lines carry no trailing space.
        if (--untilBreak == 0) {
            text += next(3) == 0 ? u"\r" : u"\r\n";
            untilBreak = 6 + static_cast<int>(next(10));
        } else {
            text += u' ';
        }
    }
    return text;
}

int ComposedLetterCount(const std::u16string& text)
{
    int letters = 0;
    // Example: a three-letter word followed by CR LF counts 4, since CR and punctuation count and
    // only space and LF do not.
    for (const char16_t c : text)
        letters += c != u' ' && c != u'\n';
    return letters;
}
