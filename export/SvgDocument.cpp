/*
 * Builds the SVG export's text from glyph placements and the outline text: OutlinePiece cuts a
 * glyph's path attribute out of the outlines, and SvgDocumentText writes the header, one path
 * element per glyph whose outline is found, and the closing tags. Numbers go through
 * std::to_chars, so the bytes never depend on the locale.
 */
#include "export/SvgDocument.h"

#include <charconv>
#include <unordered_map>

namespace {

constexpr std::string_view kPathStart = " d=\"";
constexpr std::string_view kPathEnd = "z \"";

// Fixed notation, six digits after the point: the classic locale's form,
// whatever the process locale is.
void AppendReal(std::string& text, float value)
{
    char digits[64];
    // For example 1.5f becomes 1.500000.
    const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<double>(value),
                                      std::chars_format::fixed, 6);
    text.append(digits, result.ptr);
}

void AppendInteger(std::string& text, long value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

void AppendPath(std::string& text, std::string_view piece, const ExportedGlyph& glyph)
{
    text += " <path fill=\"#000000\" ";
    // The piece runs from ' d="' through 'z "', so it is already a whole attribute.
    text += piece;
    text += " transform=\"translate(";
    AppendReal(text, glyph.x);
    text += ", ";
    AppendReal(text, glyph.y);
    text += ") scale(";
    AppendReal(text, glyph.size);
    text += ") \"></path>";
}

} // namespace

std::optional<std::string_view> OutlinePiece(std::string_view outlines, std::string_view quotedName)
{
    // The lookup gives an empty name for an id without a glyph, so there is nothing to find.
    if (quotedName.empty())
        return std::nullopt;
    std::string wholeName(quotedName);
    // The closing quote keeps the stem ab from matching inside the name abc.
    wholeName += '"';
    const std::size_t name = outlines.find(wholeName);
    if (name == std::string_view::npos)
        return std::nullopt;
    const std::size_t start = outlines.find(kPathStart, name);
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::size_t end = outlines.find(kPathEnd, start);
    if (end == std::string_view::npos)
        return std::nullopt;
    // The length reaches past 'z "' so the attribute's closing quote is kept.
    return outlines.substr(start, end + kPathEnd.size() - start);
}

std::string SvgDocumentText(const std::vector<ExportedGlyph>& glyphs, long pageWidth, long pageHeight,
                            std::string_view outlines, const GlyphNameLookup& glyphName,
                            const ExportProgress& progress)
{
    std::string text = "<svg xmlns = 'http://www.w3.org/2000/svg' width = '";
    AppendInteger(text, pageWidth);
    text += "' height = '";
    AppendInteger(text, pageHeight);
    text += "'>\n<g transform = \"scale(1)\" >";
    // Each glyph's outline is looked up once: a page repeats glyphs often.
    std::unordered_map<int, std::optional<std::string_view>> pieces;
    const auto total = static_cast<std::int64_t>(glyphs.size());
    std::int64_t done = 0;
    for (const ExportedGlyph& glyph : glyphs) {
        // A missing outline is cached as nullopt too, so it is searched for once.
        auto [found, isNew] = pieces.try_emplace(glyph.glyph);
        if (isNew)
            found->second = OutlinePiece(outlines, glyphName(glyph.glyph));
        if (found->second)
            AppendPath(text, *found->second, glyph);
        ++done;
        // Every glyph counts, including those that got no path.
        if (progress)
            progress(done, total);
    }
    text += "</g>\n</svg>";
    return text;
}
