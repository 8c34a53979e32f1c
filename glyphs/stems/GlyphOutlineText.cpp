/*
 * Finds one glyph's outline piece in the outline text by its quoted name, and parses such a piece
 * into move, line, cubic and close commands. The piece FindGlyphOutline returns, closing quote
 * included, is the form ParseGlyphOutline expects.
 */
#include "glyphs/stems/GlyphOutlineText.h"

#include <charconv>

std::string_view FindGlyphOutline(std::string_view outlineText, std::string_view quotedName)
{
    if (quotedName.empty())
        return {};
    const std::size_t name = outlineText.find(quotedName);
    if (name == std::string_view::npos)
        return {};
    // The markers are searched from the name onward, so whichever " d=\"" comes first after it is
    // taken.
    const std::size_t start = outlineText.find(" d=\"", name);
    if (start == std::string_view::npos)
        return {};
    const std::size_t end = outlineText.find("z \"", start);
    if (end == std::string_view::npos)
        return {};
    // Adding 3 keeps the whole "z \"" marker, so the piece ends with the closing quote that
    // ParseGlyphOutline checks for.
    return outlineText.substr(start, end + 3 - start);
}

namespace {

void SkipSpaces(std::string_view text, std::size_t& at)
{
    while (at < text.size() && text[at] == ' ')
        ++at;
}

// Spaces are the only separators skipped. A number may touch the letter before it, as in "M1 2".
bool ReadNumber(std::string_view text, std::size_t& at, double& value)
{
    SkipSpaces(text, at);
    const char* first = text.data() + at;
    const auto [next, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc())
        return false;
    at += static_cast<std::size_t>(next - first);
    return true;
}

} // namespace

bool ParseGlyphOutline(std::string_view piece, std::vector<OutlineCommand>& commands)
{
    constexpr std::string_view kStart = " d=\"";
    constexpr std::string_view kEnd = "\"";
    if (!piece.starts_with(kStart) || !piece.ends_with(kEnd))
        return false;
    // For example, the piece ` d="M 1 2 L 3 4 z "` leaves "M 1 2 L 3 4 z ", which gives Move(1,2),
    // Line(3,4) and Close.
    const std::string_view data = piece.substr(kStart.size(), piece.size() - kStart.size() - kEnd.size());
    // Cleared only after the marker check. A piece refused there leaves commands as they were; one
    // refused later leaves the commands read so far.
    commands.clear();
    std::size_t at = 0;
    bool figureOpen = false;
    for (SkipSpaces(data, at); at < data.size(); SkipSpaces(data, at)) {
        OutlineCommand command{};
        int count = 0;
        switch (data[at++]) {
        case 'M': command.kind = OutlineCommand::Move; count = 2; break;
        case 'L': command.kind = OutlineCommand::Line; count = 2; break;
        case 'C': command.kind = OutlineCommand::Cubic; count = 6; break;
        case 'z': command.kind = OutlineCommand::Close; break;
        default: return false;
        }
        // Every figure must start with M. A second M while a figure is open starts a new one
        // without closing it.
        if (command.kind != OutlineCommand::Move && !figureOpen)
            return false;
        figureOpen = command.kind != OutlineCommand::Close;
        for (int i = 0; i < count; ++i) {
            if (!ReadNumber(data, at, command.points[i]))
                return false;
        }
        commands.push_back(command);
    }
    // An empty path, or one whose last figure has no z, is refused.
    return !commands.empty() && !figureOpen;
}
