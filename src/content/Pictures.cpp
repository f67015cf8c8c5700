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

// The picture NAME.jpg or NAME.png in a folder of the resources; a null image when the
// folder has neither. A JPEG is decoded into `format` (DecodeJpeg).
QImage loadFrom(const QString &folder, const QString &name, QImage::Format format = QImage::Format_RGB32)
{
    const QByteArray jpg = resourceBytes(TraditionalVariant(folder + name + QStringLiteral(".jpg")));
    if (!jpg.isNull())
        return DecodeJpeg(jpg, format);
    QImage png;
    const QByteArray file = resourceBytes(TraditionalVariant(folder + name + QStringLiteral(".png")));
    if (!file.isNull()) {
        try {
            png = DecodePng(file);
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

// A drawing's file: NAME.jpg or NAME.png in a folder of the resources (its traditional
// variant where the display has one); empty when the folder has neither.
QString drawingFile(const QString &folder, const QString &name)
{
    for (const QLatin1String extension : {QLatin1String(".jpg"), QLatin1String(".png")}) {
        const QString path = TraditionalVariant(folder + name + extension);
        if (QFile::exists(path))
            return path;
    }
    return QString();
}

// An icon's drawing, when the icon first shows it.
QImage readDrawing(const QString &path)
{
    const QByteArray bytes = resourceBytes(path);
    if (bytes.isNull())
        return QImage();
    return path.endsWith(QLatin1String(".jpg")) ? DecodeJpeg(bytes, QImage::Format_RGB32) : DecodePng(bytes);
}

// The picture and its larger drawings, its own size first, each known by its size alone;
// empty, with a warning, when there is no such picture.
QList<LazyDrawing> drawings(const QString &name)
{
    QList<LazyDrawing> all;
    for (const QString &folder : {kPictures, kPictures2x, kPictures3x}) {
        const QString path = drawingFile(folder, name);
        if (path.isEmpty()) {
            if (folder == kPictures) {
                LoadPicture(name);  // says that it is missing
                return all;
            }
            continue;
        }
        const QByteArray bytes = resourceBytes(path);
        all << LazyDrawing{path.endsWith(QLatin1String(".jpg")) ? JpegSize(bytes) : PngSize(bytes), path};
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

QSize PictureSize(const QString &name)
{
    const QByteArray jpg = resourceBytes(TraditionalVariant(kPictures + name + QStringLiteral(".jpg")));
    if (!jpg.isNull())
        return JpegSize(jpg);
    return PngSize(resourceBytes(TraditionalVariant(kPictures + name + QStringLiteral(".png"))));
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
