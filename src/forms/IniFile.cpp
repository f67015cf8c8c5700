#include "IniFile.h"

#include "base/Error.h"
#include "base/AtomicFile.h"

namespace forms {

namespace {

// The lines of a file, each without its "\n" but with a "\r" it may have; the file's last
// line feed ends the last line rather than starting an empty one.
QByteArrayList splitLines(const QByteArray &data)
{
    QByteArrayList lines = data.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString decoded(const QByteArray &line)
{
    QString text = QString::fromUtf8(line);
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

bool isSection(const QByteArray &line, QString *name)
{
    const QString t = decoded(line).trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return false;
    *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

// Splits "key=value"; false for lines that are not key lines (comments, blanks).
bool isKey(const QByteArray &line, QString *key, QString *value)
{
    const QString t = decoded(line).trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
        return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    *key = t.left(eq).trimmed();
    *value = t.mid(eq + 1).trimmed();
    return true;
}

// Sets one key in the lines: replaces its first line in the section, or adds it after the
// section's last line, or adds the section at the end.
void setKey(QByteArrayList &lines, const QString &section, const QString &key, const QByteArray &entry, const QByteArray &lineEnd)
{
    QString name, k, v;
    qsizetype sectionLine = -1, lastInSection = -1, keyLine = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isSection(lines[i], &name)) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            if (inSection && sectionLine < 0) {
                sectionLine = i;
                lastInSection = i;
            }
            continue;
        }
        if (inSection) {
            if (!decoded(lines[i]).trimmed().isEmpty())
                lastInSection = i;
            if (keyLine < 0 && isKey(lines[i], &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0)
                keyLine = i;
        }
    }
    if (keyLine >= 0) {
        lines[keyLine] = entry + (lines[keyLine].endsWith('\r') ? "\r" : "");
    } else if (sectionLine >= 0) {
        lines.insert(lastInSection + 1, entry + lineEnd);
    } else {
        lines << '[' + section.toUtf8() + ']' + lineEnd << entry + lineEnd;
    }
}

}  // namespace

bool IniFile::parseInteger(const QString &text, int *value)
{
    bool ok = false;
    int v = 0;
    if (text.size() > 2 && (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X")))) {
        const qlonglong wide = text.mid(2).toLongLong(&ok, 16);
        // Eight hexadecimal digits cover the whole 32-bit range, as written by others.
        ok = ok && text.size() <= 10 && !text.mid(2).startsWith(QLatin1Char('-')) && !text.mid(2).startsWith(QLatin1Char('+'));
        v = int(static_cast<unsigned int>(wide));
    } else {
        v = text.toInt(&ok, 10);
    }
    if (ok)
        *value = v;
    return ok;
}

void IniFile::refresh() const
{
    if (loaded_ && base::StampOf(path_) == stamp_)
        return;
    base::SmallFile file = base::ReadSmallFile(path_, MaxFileSize);
    loaded_ = true;
    status_ = file.status;
    stamp_ = file.stamp;
    lines_ = status_ == base::SmallFile::Status::Read ? splitLines(file.data) : QByteArrayList();
}

std::optional<QString> IniFile::readValue(const QString &section, const QString &key) const
{
    refresh();
    QString name, k, v;
    bool inSection = false;
    for (const QByteArray &line : std::as_const(lines_)) {
        if (isSection(line, &name)) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inSection && isKey(line, &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0)
            return v;
    }
    return std::nullopt;
}

int IniFile::readInteger(const QString &section, const QString &key, int fallback) const
{
    const std::optional<QString> text = readValue(section, key);
    int value = fallback;
    return text && parseInteger(*text, &value) ? value : fallback;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &fallback) const
{
    return readValue(section, key).value_or(fallback);
}

void IniFile::writeIntegers(const QString &section, const QList<std::pair<QString, int>> &values)
{
    QList<std::pair<QString, QByteArray>> entries;
    for (const auto &[key, value] : values)
        entries.append({key, QByteArray::number(value)});
    writeEntries(section, entries);
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // One line: a line break in the value would start a line of its own.
    QString line = value;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    writeEntries(section, {{key, line.trimmed().toUtf8()}});
}

void IniFile::writeEntries(const QString &section, const QList<std::pair<QString, QByteArray>> &values)
{
    const base::Error cannot(QStringLiteral("Unable to write to %1").arg(path_));
    refresh();
    // A file that is not read is not written over either: it may be anything.
    if (status_ == base::SmallFile::Status::Refused)
        throw cannot;

    QByteArrayList lines = lines_;
    // New lines take the line end of the file's first line.
    const QByteArray lineEnd = !lines.isEmpty() && lines.first().endsWith('\r') ? "\r" : "";
    for (const auto &[key, value] : values)
        setKey(lines, section, key, key.toUtf8() + '=' + value, lineEnd);
    const QByteArray data = lines.join('\n') + '\n';
    // Nor is a file written that would be too large to be read back.
    if (data.size() > MaxFileSize || !base::WriteFileAtomically(path_, data, base::Links::Refuse))
        throw cannot;
    lines_ = std::move(lines);
    status_ = base::SmallFile::Status::Read;
    stamp_ = base::StampOf(path_);
}

}  // namespace forms
