// The one way the program replaces a file: the new content goes to a temporary file beside
// the old one, which is renamed over it only when every byte reached the disk. Each step is
// checked (write, flush, the device's error state, sync, commit): QSaveFile::commit() alone
// can report success after its own final flush failed, and would then put an empty or cut
// file in the old one's place. On any failure the temporary file is removed and the old
// file stays as it was, byte for byte.
#pragma once

#include <QByteArray>
#include <QString>

namespace base {

struct WriteResult {
    bool ok = false;
    QString error;  // why the write failed, in words for the user; empty on success
    explicit operator bool() const { return ok; }
};

// Replaces (or creates) the file at `path` with `data`.
WriteResult WriteFileAtomically(const QString &path, const QByteArray &data);

}  // namespace base
