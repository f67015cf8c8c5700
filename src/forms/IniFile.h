// An INI file bound to a path. Every read looks at the file as it is now and every write
// goes to the file at once; a write replaces the file through a new file renamed over the
// old one, so a crash or a full disk never leaves it torn.
#pragma once

#include <QString>

namespace forms {

class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}
    const QString &path() const { return path_; }

    // The key's value as an integer: hexadecimal when it is longer than two characters and
    // begins with "0x" or "0X", decimal otherwise; `fallback` for a missing file, section or
    // key, or a value that is not an integer. Section and key names ignore case.
    int readInteger(const QString &section, const QString &key, int fallback) const;

    // Writes the value in decimal. Throws base::Error ("Unable to write to <path>") when
    // the file cannot be written; the old file then stays as it was.
    void writeInteger(const QString &section, const QString &key, int value);

    // The integer rule on its own, for a value as read from a file.
    static bool parseInteger(const QString &text, int *value);

private:
    QString path_;
};

}  // namespace forms
