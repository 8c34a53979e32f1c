/*
 * Parses kv_fidelity's command line into FidelityOptions and writes its usage and help text. Every
 * option but --help takes one value. ValueOptions maps each option's name to a pointer to the
 * member it fills, and Set picks how to store the value from that member's type. The font and
 * outline paths start at the build's defaults, and the corpus must be named. Every command-line
 * error is thrown as UsageError.
 */
#include "FidelityOptions.h"

#include <QString>

#include <map>
#include <variant>

namespace {

double Number(const std::string& key, const std::string& value)
{
    bool ok = false;
    const double number = QString::fromStdString(value).toDouble(&ok);
    if (!ok)
        throw UsageError(key + " takes a number, not \"" + value + "\"");
    return number;
}

// Where an option's value goes: a path, a number, one more word of a list of
// exceptions, or letters (spaces dropped).
using Field = std::variant<std::string FidelityOptions::*, double FidelityOptions::*,
                           std::set<std::u16string> FidelityOptions::*, std::u16string FidelityOptions::*>;

// Built once on the first call and shared after that. Any option that has no entry here is unknown
// to the parser, so a new option needs an entry here as well as a line in FidelityHelp.
const std::map<std::string, Field>& ValueOptions()
{
    using O = FidelityOptions;
    static const std::map<std::string, Field> options{
        {"--font", &O::font},
        {"--outlines", &O::outlines},
        {"--corpus", &O::corpus},
        {"--given", &O::given},
        {"--table", &O::table},
        {"--sheet", &O::sheet},
        {"--letters", &O::letters},
        {"--min-median", &O::minMedian},
        {"--min-mean", &O::minMean},
        {"--floor", &O::floor},
        {"--designed-floor", &O::designedFloor},
        {"--max-dot", &O::maxDot},
        {"--max-given-dot-median", &O::maxGivenDotMedian},
        {"--max-join-gap", &O::maxJoinGap},
        {"--max-shared-ink", &O::maxShared},
        {"--min-gap-share", &O::minGapShare},
        {"--allow", &O::allowed},
        {"--allow-mark", &O::allowedMarks},
        {"--allow-join-gap", &O::allowedJoinGaps},
        {"--allow-shared", &O::allowedShared},
        {"--every-form", &O::everyForm},
    };
    return options;
}

// Picks the store by the member's pointer type. A set gathers every occurrence, so "--allow A
// --allow B" excuses both words. A path, number or letter string takes the last occurrence, so
// "--floor 0.5 --floor 0.7" leaves 0.7. For --every-form the spaces are dropped, so "a b c" is
// kept as "abc".
void Set(FidelityOptions& o, const std::string& key, const Field& field, const std::string& value)
{
    if (const auto path = std::get_if<std::string FidelityOptions::*>(&field))
        o.*(*path) = value;
    else if (const auto number = std::get_if<double FidelityOptions::*>(&field))
        o.*(*number) = Number(key, value);
    else if (const auto words = std::get_if<std::set<std::u16string> FidelityOptions::*>(&field))
        (o.*(*words)).insert(QString::fromUtf8(value).toStdU16String());
    else
        o.*std::get<std::u16string FidelityOptions::*>(field) = QString::fromUtf8(value).remove(' ').toStdU16String();
}

} // namespace

// Walks the arguments as option and value pairs, with each value taken by the ++k on the last line
// of the loop.
FidelityOptions ParseFidelityOptions(const std::vector<std::string>& args)
{
    FidelityOptions o;
    // Build defaults, which a later --font or --outlines replaces.
    o.font = KV_FIDELITY_FONT;
    o.outlines = KV_FIDELITY_OUTLINES;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& key = args[k];
        // Returns at once, before the corpus check, so "--help" alone is accepted. Arguments after
        // it are not read, but an error in the arguments before it is still thrown.
        if (key == "--help") {
            o.help = true;
            return o;
        }
        const auto option = ValueOptions().find(key);
        if (option == ValueOptions().end())
            throw UsageError("unknown option " + key);
        // A value-taking option as the last argument has nothing to read. The next argument is
        // taken as the value even if it starts with "--".
        if (k + 1 == args.size())
            throw UsageError(key + " needs a value");
        Set(o, key, option->second, args[++k]);
    }
    // Checked only after every argument is read, so --corpus may stand anywhere on the line.
    if (o.corpus.empty())
        throw UsageError("no --corpus given");
    return o;
}

std::string FidelityUsage()
{
    return "usage: kv_fidelity [--font FILE] [--outlines FILE] --corpus FILE [options] (--help for every option)\n";
}

// Splices the build's default paths into the text. Its list of options matches the entries of
// ValueOptions one for one, plus --help.
std::string FidelityHelp()
{
    const std::string corpusDir = KV_FIDELITY_CORPUS_DIR;
    return FidelityUsage() + R"(
Composes each line of a corpus with the engine, draws each word with the glyph
outlines and holds it against the same word shaped by HarfBuzz with the font
the glyph set is made from: ink overlap (intersection over union after
aligning the two inks), the distance of each dot or mark from the font's
(relative to its letter's ink; a gaf's bar from the ink the font's gaf has
beyond its kaf), ink gaps and overlaps at joins, ink shared with the next word
and the gap to it beside the font's. Words with a character the font lacks
(Latin digits and signs) are left out. Prints a summary; exits 1 when a limit
is broken, 2 on a bad command line or an input it cannot read.

Inputs:
  --font FILE              the pinned Nastaliq font (npm ci in tools/glyphset)
                           (default: )" + std::string(KV_FIDELITY_FONT) + R"()
  --outlines FILE          the glyph outline text
                           (default: )" + std::string(KV_FIDELITY_OUTLINES) + R"()
  --corpus FILE            UTF-8 text composed a line at a time; empty lines and
                           lines that begin with '#' are skipped (required; the
                           build's: )" + corpusDir + "/corpus.txt,\n                           " + corpusDir +
           R"(/held-back-corpus.txt)
  --given FILE             the rows kept exactly as designed, a glyph id first
                           on each line (default: none; the build's:
                           )" + std::string(KV_FIDELITY_GIVEN) + R"()

Outputs (default: none):
  --table OUT.tsv          the summary, then one line per word: its measures,
                           given rows, glyphs and every mark's distance
  --sheet OUT.png          the 24 words that overlap the font's least, ours red
                           over the font's blue
  --letters OUT.tsv        one line per letter: its glyph, the word as typed and
                           the letter's index in it (from 0, in typing order),
                           read by tools/glyphset/make_glyphset.py --contexts

Limits (default: off; distances in the font's design units):
  --min-median X           least median overlap
  --min-mean X             least mean overlap
  --floor X                least overlap of every word
  --designed-floor X       least overlap of a word that holds no letter whose row
                           is given (a given mark does not count; needs --given)
  --max-dot UNITS          largest distance of a dot or mark of a row not given
  --max-given-dot-median UNITS
                           largest median distance of the dots and marks of
                           letters whose rows are given (needs --given)
  --max-join-gap UNITS     largest ink gap between two joined letters of a word
  --max-shared-ink SHARE   largest share of a word's ink in common with the next
  --min-gap-share X        least median gap between words a space parts, as a
                           share of the font's median gap between the same words
  --every-form LETTERS     letters (spaces ignored) that the corpus must show in
                           every form they take: a joining letter isolated,
                           initial, medial and final; a letter that ends its
                           group isolated and final; any other alone
                           (default: none)

Exceptions (each repeatable; words as typed, UTF-8; default: none):
  --allow WORD             may fall below --floor and --designed-floor
  --allow-mark WORD        its marks may lie further off than --max-dot
  --allow-join-gap WORD    its joins may gap wider than --max-join-gap
  --allow-shared "WORD NEXT"
                           the word and the next, parted by one space, may share
                           more ink than --max-shared-ink

  --help                   this text
)";
}
