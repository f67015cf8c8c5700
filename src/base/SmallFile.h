// Reading a small file that may be anything: a regular file up to a size limit is read
// whole; a symbolic link, a FIFO, a device, a folder or a file over the limit is refused
// without blocking and without reading it. A stamp of the file's identity and times tells whether it changed
// since it was read, without reading it again.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace base {

struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0, changedNs = 0;
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// The stamp of what `path` names now (a symbolic link's own, not its target's); `exists` is
// false when nothing can be found there.
FileStamp StampOf(const QString &path);

struct SmallFile {
    enum class Status {
        Read,     // a regular file of at most the limit: `data` holds it
        Missing,  // nothing at the path (or a folder on the way is missing)
        Refused,  // there is something, but not a readable regular file within the limit
                  // (a symbolic link is refused too)
    };
    Status status = Status::Missing;
    QByteArray data;
    FileStamp stamp;  // of the file as it was read
};

SmallFile ReadSmallFile(const QString &path, std::int64_t maxBytes);

}  // namespace base
