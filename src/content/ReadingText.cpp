#include "ReadingText.h"

#include <QFile>

#include <map>

namespace content {

namespace {

// The table as built into the program: resources/readings.txt, UTF-8, "ID<TAB>text" a line.
// It is read once, like a string table resource, and never changes.
const std::map<int, std::string> &table()
{
    static const std::map<int, std::string> texts = [] {
        std::map<int, std::string> t;
        QFile file(QStringLiteral(":/readings.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return t;
        const QByteArray all = file.readAll();
        for (const QByteArray &line : all.split('\n')) {
            const qsizetype tab = line.indexOf('\t');
            if (tab <= 0)
                continue;
            bool ok = false;
            const int id = line.left(tab).toInt(&ok);
            if (ok)
                t[id] = line.mid(tab + 1).toStdString();
        }
        return t;
    }();
    return texts;
}

}  // namespace

text::GbText ReadingText(int id)
{
    const auto &t = table();
    const auto it = t.find(id);
    if (it == t.end() || it->second.empty())
        return {};
    return text::GbText::fromUtf8(it->second);
}

}  // namespace content
