#pragma once
// The user guide, a PDF that the build places beside the glyph folder.
#include <filesystem>

inline constexpr char kHelpDocumentName[] = "Help_Varselind.pdf";

// Opens folder/Help_Varselind.pdf with the desktop's handler. When the file
// is missing, or no program takes it, a message names the path instead.
void OpenHelpDocument(const std::filesystem::path& folder);
