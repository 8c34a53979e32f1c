// kv_write_metafiles: the glyph folder from the outline text (kHelp below).
#include "engine/GlyphMetricsTable.h"
#include "glyphs/stems/GlyphOutlineText.h"
#include "glyphs/stems/GlyphStems.h"
#include "platform/graphics/EmfWriter.h"
#include "tools/outlinepath/OutlinePath.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Exit codes across main are 0 for help, 2 for a wrong command line and 1 for any read, outline or
// write failure.
const char kUsage[] = "usage: kv_write_metafiles <lett_info.dat> <output folder>\n";
const char kHelp[] =
    "Writes <stem>.emf into the output folder for every glyph of the catalogue from its outline in\n"
    "the outline text: its frame the glyph's metrics-table box, its bounds the ink, which may stand\n"
    "outside the box. Exits 1, naming the glyph, when an outline is missing or unreadable.\n"
    "  --help  this text\n";

// Logical units per design unit: the outline's tenths survive the 32-bit points.
constexpr double kScale = 10.0;

// Scales design units by kScale and rounds to the nearest whole unit, halves away from zero:
// (12.34, 5.06) becomes (123, 51).
EmfPoint ToLogical(double x, double y)
{
    return {static_cast<std::int32_t>(std::lround(x * kScale)), static_cast<std::int32_t>(std::lround(y * kScale))};
}

// Replays the parsed commands onto an EmfPath in the same order, each point through ToLogical. A
// cubic passes its three points in the order the command stores them.
EmfPath ToEmfPath(const std::vector<OutlineCommand>& commands)
{
    EmfPath path;
    for (const OutlineCommand& c : commands) {
        const double* p = c.points;
        switch (c.kind) {
        case OutlineCommand::Move: path.MoveTo(ToLogical(p[0], p[1])); break;
        case OutlineCommand::Line: path.LineTo(ToLogical(p[0], p[1])); break;
        case OutlineCommand::Cubic:
            path.CubicTo(ToLogical(p[0], p[1]), ToLogical(p[2], p[3]), ToLogical(p[4], p[5]));
            break;
        case OutlineCommand::Close: path.Close(); break;
        }
    }
    return path;
}

// The outline's extent as an inclusive rectangle of logical units. The
// outline's tenths are whole logical units, so the curves' arithmetic noise
// is not rounded outward.
EmfRect InkBounds(const QRectF& ink)
{
    // Lets an edge that should sit on a whole logical unit survive tiny floating error. A left
    // edge of 4.1 computed as 4.0999999 gives 40.999999, which floors to 40 without the nudge and
    // to 41 with it.
    constexpr double kNoise = 1e-6;
    auto down = [](double v) { return static_cast<std::int32_t>(std::floor(v * kScale + kNoise)); };
    // Ceil then minus 1 turns the exclusive right or bottom edge into an inclusive one: a right
    // edge of 12.3 gives 123, so 122.
    auto up = [](double v) { return static_cast<std::int32_t>(std::ceil(v * kScale - kNoise)) - 1; };
    return {down(ink.left()), down(ink.top()), up(ink.right()), up(ink.bottom())};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::printf("%s%s", kUsage, kHelp);
        return 0;
    }
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // A file that fails to open leaves in failed, so this one check after the copy covers it.
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string text = buffer.str();
    const std::filesystem::path folder = argv[2];
    std::error_code error;
    // The error is not reported here. A folder that cannot be made shows up later as a failed
    // EndToFile.
    std::filesystem::create_directories(folder, error);

    EmfWriter writer;
    // Declared once outside the loop and reused for each glyph.
    std::vector<OutlineCommand> commands;
    for (const GlyphStemEntry& glyph : AllGlyphStems()) {
        // The stem prefixed with a double quote is the key FindGlyphOutline is given, the same
        // form GlyphOutlinePath builds.
        const std::string name = std::string("\"") + glyph.stem;
        if (!ParseGlyphOutline(FindGlyphOutline(text, name), commands)) {
            std::fprintf(stderr, "%s: no readable outline for %s\n", argv[1], glyph.stem);
            return 1;
        }
        // At size 1.0 the metrics box is in design units. Its far corner is scaled like the
        // outline, so the frame runs from (0, 0) to (width*10, height*10).
        const GlyphMetrics box = GetGlyphMetrics(glyph.id, 1.0f);
        // The ink bounds below dereference GlyphOutlinePath without a check. It looks up and
        // parses the same stem that just parsed, so it returns a path.
        const EmfPoint corner = ToLogical(box.width, box.height);
        // One logical unit is 0.01 mm.
        writer.Begin(InkBounds(GlyphOutlinePath(text, glyph.stem)->boundingRect()), {0, 0, corner.x, corner.y});
        writer.SetBrushColor(0, 0, 0);
        // The outline is filled solid black with the brush set just before.
        writer.FillPath(ToEmfPath(commands));
        const std::string file = (folder / (std::string(glyph.stem) + ".emf")).string();
        // On a failed write the program stops at once, and the files written for earlier glyphs
        // stay in the folder.
        if (!writer.EndToFile(file)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
