// The one way the program replaces a file: the new content goes to a new file beside the old
// one, which is renamed over it only when every byte reached the disk; then the folder is
// synced too, so that a power cut cannot bring the old file back. Each step is checked
// (write, sync, close, rename); on any failure the new file is removed and the old file stays
// as it was, byte for byte.
//
// What is at the path is looked at first (InspectSaveTarget), by every writer: a symbolic
// link is followed only where it may be (never one that another user planted in a shared
// sticky folder), and only a regular file is ever replaced, never a device, FIFO or socket.
#pragma once

#include <QByteArray>
#include <QString>

namespace base {

struct WriteResult {
    bool ok = false;
    QString error;  // why the write failed, in words for the user; empty on success
    explicit operator bool() const { return ok; }
};

// What a write to a path would replace.
struct SaveTarget {
    enum class Kind {
        Absent,   // nothing there: a new file is made
        File,     // a regular file: it is replaced
        Link,     // a symbolic link (dangling or to a regular file): the file it leads to is
                  // replaced, or made when it does not exist
        Refused,  // nothing may be written there: `error` says why
    };
    Kind kind = Kind::Absent;
    QString written;  // the path that would really be written: the path itself, or where its links lead
    QString error;    // for Refused, in words for the user
};

SaveTarget InspectSaveTarget(const QString &path);

enum class Links {
    Follow,  // a link at the path is followed to the file it leads to (the user was asked)
    Refuse,  // a link at the path is refused: the file is written only when it is no link
};

// Replaces (or creates) the file at `path` with `data`.
WriteResult WriteFileAtomically(const QString &path, const QByteArray &data, Links links = Links::Follow);

}  // namespace base
