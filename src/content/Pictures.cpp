#include "Pictures.h"

#include "GlyphIcon.h"
#include "Jpeg.h"
#include "Png.h"
#include "base/Error.h"
#include "text/Script.h"

#include <QFile>
#include <QPixmap>

namespace content {

namespace {

const QString kPictures = QStringLiteral(":/pictures/");
const QString kPictures2x = QStringLiteral(":/pictures@2x/");
const QString kPictures3x = QStringLiteral(":/pictures@3x/");

// The picture NAME.jpg or NAME.png in a folder of the resources; a null image when the
// folder has neither.
QImage loadFrom(const QString &folder, const QString &name)
{
    QFile jpg(TraditionalVariant(folder + name + QStringLiteral(".jpg")));
    if (jpg.open(QIODevice::ReadOnly))
        return DecodeJpeg(jpg.readAll());
    QImage png;
    QFile file(TraditionalVariant(folder + name + QStringLiteral(".png")));
    if (file.open(QIODevice::ReadOnly)) {
        try {
            png = DecodePng(file.readAll());
        } catch (const base::Error &) {
            // Shown empty, as a missing one is.
        }
    }
    return png;
}

bool existsIn(const QString &folder, const QString &name)
{
    return QFile::exists(folder + name + QStringLiteral(".jpg")) || QFile::exists(folder + name + QStringLiteral(".png"));
}

// The picture and its larger drawings, its own size first.
QList<QImage> drawings(const QImage &normal, const QString &name)
{
    QList<QImage> all{normal};
    for (const QString &folder : {kPictures2x, kPictures3x}) {
        const QImage larger = loadFrom(folder, name);
        if (!larger.isNull())
            all << larger;
    }
    return all;
}

}  // namespace

QString TraditionalVariant(const QString &path)
{
    if (!text::isTraditional(text::script()) || !path.startsWith(QLatin1String(":/")))
        return path;
    const QString variant = QStringLiteral(":/hant/") + path.mid(2);
    return QFile::exists(variant) ? variant : path;
}

bool HasPicture(const QString &name)
{
    return existsIn(kPictures, name);
}

QImage LoadPicture(const QString &name)
{
    const QImage picture = loadFrom(kPictures, name);
    if (picture.isNull())
        qWarning("Qovari: the built-in picture \"%s\" is missing", qUtf8Printable(name));
    return picture;
}

QImage LoadPicture2x(const QString &name)
{
    QImage picture = loadFrom(kPictures2x, name);
    picture.setDevicePixelRatio(2);
    return picture;
}

QIcon LoadIcon(const QString &name)
{
    return LoadIcon(QStringList{name});
}

QIcon LoadIcon(const QStringList &names)
{
    QIcon icon;
    for (const QString &name : names) {
        const QImage image = LoadPicture(name);
        if (!image.isNull())
            for (const QImage &drawing : drawings(image, name))
                icon.addPixmap(QPixmap::fromImage(drawing));
    }
    return icon;
}

QIcon LoadGlyph(const QString &name)
{
    const QImage normal = LoadPicture(name);
    if (normal.isNull())
        return QIcon();
    const QString disabled = name + QStringLiteral("_disabled");
    return GlyphIcon(drawings(normal, name),
                     HasPicture(disabled) ? drawings(LoadPicture(disabled), disabled) : QList<QImage>());
}

}  // namespace content
