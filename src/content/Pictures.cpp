#include "Pictures.h"

#include "Jpeg.h"

#include <QFile>
#include <QPixmap>

namespace content {

QImage LoadPicture(const QString &name)
{
    const QString base = QStringLiteral(":/pictures/") + name;
    QFile jpg(base + QStringLiteral(".jpg"));
    if (jpg.open(QIODevice::ReadOnly))
        return DecodeJpeg(jpg.readAll());
    QImage png;
    if (QFile::exists(base + QStringLiteral(".png")))
        png.load(base + QStringLiteral(".png"), "PNG");
    return png;
}

QIcon LoadIcon(const QString &name)
{
    const QImage image = LoadPicture(name);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

}  // namespace content
