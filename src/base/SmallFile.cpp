#include "SmallFile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

namespace {

FileStamp stampOf(const struct stat &st)
{
    FileStamp s;
    s.exists = true;
    s.device = std::uint64_t(st.st_dev);
    s.inode = std::uint64_t(st.st_ino);
    s.size = std::int64_t(st.st_size);
    s.modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = std::int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

}  // namespace

FileStamp StampOf(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return stampOf(st);
}

SmallFile ReadSmallFile(const QString &path, std::int64_t maxBytes)
{
    SmallFile out;
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer;
    // a symbolic link is not followed.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        const int error = errno;
        out.status = error == ENOENT || error == ENOTDIR ? SmallFile::Status::Missing : SmallFile::Status::Refused;
        // A refused link keeps the link's own stamp, so that it is not looked at again
        // until it changes.
        struct stat st;
        if (error == ELOOP && ::lstat(name.constData(), &st) == 0)
            out.stamp = stampOf(st);
        return out;
    }
    struct stat st;
    const bool known = ::fstat(fd, &st) == 0;
    if (known)
        out.stamp = stampOf(st);
    if (!known || !S_ISREG(st.st_mode) || st.st_size > maxBytes) {
        ::close(fd);
        out.status = SmallFile::Status::Refused;
        return out;
    }
    // Read one byte past the limit, so that a file that grew meanwhile is noticed.
    QByteArray data(qsizetype(maxBytes) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            out.status = SmallFile::Status::Refused;
            return out;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > maxBytes) {
        out.status = SmallFile::Status::Refused;
        return out;
    }
    data.truncate(got);
    out.data = std::move(data);
    out.status = SmallFile::Status::Read;
    return out;
}

}  // namespace base
