#include "Illustrations.h"

#include "Jpeg.h"
#include "text/GbText.h"

#include <QDir>
#include <QFile>

namespace content {

namespace {
const QString kFolder = QStringLiteral(":/illustrations/");

bool isStoreName(const std::string &name)
{
    if (name.empty() || name.size() > 32)
        return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}
}  // namespace

bool LoadIllustration(QImage &bitmap, const GbText &name)
{
    // Names are letters, digits and underscores; anything else is simply not in the store.
    if (!isStoreName(name.bytes()))
        return false;
    QFile file(kFolder + QString::fromLatin1(name.bytes()).toUpper() + QStringLiteral(".jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    file.close();
    bitmap = DecodeJpeg(data);
    return true;
}

QStringList IllustrationNames()
{
    QStringList names;
    for (const QString &f : QDir(kFolder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        names << f.chopped(4);
    return names;
}

}  // namespace content
