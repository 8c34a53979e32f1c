#pragma once
// The three export formats and the file name extension of each.
#include <string_view>

enum class ExportFormat { Png, Emf, Svg };

// Without the dot.
constexpr std::string_view ExportExtension(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Png: return "png";
    case ExportFormat::Emf: return "emf";
    case ExportFormat::Svg: return "svg";
    }
    return {};
}
