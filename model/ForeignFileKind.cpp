#include "model/ForeignFileKind.h"

#include <cstdint>

namespace {

bool IsPng(std::string_view start)
{
    return start.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8);
}

// The header record (type 1) first, its signature " EMF" at byte 40.
bool IsEmf(std::string_view start)
{
    return start.size() >= 44 && start.substr(0, 4) == std::string_view("\x01\x00\x00\x00", 4)
        && start.substr(40, 4) == " EMF";
}

// UTF-8 without control characters other than tab, line and page breaks. A
// character cut by the end of `start` still counts.
bool IsText(std::string_view start)
{
    if (start.empty())
        return false;
    std::size_t i = 0;
    while (i < start.size()) {
        const auto lead = static_cast<std::uint8_t>(start[i]);
        if (lead < 0x80) {
            if (lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r' && lead != '\f')
                return false;
            if (lead == 0x7F)
                return false;
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length == 0 || lead > 0xF4)
            return false;
        for (std::size_t k = 1; k < length && i + k < start.size(); ++k)
            if ((static_cast<std::uint8_t>(start[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

} // namespace

std::optional<std::string> ForeignFileKind(std::string_view start)
{
    if (IsPng(start))
        return "a PNG picture";
    if (IsEmf(start))
        return "an EMF picture";
    if (IsText(start))
        return "a text file";
    return std::nullopt;
}
