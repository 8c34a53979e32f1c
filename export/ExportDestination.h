#pragma once
// Where exports go: the export folder and the stamped names of the
// selection exports.
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// "VarselindExport" in the user's home folder ("C:\VarselindExport\" on
// Windows). The caller may move it (a setting); exports take the folder
// they are given.
std::filesystem::path DefaultExportFolder();

// Makes the folder when nothing stands at its path. nullopt when the folder
// exists afterwards; otherwise a sentence naming the folder and the file
// that was to go into it.
std::optional<std::string> EnsureExportFolder(const std::filesystem::path& folder,
                                              const std::filesystem::path& forFile);

// The local time as "%y%m%d%H%M%S": twelve digits.
std::string ExportStamp(const std::tm& localTime);

// folder/"Varselind-" + stamp + extension (with its dot); when that file
// exists, "-2", "-3", ... before the extension, the first that does not.
// Never throws for a folder it cannot look into.
std::filesystem::path StampedExportPath(const std::filesystem::path& folder, const std::tm& localTime,
                                        std::string_view extension);

// The clock of the stamped names.
std::tm LocalTimeNow();
