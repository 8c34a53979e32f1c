#include "platform/core/FileReplace.h"

#include "platform/core/Exceptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowSystemError(int error)
{
    throw CFileException(std::strerror(error));
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Throws when path is an existing file that its user may not write. The
// rename would replace it all the same, since only the folder's permission
// counts for a rename. The administrator may write any file, so for them a
// file without any write permission counts as read-only: someone marked it
// so on purpose.
void RefuseReadOnly(const std::string& path)
{
    struct stat existing {};
    if (stat(path.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode))
        return;
    const bool noWriteBit = (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    // A read-only file system fails later, with its own reason.
    const bool denied = faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
    if (noWriteBit || denied)
        throw CFileException("the file is read-only");
}

// The file that path names: a symbolic link is followed, so that the link
// stays and the file it names gets the new content. A dangling link or a
// path that does not exist yet stays as it is.
std::string FollowLinks(std::string path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return path;
    std::string target(resolved);
    free(resolved);
    return target;
}

// Creates a file of a fresh name beside path; returns its descriptor and
// sets tempPath. The name is short (a long target name must not make it too
// long) and starts with a dot so that file lists hide it.
int CreateTempBeside(const std::string& path, std::string& tempPath)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (int attempt = 0;; ++attempt) {
        tempPath = folder + ".saving-" + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
        const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST || attempt == 99)
            ThrowSystemError(errno);
    }
}

void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowSystemError(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Best effort: makes the rename itself durable. The new content is already
// in place when this runs, so a failure here is not a failed save.
void SyncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

} // namespace

FileReplacement::FileReplacement(const std::string& path) : m_path(FollowLinks(path))
{
    RefuseReadOnly(m_path);
    m_fd = CreateTempBeside(m_path, m_tempPath);
}

FileReplacement::~FileReplacement()
{
    Discard();
}

void FileReplacement::Discard()
{
    if (m_fd < 0)
        return;
    close(m_fd);
    unlink(m_tempPath.c_str());
    m_fd = -1;
}

void FileReplacement::Write(std::string_view bytes)
{
    if (m_fd < 0)
        ThrowSystemError(EBADF);
    WriteAll(m_fd, bytes);
}

void FileReplacement::Commit()
{
    if (m_fd < 0)
        ThrowSystemError(EBADF);
    // Best effort: some file systems (FAT on a stick) keep no permissions.
    struct stat existing {};
    if (stat(m_path.c_str(), &existing) == 0)
        fchmod(m_fd, existing.st_mode & 07777);
    // A file system that cannot sync at all says so with these; every
    // other failure means the data may not be on disk.
    if (fsync(m_fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != ENOSYS)
        ThrowSystemError(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (close(fd) != 0) {
        const int error = errno;
        unlink(m_tempPath.c_str());
        ThrowSystemError(error);
    }
    if (rename(m_tempPath.c_str(), m_path.c_str()) != 0) {
        const int error = errno;
        unlink(m_tempPath.c_str());
        ThrowSystemError(error);
    }
    SyncFolder(FolderOf(m_path));
}

void ReplaceFileContent(const std::string& path, std::string_view bytes)
{
    FileReplacement replacement(path);
    replacement.Write(bytes);
    replacement.Commit();
}
