#include "engine/EngineView.h"

namespace {

constexpr char16_t kPersianYeh = 0x06CC;

struct CodeRun {
    char16_t first;
    char16_t last;
};

// Codes that come back as themselves.
constexpr CodeRun kKeptCodes[] = {
    {0x0622, 0x0625}, // alef with madda or hamza, waw with hamza
    {0x0627, 0x063A}, // alef ... ghain
    {0x0641, 0x0648}, // feh ... waw
    {0x067E, 0x067E}, // peh
    {0x0686, 0x0686}, // tcheh
    {0x0698, 0x0698}, // jeh
    {0x06A9, 0x06A9}, // keheh
    {0x06AF, 0x06AF}, // gaf
};

} // namespace

CString CEngineView::LetterCodeToText(int code)
{
    // Every yeh form, the one with hamza above included.
    if (code == 0x0626 || code == 0x0649 || code == 0x064A || code == kPersianYeh)
        return CString(std::u16string(1, kPersianYeh));
    for (const CodeRun& run : kKeptCodes) {
        if (code >= run.first && code <= run.last)
            return CString(std::u16string(1, static_cast<char16_t>(code)));
    }
    return {};
}
