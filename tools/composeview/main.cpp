// composeview: composes a text through the engine, exactly as typing it at a
// right-click would, and draws the placed glyphs with their outlines to a PNG.
// `composeview --help` lists the options, their defaults and the build's
// outline text.
#include "engine/GlyphMetricsTable.h"
#include "engine/FixedSizeView.h"
#include "glyphs/stems/GlyphStems.h"
#include "tools/outlinepath/OutlinePath.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace {

// The text composed when no TEXT.TXT is named. Its lines are parted by CR LF.
const char kSample[] =
    "\u0628\u0647 \u0646\u0627\u0645 \u062E\u062F\u0627\u0648\u0646\u062F \u062C\u0627\u0646 \u0648 "
    "\u062E\u0631\u062F\r\n"
    "\u06A9\u0632\u06CC\u0646 \u0628\u0631\u062A\u0631 \u0627\u0646\u062F\u06CC\u0634\u0647 "
    "\u0628\u0631\u0646\u06AF\u0630\u0631\u062F\r\n"
    "\u0646\u0633\u062A\u0639\u0644\u06CC\u0642 \u0641\u0627\u0631\u0633\u06CC \u0638\u0631\u06CC\u0641 "
    "\u0642\u0644\u0645 \u0644\u0644\u0647 \u0634\u06A9\u0631\r\n"
    "\u0628\u0628\u0628 \u0633\u0628\u0627 \u0645\u062D\u0645\u062F \u062D\u0645\u0646 \u067E\u0686 "
    "\u0622\u0628 \u0633\u0626\u0648 \u0686\u0647 \u0639\u0634\u0642 \u06F1\u06F4\u06F0\u06F3";

// Filled by ParseArguments. outlines and png are the two required positionals, and textFile is the
// optional third.
struct Options {
    float size = 0.04f;  // as a new view
    float scale = 4.0f;  // pixels per document unit
    bool joins = false;
    bool help = false; // --help: nothing else is read
    std::string outlines;
    std::string png;
    std::string textFile;
};

const char kUsage[] = "usage: composeview [--size S] [--scale PX] [--joins] LETT_INFO.DAT OUT.PNG [TEXT.TXT]\n";

void PrintHelp()
{
    // The defaults are read from a freshly built Options, so the help text shows the same values
    // the parser starts from.
    const Options defaults;
    std::printf("%s\n"
                "Composes a text through the engine, exactly as typing it at a right click\n"
                "would, and draws the placed glyphs with their outlines to a PNG.\n\n"
                "  --size S        letter size (default: %g, as a new view)\n"
                "  --scale PX      pixels per document unit (default: %g)\n"
                "  --joins         mark every entry point green and every exit point red\n"
                "                  (default: off)\n"
                "  --help          this text\n"
                "  LETT_INFO.DAT   the glyph outline text; the build's:\n"
                "                  %s\n"
                "  OUT.PNG         the picture to write\n"
                "  TEXT.TXT        UTF-8 text to compose (default: a short Persian sample)\n",
                kUsage, defaults.size, defaults.scale, KV_COMPOSEVIEW_OUTLINES);
}

// A number above zero; nullopt for anything else.
std::optional<float> PositiveNumber(const char* text)
{
    // QString::toFloat clears ok for text that is not a number, and the sign test rejects the
    // rest: "abc", "0" and "-1" all give nullopt.
    bool ok = false;
    const float value = QString::fromUtf8(text).toFloat(&ok);
    return ok && value > 0 ? std::optional<float>(value) : std::nullopt;
}

// False for a command line that does not parse, or with a size or scale that
// is not a number above zero.
bool ParseArguments(int argc, char** argv, Options& options)
{
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // --help ends parsing at once. "--help --bogus" succeeds, while "--bogus --help" has
        // already failed at the unknown option.
        if (arg == "--help") {
            options.help = true;
            return true;
        }
        // A --size or --scale with no value after it misses this branch, reaches the dash check
        // below and fails as an unknown option.
        if ((arg == "--size" || arg == "--scale") && i + 1 < argc) {
            const std::optional<float> value = PositiveNumber(argv[++i]);
            if (!value)
                return false;
            (arg == "--size" ? options.size : options.scale) = *value;
        } else if (arg == "--joins")
            options.joins = true;
        else if (!arg.empty() && arg[0] == '-')
            return false;
        else
            positional.push_back(arg);
    }
    // Two positionals are required and a third is optional. Any other count is a usage error.
    if (positional.size() < 2 || positional.size() > 3)
        return false;
    options.outlines = positional[0];
    options.png = positional[1];
    if (positional.size() == 3)
        options.textFile = positional[2];
    return true;
}

bool Drawn(const Letters& letter)
{
    // A letter is drawn only if it is not deleted and holds a real glyph. Its mark is consulted
    // only for letters that are drawn.
    return !letter.m_deleted && letter.m_glyph != GlyphIdNone;
}

bool MarkDrawn(const Letters& letter)
{
    return letter.m_hasMark && !letter.m_markDeleted && !letter.m_markHidden;
}

QRectF Box(float x, float y, int glyph, float size)
{
    // The box's top-left corner is at (x, y), and its size comes from the glyph's metrics at this
    // letter size.
    const GlyphMetrics m = GetGlyphMetrics(glyph, size);
    return {x, y, m.width, m.height};
}

// The glyph's box united with its ink, which may stand outside the box.
QRectF Extent(const std::string& outlines, float x, float y, int glyph, float size)
{
    const QRectF box = Box(x, y, glyph, size);
    const char* stem = GlyphStem(glyph);
    const std::optional<QPainterPath> path = stem != nullptr ? GlyphOutlinePath(outlines, stem) : std::nullopt;
    if (!path)
        return box;
    const QRectF ink = path->boundingRect();
    // The ink is in design units measured from the box corner, so it is scaled by size and offset
    // by (x, y). Ink at (-10, 5), 100 × 200, at size 0.04 with x = 50 starts at x = 49.6 and is 4
    // wide.
    return box | QRectF(x + ink.x() * size, y + ink.y() * size, ink.width() * size, ink.height() * size);
}

QRectF Bounds(const CEngineView& view, const std::string& outlines)
{
    // Starts null. Uniting a null QRectF with another rectangle gives the other one, so the first
    // extent sets the bounds, and a text with no drawn glyph leaves them empty.
    QRectF bounds;
    for (const Word* word : view.m_words)
        for (const Letters* letter : word->m_letters) {
            if (Drawn(*letter))
                bounds |= Extent(outlines, letter->m_x, letter->m_y, letter->m_glyph, letter->m_size);
            if (Drawn(*letter) && MarkDrawn(*letter))
                bounds |= Extent(outlines, letter->m_markX, letter->m_markY, letter->m_markGlyph, letter->m_markSize);
        }
    return bounds;
}

// Draws one glyph's outline into its box: design units times the size.
void DrawGlyph(QPainter& painter, const std::string& outlines, int glyph, float x, float y, float size,
               std::set<int>& missing)
{
    const char* stem = GlyphStem(glyph);
    const std::optional<QPainterPath> path = stem != nullptr ? GlyphOutlinePath(outlines, stem) : std::nullopt;
    // A glyph with no stem or no outline is recorded once in the set and shown as its metric box
    // with a cosmetic magenta pen, so its place stays visible.
    if (!path) {
        missing.insert(glyph);
        painter.save();
        painter.setPen(QPen(Qt::magenta, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(Box(x, y, glyph, size));
        painter.restore();
        return;
    }
    painter.save();
    // Translating before scaling puts design point (px, py) at (x + px·size, y + py·size), the
    // same mapping Extent uses for the bounds.
    painter.translate(x, y);
    painter.scale(size, size);
    painter.drawPath(*path);
    // Restoring drops this glyph's transform, so the next glyph starts again from the page
    // transform set in main.
    painter.restore();
}

void DrawJoins(QPainter& painter, const Letters& letter, float radius)
{
    const GlyphMetrics& m = letter.m_metrics;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 160, 0, 200));
    // The entry point is the letter's position minus the entry offset, and the exit point is the
    // position plus the exit offset. The radii are in document units, 0.6 for entry and 0.36 for
    // exit, and the painter scales them like the glyphs.
    painter.drawEllipse(QPointF(letter.m_x - m.entryDx, letter.m_y - m.entryDy), radius, radius);
    painter.setBrush(QColor(220, 0, 0, 200));
    painter.drawEllipse(QPointF(letter.m_x + m.exitDx, letter.m_y + m.exitDy), radius * 0.6, radius * 0.6);
    painter.restore();
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    // Exit code 2 means a bad command line. Code 1 means unreadable input, a text that placed no
    // glyph, or a failed write.
    if (!ParseArguments(argc, argv, options)) {
        std::fprintf(stderr, "%s(composeview --help for the options)\n", kUsage);
        return 2;
    }
    if (options.help) {
        PrintHelp();
        return 0;
    }
    std::string utf8 = kSample;
    if (!options.textFile.empty()) {
        // Read in binary mode so the bytes reach FromUtf8 unchanged.
        std::ifstream in(options.textFile, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "composeview: cannot read %s\n", options.textFile.c_str());
            return 1;
        }
        utf8.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::ifstream outlineFile(options.outlines, std::ios::binary);
    const std::string outlines(std::istreambuf_iterator<char>(outlineFile), {});
    // An outline file that will not open or holds nothing stops the run before anything is
    // composed.
    if (!outlineFile || outlines.empty()) {
        std::fprintf(stderr, "composeview: cannot read the outline text %s\n", options.outlines.c_str());
        return 1;
    }

    FixedSizeView view(options.size);
    // Composing starts at the document origin, the point a right-click would otherwise set.
    view.m_contextPoint = {0.0f, 0.0f};
    view.ComposeText(CString::FromUtf8(utf8));

    const QRectF bounds = Bounds(view, outlines);
    if (bounds.isEmpty()) {
        std::fprintf(stderr, "composeview: the text placed no glyph\n");
        return 1;
    }
    const float margin = 10.0f;
    // Ten document units of margin are added on each side. Bounds of 100 × 30 at scale 4 give a
    // 480 × 200 pixel image, with sizes truncated to whole pixels.
    const QRectF page = bounds.adjusted(-margin, -margin, margin, margin);
    QImage image(static_cast<int>(page.width() * options.scale), static_cast<int>(page.height() * options.scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling first makes the translation below count in document units, so the page's top-left
    // corner lands on pixel (0, 0).
    painter.scale(options.scale, options.scale);
    painter.translate(-page.topLeft());
    // No pen and a black brush, so outlines are filled, not stroked. DrawGlyph and DrawJoins save
    // and restore the painter around their own settings.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);

    std::set<int> missing;
    int letters = 0;
    for (const Word* word : view.m_words)
        for (const Letters* letter : word->m_letters) {
            if (!Drawn(*letter))
                continue;
            // Only drawn letters are counted, while the word count in the report covers every
            // word.
            ++letters;
            DrawGlyph(painter, outlines, letter->m_glyph, letter->m_x, letter->m_y, letter->m_size, missing);
            if (MarkDrawn(*letter))
                DrawGlyph(painter, outlines, letter->m_markGlyph, letter->m_markX, letter->m_markY,
                          letter->m_markSize, missing);
            if (options.joins)
                DrawJoins(painter, *letter, 0.6f);
        }
    painter.end();
    if (!image.save(QString::fromStdString(options.png), "PNG")) {
        std::fprintf(stderr, "composeview: cannot write %s\n", options.png.c_str());
        return 1;
    }
    std::printf("%d letters in %d words drawn to %s (%dx%d px)\n", letters, view.m_words.GetSize(),
                options.png.c_str(), image.width(), image.height());
    // The set lists each missing glyph once, in ascending id order.
    for (const int glyph : missing)
        std::printf("no outline for glyph %d (%s): drawn as a magenta box\n", glyph,
                    GlyphStem(glyph) != nullptr ? GlyphStem(glyph) : "no stem");
    return 0;
}
