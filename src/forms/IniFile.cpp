#include "IniFile.h"

#include "base/Error.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace forms {

namespace {

QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool isSection(const QString &line, QString *name)
{
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return false;
    *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

// Splits "key=value"; false for lines that are not key lines (comments, blanks).
bool isKey(const QString &line, QString *key, QString *value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
        return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    *key = t.left(eq).trimmed();
    *value = t.mid(eq + 1).trimmed();
    return true;
}

}  // namespace

bool IniFile::parseInteger(const QString &text, int *value)
{
    bool ok = false;
    int v = 0;
    if (text.size() > 2 && (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X")))) {
        const qlonglong wide = text.mid(2).toLongLong(&ok, 16);
        // Eight hexadecimal digits cover the whole 32-bit range, as written by others.
        ok = ok && text.size() <= 10 && !text.mid(2).startsWith(QLatin1Char('-')) &&
             !text.mid(2).startsWith(QLatin1Char('+'));
        v = int(static_cast<unsigned int>(wide));
    } else {
        v = text.toInt(&ok, 10);
    }
    if (ok)
        *value = v;
    return ok;
}

int IniFile::readInteger(const QString &section, const QString &key, int fallback) const
{
    QString current, name, k, v;
    bool inSection = false;
    for (const QString &line : readLines(path_)) {
        if (isSection(line, &name)) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inSection && isKey(line, &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0) {
            int value = fallback;
            return parseInteger(v, &value) ? value : fallback;
        }
    }
    return fallback;
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    QStringList lines = readLines(path_);
    const QString entry = key + QLatin1Char('=') + QString::number(value);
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
            if (!lines[i].trimmed().isEmpty())
                lastInSection = i;
            if (keyLine < 0 && isKey(lines[i], &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0)
                keyLine = i;
        }
    }
    if (keyLine >= 0)
        lines[keyLine] = entry;
    else if (sectionLine >= 0)
        lines.insert(lastInSection + 1, entry);
    else
        lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;

    QSaveFile file(path_);
    const QByteArray data = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw base::Error(QStringLiteral("Unable to write to %1").arg(path_));
}

}  // namespace forms
