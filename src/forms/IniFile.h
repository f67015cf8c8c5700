// An INI file bound to a path. The file is read once and kept: later reads look at it again
// only when it changed on disk meanwhile. Only a regular file of at most MaxFileSize bytes
// is read; anything else (a FIFO, a device, a huge file) reads as missing and is never
// written over. A write replaces the file through a new file renamed over the old one, so a
// crash or a full disk never leaves it torn, and keeps every other line of it as it was.
#pragma once

#include "base/SmallFile.h"

#include <QByteArrayList>
#include <QList>
#include <QString>

#include <utility>

namespace forms {

class IniFile {
public:
    static constexpr qint64 MaxFileSize = 64 * 1024;

    explicit IniFile(QString path) : path_(std::move(path)) {}
    const QString &path() const { return path_; }

    // The key's value as an integer: hexadecimal when it is longer than two characters and
    // begins with "0x" or "0X", decimal otherwise; `fallback` for a missing or refused file,
    // a missing section or key, or a value that is not an integer. Section and key names
    // ignore case.
    int readInteger(const QString &section, const QString &key, int fallback) const;

    // Writes the keys of one section in decimal, in the given order, in one replacement of the
    // file. Throws base::Error ("Unable to write to <path>") when the file cannot be written or
    // is one that is not read (see above); the old file then stays as it was.
    void writeIntegers(const QString &section, const QList<std::pair<QString, int>> &values);

    // The integer rule on its own, for a value as read from a file.
    static bool parseInteger(const QString &text, int *value);

private:
    // Brings the kept lines up to date with the file, reading it only if it changed.
    void refresh() const;

    QString path_;
    mutable bool loaded_ = false;
    mutable base::SmallFile::Status status_ = base::SmallFile::Status::Missing;
    mutable base::FileStamp stamp_;
    mutable QByteArrayList lines_;  // as in the file, each without its "\n"
};

}  // namespace forms
