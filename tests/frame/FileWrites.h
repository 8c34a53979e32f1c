#pragma once
// Counts the writes of one file from the making of this object on: each
// time a whole new file is put in its place by a rename, as QSaveFile, and
// so QSettings, writes a file. Linux only: it reads the folder's inotify
// events.
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <string>

class FileWrites {
public:
    explicit FileWrites(const QString& path)
        : m_name(QFile::encodeName(QFileInfo(path).fileName()).toStdString()),
          m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0 &&
            inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              IN_MOVED_TO) < 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~FileWrites()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    FileWrites(const FileWrites&) = delete;
    FileWrites& operator=(const FileWrites&) = delete;

    bool IsWatching() const { return m_fd >= 0; }

    // The writes so far.
    int Count()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; m_fd >= 0 && (size = read(m_fd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < size;) {
                inotify_event event;
                std::memcpy(&event, buffer + at, sizeof event);
                if (event.len > 0 && m_name == buffer + at + sizeof event)
                    ++m_count;
                at += static_cast<ssize_t>(sizeof event + event.len);
            }
        return m_count;
    }

private:
    std::string m_name;
    int m_fd;
    int m_count = 0;
};
