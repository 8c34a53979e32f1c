/*
 * Decides where exports go and what they are called. DefaultExportFolder gives a starting folder,
 * and EnsureExportFolder creates it or returns a sentence explaining why it could not.
 * StampedExportPath names a file after the LocalTimeNow stamp, adding a numeric suffix while the
 * name is taken.
 */
#include "export/ExportDestination.h"

#include <cstdlib>
#include <system_error>

std::filesystem::path DefaultExportFolder()
{
#ifdef _WIN32
    return std::filesystem::path(L"C:\\VarselindExport\\");
#else
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the current directory.
    return std::filesystem::path(home && *home ? home : ".") / "VarselindExport";
#endif
}

std::optional<std::string> EnsureExportFolder(const std::filesystem::path& folder,
                                              const std::filesystem::path& forFile)
{
    std::error_code error;
    // The error is kept only to explain a failure. Success is judged by is_directory afterwards,
    // so a folder that already existed counts as success.
    std::filesystem::create_directories(folder, error);
    std::error_code unseen;
    if (std::filesystem::is_directory(folder, unseen))
        return std::nullopt;
    // No error, yet no directory, means something other than a folder occupies the path.
    const std::string reason = error ? error.message() : std::string("a file stands in its place");
    return "Could not save \"" + forFile.string() + "\": the folder \"" + folder.string()
           + "\" cannot be made (" + reason + ").";
}

std::string ExportStamp(const std::tm& localTime)
{
    char stamp[32];
    // Every field is two digits, so twelve characters fit in the buffer; strftime returns 0 when
    // the result does not fit.
    const std::size_t length = std::strftime(stamp, sizeof stamp, "%y%m%d%H%M%S", &localTime);
    return std::string(stamp, length);
}

std::filesystem::path StampedExportPath(const std::filesystem::path& folder, const std::tm& localTime,
                                        std::string_view extension)
{
    const std::string stem = "Varselind-" + ExportStamp(localTime);
    std::filesystem::path path = folder / (stem + std::string(extension));
    // A path that cannot be looked at (a name too long, a folder not to be
    // entered) is taken as free: making the folder or writing fails after.
    std::error_code error;
    // For example, when stem.png and stem-2.png both exist, the result is stem-3.png.
    for (int n = 2; std::filesystem::exists(path, error); ++n)
        path = folder / (stem + "-" + std::to_string(n) + std::string(extension));
    return path;
}

std::tm LocalTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r writes into local rather than into a shared static result.
    localtime_r(&now, &local);
    return local;
}
