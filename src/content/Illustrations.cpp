#include "Illustrations.h"

#include "Jpeg.h"
#include "Pictures.h"
#include "text/GbText.h"

#include <QDir>
#include <QFile>

namespace content {

namespace {
const QString kFolder = QStringLiteral(":/illustrations/");
const QString kFolder2x = QStringLiteral(":/illustrations@2x/");

bool isStoreName(const std::string &name)
{
    if (name.empty() || name.size() > 32)
        return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// Decodes NAME.jpg of a folder into `bitmap`; false when the folder has no such picture.
bool loadFrom(const QString &folder, QImage &bitmap, const text::GbText &name)
{
    // Names are letters, digits and underscores; anything else is simply not in the store.
    if (!isStoreName(name.bytes()))
        return false;
    const QString fileName = QString::fromLatin1(name.bytes()).toUpper() + QStringLiteral(".jpg");
    // A traditional display takes the drawing lettered in traditional characters, where the
    // illustration has one.
    QFile file(TraditionalVariant(folder + fileName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    file.close();
    bitmap = DecodeJpeg(data);
    return true;
}
}  // namespace

bool LoadIllustration(QImage &bitmap, const text::GbText &name)
{
    return loadFrom(kFolder, bitmap, name);
}

bool LoadIllustration2x(QImage &bitmap, const text::GbText &name)
{
    QImage sharp;
    if (!loadFrom(kFolder2x, sharp, name))
        return false;
    sharp.setDevicePixelRatio(2);
    bitmap = sharp;
    return true;
}

}  // namespace content
