#include "Pictures.h"

#include "Jpeg.h"
#include "Png.h"
#include "base/Error.h"

#include <QFile>
#include <QPixmap>

namespace content {

namespace {

QString picturePath(const QString &name, const char *extension)
{
    return QStringLiteral(":/pictures/") + name + QLatin1String(extension);
}

}  // namespace

bool HasPicture(const QString &name)
{
    return QFile::exists(picturePath(name, ".jpg")) || QFile::exists(picturePath(name, ".png"));
}

QImage LoadPicture(const QString &name)
{
    QFile jpg(picturePath(name, ".jpg"));
    if (jpg.open(QIODevice::ReadOnly))
        return DecodeJpeg(jpg.readAll());
    QImage png;
    QFile file(picturePath(name, ".png"));
    if (file.open(QIODevice::ReadOnly)) {
        try {
            png = DecodePng(file.readAll());
        } catch (const base::Error &) {
            // Shown empty, as a missing one is.
        }
    }
    if (png.isNull())
        qWarning("Qovari: the built-in picture \"%s\" is missing", qUtf8Printable(name));
    return png;
}

QIcon LoadIcon(const QString &name)
{
    const QImage image = LoadPicture(name);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QIcon LoadGlyph(const QString &name)
{
    QIcon icon;
    const QImage normal = LoadPicture(name);
    if (!normal.isNull())
        icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
    const QString disabled = name + QStringLiteral("_disabled");
    if (HasPicture(disabled))
        icon.addPixmap(QPixmap::fromImage(LoadPicture(disabled)), QIcon::Disabled);
    return icon;
}

}  // namespace content
