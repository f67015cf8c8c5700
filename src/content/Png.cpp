#include "Png.h"

#include "base/Error.h"

#include <QBuffer>
#include <QImageReader>

#include <png.h>

namespace content {

namespace {

// As for JPEG: the program's own pictures are far smaller, and a damaged header must not
// make it allocate gigabytes.
constexpr png_uint_32 kMaxSide = 8192;

[[noreturn]] void fail(png_image &image, const char *why)
{
    const QString message = QString::fromLocal8Bit(why);
    png_image_free(&image);
    throw base::Error(QStringLiteral("PNG图像错误：%1").arg(message));
}

// Qt's reader, for the kinds of PNG not read here. Told the format, it does not load every
// image format plugin to ask which one reads the data.
QImage decodeWithQt(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        throw base::Error(QStringLiteral("PNG图像错误：%1").arg(reader.errorString()));
    return image;
}

}  // namespace

QImage DecodePng(const QByteArray &data)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.constData(), size_t(data.size())))
        fail(image, data.isEmpty() ? "empty data" : image.message);
    const bool colour = image.format & PNG_FORMAT_FLAG_COLOR;
    const bool eightBit = !(image.format & (PNG_FORMAT_FLAG_LINEAR | PNG_FORMAT_FLAG_COLORMAP));
    if (!colour || !eightBit) {
        png_image_free(&image);
        return decodeWithQt(data);
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide)
        fail(image, "picture size out of range");

    // Both formats hold 0xAARRGGBB in native byte order; an opaque picture gets 0xff.
    const bool alpha = image.format & PNG_FORMAT_FLAG_ALPHA;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    image.format = PNG_FORMAT_BGRA;
#else
    image.format = PNG_FORMAT_ARGB;
#endif
    QImage out(int(image.width), int(image.height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (out.isNull())
        fail(image, "out of memory");
    if (!png_image_finish_read(&image, nullptr, out.bits(), png_int_32(out.bytesPerLine()), nullptr))
        fail(image, image.message);
    return out;
}

}  // namespace content
