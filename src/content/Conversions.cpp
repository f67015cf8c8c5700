/*
 * Reads and writes the table of traditional-character conversions. escapeField and unescapeField
 * turn a text into one tab-free field and back, and a text escaped and then unescaped comes out
 * unchanged. SeedConversions reads the built-in table once and gives each row's Taiwan and Hong
 * Kong forms to text::seedConversion. WriteConversions builds the table's bytes from
 * text::knownConversions for both scripts.
 */
#include "Conversions.h"

#include "text/Script.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace content {

QString escapeField(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else
            out += c;
    }
    return out;
}

QString unescapeField(const QString &field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        // A lone backslash at a field's end is kept as it is, and a backslash before any other
        // character gives that character, so "\\" gives one backslash.
        if (c != QLatin1Char('\\') || i + 1 == field.size()) {
            out += c;
            continue;
        }
        const QChar next = field.at(++i);
        out += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next == QLatin1Char('t') ? QChar(QLatin1Char('\t')) : next;
    }
    return out;
}

void SeedConversions()
{
    static bool seeded = false;
    // std::exchange sets the flag and returns its old value, so only the first call reads the
    // file, even when the file fails to open.
    if (std::exchange(seeded, true))
        return;
    QFile file(QStringLiteral(":/hant/conversions.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Escaped texts hold no raw tab, so a well-formed line has exactly three fields, and any
        // other line is skipped.
        if (fields.size() != 3)
            continue;
        const QString source = unescapeField(fields.at(0));
        text::seedConversion(text::Script::Taiwan, source, unescapeField(fields.at(1)));
        text::seedConversion(text::Script::HongKong, source, unescapeField(fields.at(2)));
    }
}

QByteArray WriteConversions()
{
    const QHash<QString, QString> taiwan = text::knownConversions(text::Script::Taiwan);
    const QHash<QString, QString> hongKong = text::knownConversions(text::Script::HongKong);
    QStringList sources = taiwan.keys();
    // Sorting fixes the order of the lines, which QHash's key order does not.
    std::sort(sources.begin(), sources.end());
    QByteArray out;
    for (const QString &source : sources) {
        const auto hk = hongKong.constFind(source);
        // Only sources known in both scripts are written, since each line needs both forms.
        if (hk == hongKong.constEnd())
            continue;
        out += (escapeField(source) + QLatin1Char('\t') + escapeField(taiwan.value(source)) + QLatin1Char('\t') +
                escapeField(*hk) + QLatin1Char('\n'))
                   .toUtf8();
    }
    return out;
}

}  // namespace content
