#include "Pictures.h"

#include "GlyphIcon.h"
#include "Jpeg.h"
#include "Png.h"
#include "base/Error.h"
#include "text/Script.h"

#include <QFile>
#include <QResource>

namespace content {

namespace {

const QString kPictures = QStringLiteral(":/pictures/");
const QString kPictures2x = QStringLiteral(":/pictures@2x/");
const QString kPictures3x = QStringLiteral(":/pictures@3x/");

// A built-in file's bytes, read in place where the resource holds them uncompressed (as it
// does pictures), so that decoding one does not first copy it; a null array when there is
// no such file.
QByteArray resourceBytes(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid() || !resource.data())  // none, or a folder
        return QByteArray();
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
}

// A picture's file: NAME.jpg or NAME.png in a folder of the resources (its traditional
// variant where the display has one); empty when the folder has neither.
QString pictureFile(const QString &folder, const QString &name)
{
    for (const QLatin1String extension : {QLatin1String(".jpg"), QLatin1String(".png")}) {
        const QString path = TraditionalVariant(folder + name + extension);
        if (QFile::exists(path))
            return path;
    }
    return QString();
}

bool isJpeg(const QString &path)
{
    return path.endsWith(QLatin1String(".jpg"));
}

// A picture file decoded, a JPEG into `format` (DecodeJpeg); a null image when there is no
// such file. A damaged PNG is shown empty, as a missing one is; a damaged JPEG raises
// base::Error.
QImage decodeFile(const QString &path, QImage::Format format = QImage::Format_RGB32)
{
    const QByteArray bytes = resourceBytes(path);
    if (bytes.isNull())
        return QImage();
    if (isJpeg(path))
        return DecodeJpeg(bytes, format);
    try {
        return DecodePng(bytes);
    } catch (const base::Error &) {
        return QImage();
    }
}

// An icon's drawing, when the icon first shows it.
QImage readDrawing(const QString &path)
{
    return decodeFile(path);
}

// The size a picture file's header declares; an empty size when there is no such file.
QSize fileSize(const QString &path)
{
    const QByteArray bytes = resourceBytes(path);
    if (bytes.isNull())
        return QSize();
    return isJpeg(path) ? JpegSize(bytes) : PngSize(bytes);
}

// The picture NAME.jpg or NAME.png in a folder of the resources; a null image when the
// folder has neither.
QImage loadFrom(const QString &folder, const QString &name, QImage::Format format = QImage::Format_RGB32)
{
    const QString path = pictureFile(folder, name);
    return path.isEmpty() ? QImage() : decodeFile(path, format);
}

void warnMissing(const QString &name)
{
    qWarning("Qovari: the built-in picture \"%s\" is missing", qUtf8Printable(name));
}

// The picture and its larger drawings, its own size first, each known by its size alone;
// empty, with a warning, when there is no such picture.
QList<LazyDrawing> drawings(const QString &name)
{
    QList<LazyDrawing> all;
    for (const QString &folder : {kPictures, kPictures2x, kPictures3x}) {
        const QString path = pictureFile(folder, name);
        if (!path.isEmpty()) {
            all << LazyDrawing{fileSize(path), path};
        } else if (folder == kPictures) {
            warnMissing(name);
            return all;
        }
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
    return !pictureFile(kPictures, name).isEmpty();
}

QImage LoadPicture(const QString &name)
{
    const QImage picture = loadFrom(kPictures, name);
    if (picture.isNull())
        warnMissing(name);
    return picture;
}

QImage LoadPicture2x(const QString &name)
{
    QImage picture = loadFrom(kPictures2x, name);
    picture.setDevicePixelRatio(2);
    return picture;
}

QSize PictureSize(const QString &name)
{
    return fileSize(pictureFile(kPictures, name));
}

QImage LoadPicture2x(const QString &name, QImage::Format format)
{
    QImage picture = loadFrom(kPictures2x, name, format);
    picture.setDevicePixelRatio(2);
    return picture;
}

QIcon LoadIcon(const QString &name)
{
    return LoadIcon(QStringList{name});
}

QIcon LoadIcon(const QStringList &names)
{
    QList<LazyDrawing> all;
    for (const QString &name : names)
        all << drawings(name);
    return GlyphIcon(all, {}, readDrawing);
}

QIcon LoadGlyph(const QString &name)
{
    const QString disabled = name + QStringLiteral("_disabled");
    return GlyphIcon(drawings(name), HasPicture(disabled) ? drawings(disabled) : QList<LazyDrawing>(), readDrawing);
}

}  // namespace content
