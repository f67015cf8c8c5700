#include "Png.h"

#include "base/Error.h"

#include <QBuffer>
#include <QImageReader>

#include <png.h>

#include <cstring>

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

// Whether every chunk lies wholly within the data. libpng allocates what a chunk's header
// declares before it finds the data cut short: a PNG of a few hundred bytes that declares
// two gigabytes of text takes seconds and gigabytes to refuse, in Qt's reader too. Data
// that does not begin like a PNG is left to libpng to refuse.
bool chunksWithinData(const QByteArray &data)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (data.size() < 8 || std::memcmp(data.constData(), signature, 8) != 0)
        return true;
    qsizetype at = 8;
    while (at + 8 <= data.size()) {
        const auto *p = reinterpret_cast<const uchar *>(data.constData() + at);
        const quint64 length = quint64(p[0]) << 24 | quint64(p[1]) << 16 | quint64(p[2]) << 8 | p[3];
        // The chunk's length and type (8 bytes), its data, and its CRC (4 bytes).
        if (length + 12 > quint64(data.size() - at))
            return false;
        if (std::memcmp(p + 4, "IEND", 4) == 0)
            return true;
        at += qsizetype(length) + 12;
    }
    return true;
}

// A palette PNG as Format_Indexed8 with its colours, as Qt's reader gives it: a quarter
// of the memory of the same picture in 32 bits.
QImage decodePalette(png_image &image)
{
    const bool alpha = image.format & PNG_FORMAT_FLAG_ALPHA;
    image.format = alpha ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGB_COLORMAP;
    const int channels = alpha ? 4 : 3;
    uchar colours[256 * 4];
    QImage out(int(image.width), int(image.height), QImage::Format_Indexed8);
    if (out.isNull())
        fail(image, "out of memory");
    if (!png_image_finish_read(&image, nullptr, out.bits(), png_int_32(out.bytesPerLine()), colours))
        fail(image, image.message);
    QList<QRgb> table;
    for (png_uint_32 i = 0; i < image.colormap_entries && i < 256; ++i) {
        const uchar *c = colours + i * channels;
        table << qRgba(c[0], c[1], c[2], alpha ? c[3] : 255);
    }
    out.setColorTable(table);
    return out;
}

}  // namespace

QImage DecodePng(const QByteArray &data)
{
    if (!chunksWithinData(data))
        throw base::Error(QStringLiteral("PNG图像错误：数据不完整"));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.constData(), size_t(data.size())))
        fail(image, data.isEmpty() ? "empty data" : image.message);
    const bool colour = image.format & PNG_FORMAT_FLAG_COLOR;
    const bool palette = image.format & PNG_FORMAT_FLAG_COLORMAP;
    const bool eightBit = !(image.format & PNG_FORMAT_FLAG_LINEAR);
    if (!colour || !eightBit) {
        png_image_free(&image);
        return decodeWithQt(data);
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide)
        fail(image, "picture size out of range");
    if (palette)
        return decodePalette(image);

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

QSize PngSize(const QByteArray &data)
{
    // The signature (8 bytes), then IHDR's length and type, then its width and height.
    if (data.size() < 24 || !data.startsWith("\x89PNG\r\n\x1a\n") || data.mid(12, 4) != "IHDR")
        return QSize();
    const auto *p = reinterpret_cast<const uchar *>(data.constData() + 16);
    const auto field = [p](int at) { return qint64(p[at]) << 24 | qint64(p[at + 1]) << 16 | qint64(p[at + 2]) << 8 | p[at + 3]; };
    const qint64 width = field(0), height = field(4);
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return QSize();
    return QSize(int(width), int(height));
}

}  // namespace content
