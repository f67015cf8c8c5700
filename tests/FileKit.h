// File helpers of the tests of the settings file: write and read a whole file, watch what
// is done to a file (inotify), and a watchdog that unblocks a start that opens a FIFO.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filekit {

inline void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}
inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A settings file of about `size` bytes: comment lines, then the section with its keys.
inline QByteArray paddedSettings(qsizetype size, const QByteArray &keys)
{
    QByteArray data;
    while (data.size() + keys.size() + 80 < size)
        data += "; a comment line that only makes the file larger, as a hand-edited file may be\n";
    data += keys;
    data += QByteArray(size - data.size() - 1, ';') + '\n';
    return data;
}

// Counts what happens to one file in a folder: opens, writes and renames onto its name.
class FileWatch {
public:
    FileWatch(const QString &folder, const QString &name) : name_(name.toUtf8())
    {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0)
            inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~FileWatch()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool valid() const { return fd_ >= 0; }
    // Reads the events so far; the counts are of events on the watched name only.
    void collect()
    {
        alignas(inotify_event) char buffer[8192];
        while (true) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                return;
            for (char *p = buffer; p < buffer + n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(p);
                if (e->len > 0 && QByteArray(e->name) == name_) {
                    opens += (e->mask & IN_OPEN) ? 1 : 0;
                    writes += (e->mask & IN_CLOSE_WRITE) ? 1 : 0;
                    renames += (e->mask & IN_MOVED_TO) ? 1 : 0;
                }
                p += sizeof(inotify_event) + e->len;
            }
        }
    }
    void reset()
    {
        collect();
        opens = writes = renames = 0;
    }
    int opens = 0, writes = 0, renames = 0;

private:
    QByteArray name_;
    int fd_ = -1;
};

// Unblocks a reader stuck opening `fifo`, if one still is after a few seconds: it opens the
// FIFO for writing, which lets the reader's open return, and remembers that it had to.
class FifoWatchdog {
public:
    explicit FifoWatchdog(const QString &fifo) : path_(QFile::encodeName(fifo))
    {
        thread_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            if (wake_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; }))
                return;
            while (!done_) {
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    fired = true;
                    ::close(fd);
                }
                wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; });
            }
        });
    }
    ~FifoWatchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    std::atomic<bool> fired = false;

private:
    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// What is at `path` now, to tell that a FIFO or a link was not replaced.
inline QString kindOf(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("fifo");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder");
    return S_ISREG(st.st_mode) ? QStringLiteral("file") : QStringLiteral("other");
}

}  // namespace filekit

using namespace filekit;
