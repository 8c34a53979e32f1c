#pragma once
// Replacing a file's content without ever leaving it half-written.
#include <string>
#include <string_view>

// A new content for path, written piece by piece into a temporary file in
// path's folder and renamed over path by Commit. Until Commit succeeds the
// file at path is exactly as it was; a replacement destroyed without Commit
// removes its temporary file. Every failing step throws CFileException with
// the system's reason. An existing file that the user may not write, or that
// has no write permission at all (so even for the administrator), is refused
// at construction with "the file is read-only", to follow the file's name in
// the caller's message. A path that is a symbolic link replaces the file
// the link names, beside that file; the link itself is left as it is.
class FileReplacement {
public:
    // Refuses a read-only file, then creates the temporary file.
    explicit FileReplacement(const std::string& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    void Write(std::string_view bytes);
    // Flushes the temporary file to disk and renames it over path; an
    // existing file's permission bits carry over. Must run at most once.
    void Commit();

private:
    void Discard();

    std::string m_path;
    std::string m_tempPath;
    int m_fd = -1;
};

// The whole content at once, through a FileReplacement.
void ReplaceFileContent(const std::string& path, std::string_view bytes);
