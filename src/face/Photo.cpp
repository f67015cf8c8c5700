#include "Photo.h"

#include <QFile>
#include <QFileInfo>
#include <QTransform>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace face {

namespace {

// A photo may be large, but a header that declares more than this is refused rather than
// read for minutes.
constexpr quint64 kMaxPixels = 1'000'000'000;
// libjpeg's working memory: enough for a baseline photo of any size read row by row; a
// progressive one that needs more is refused with libjpeg's message instead of exhausting
// the machine's memory.
constexpr long kJpegMemory = 512L * 1024 * 1024;

[[noreturn]] void refuse(PhotoError::Kind kind, const QString &path, const QString &why = {})
{
    QString text;
    switch (kind) {
    case PhotoError::Kind::Unreadable:
        text = QStringLiteral("无法读取文件：%1").arg(path);
        break;
    case PhotoError::Kind::NotImage:
        text = QStringLiteral("不是可读的照片（只读 JPEG 和 PNG 图片）：%1").arg(path);
        break;
    case PhotoError::Kind::Damaged:
        text = QStringLiteral("照片文件不完整或已损坏：%1").arg(path);
        break;
    }
    if (!why.isEmpty())
        text += QStringLiteral("（%1）").arg(why);
    throw PhotoError(kind, text);
}

// Takes the photo's rows in order (RGB, 3 bytes a pixel) and averages them into a copy of the
// given size, no larger than the photo, in colour and in grey. Grey is taken pixel by pixel
// before averaging, so that a grey photo and its colour original give the same grey copy.
class Shrinker {
public:
    void start(int inW, int inH, int outW, int outH)
    {
        inW_ = inW;
        inH_ = inH;
        colour_ = QImage(outW, outH, QImage::Format_RGB32);
        grey_ = QImage(outW, outH, QImage::Format_Grayscale8);
        column_.resize(size_t(inW));
        perColumn_.assign(size_t(outW), 0);
        for (int x = 0; x < inW; ++x) {
            column_[size_t(x)] = int(qint64(x) * outW / inW);
            ++perColumn_[size_t(column_[size_t(x)])];
        }
        sums_.assign(size_t(outW) * 4, 0);
    }
    bool ok() const { return !colour_.isNull() && !grey_.isNull(); }

    void addRow(const uchar *rgb)
    {
        const int outRow = int(qint64(y_) * colour_.height() / inH_);
        if (outRow != row_)
            flush();
        row_ = outRow;
        for (int x = 0; x < inW_; ++x, rgb += 3) {
            quint64 *s = &sums_[size_t(column_[size_t(x)]) * 4];
            s[0] += rgb[0];
            s[1] += rgb[1];
            s[2] += rgb[2];
            s[3] += uint(greyOf(rgb[0], rgb[1], rgb[2]));
        }
        ++rows_;
        ++y_;
        if (y_ == inH_)
            flush();
    }

    QImage colour() const { return colour_; }
    QImage grey() const { return grey_; }

private:
    void flush()
    {
        if (rows_ == 0 || row_ < 0)
            return;
        auto *c = reinterpret_cast<QRgb *>(colour_.scanLine(row_));
        uchar *g = grey_.scanLine(row_);
        for (int x = 0; x < colour_.width(); ++x) {
            const quint64 n = quint64(perColumn_[size_t(x)]) * quint64(rows_);
            quint64 *s = &sums_[size_t(x) * 4];
            if (n == 0) {
                c[x] = qRgb(0, 0, 0);
                g[x] = 0;
            } else {
                c[x] = qRgb(int((s[0] + n / 2) / n), int((s[1] + n / 2) / n), int((s[2] + n / 2) / n));
                g[x] = uchar((s[3] + n / 2) / n);
            }
            s[0] = s[1] = s[2] = s[3] = 0;
        }
        rows_ = 0;
    }

    int inW_ = 0, inH_ = 0, y_ = 0, row_ = -1, rows_ = 0;
    QImage colour_, grey_;
    std::vector<int> column_, perColumn_;
    std::vector<quint64> sums_;
};

// The copy's size for a photo of w × h: the longer side brought down to kMaxWorkSide when it
// is longer; a shorter photo is read at its own size (and scaled up afterwards).
QSize shrunkSize(int w, int h)
{
    const int longer = std::max(w, h);
    if (longer <= kMaxWorkSide)
        return {w, h};
    const double s = double(kMaxWorkSide) / longer;
    return {std::max(1, int(w * s + 0.5)), std::max(1, int(h * s + 0.5))};
}

// ---- JPEG

struct JpegErrors {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jpegError(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<JpegErrors *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// A warning (corrupt data, premature end) means a damaged photo: refused, not half read.
void jpegMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        jpegError(cinfo);
}

enum class Outcome { Read, Damaged, TooLarge, OutOfMemory };

// Runs libjpeg under setjmp; only plain data lives in this frame, so the long jump skips no
// destructor. The shrinker, the EXIF block and the size belong to the caller.
Outcome readJpeg(const uchar *bytes, unsigned long size, Shrinker *sink, QByteArray *exif, QSize *full, char *message)
{
    jpeg_decompress_struct cinfo;
    JpegErrors err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = jpegError;
    err.pub.emit_message = jpegMessage;
    err.message[0] = '\0';
    unsigned char *row = nullptr;
    if (setjmp(err.jump)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
        jpeg_destroy_decompress(&cinfo);
        std::free(row);
        return Outcome::Damaged;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kJpegMemory;
    jpeg_mem_src(&cinfo, bytes, size);
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xffff);
    jpeg_read_header(&cinfo, TRUE);
    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next)
        if (m->marker == JPEG_APP0 + 1 && m->data_length > 6 && std::memcmp(m->data, "Exif\0\0", 6) == 0) {
            *exif = QByteArray(reinterpret_cast<const char *>(m->data), int(m->data_length));
            break;
        }
    const unsigned w = cinfo.image_width, h = cinfo.image_height;
    if (w == 0 || h == 0 || quint64(w) * h > kMaxPixels) {
        jpeg_destroy_decompress(&cinfo);
        return Outcome::TooLarge;
    }
    *full = QSize(int(w), int(h));
    // libjpeg scales by 1/2, 1/4 or 1/8 while decoding; the largest step that still leaves
    // at least the copy's size saves most of the work on a large photo.
    const QSize target = shrunkSize(int(w), int(h));
    int denom = 1;
    while (denom < 8 && (w + unsigned(denom) * 2 - 1) / unsigned(denom * 2) >= unsigned(target.width()) &&
           (h + unsigned(denom) * 2 - 1) / unsigned(denom * 2) >= unsigned(target.height()))
        denom *= 2;
    cinfo.scale_num = 1;
    cinfo.scale_denom = unsigned(denom);
    cinfo.out_color_space = JCS_RGB;
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) {
        std::snprintf(message, JMSG_LENGTH_MAX, "CMYK");
        jpeg_destroy_decompress(&cinfo);
        return Outcome::Damaged;
    }
    jpeg_start_decompress(&cinfo);
    const int ow = int(cinfo.output_width), oh = int(cinfo.output_height);
    sink->start(ow, oh, std::min(ow, target.width()), std::min(oh, target.height()));
    row = static_cast<unsigned char *>(std::malloc(size_t(ow) * 3));
    if (!sink->ok() || !row) {
        jpeg_destroy_decompress(&cinfo);
        std::free(row);
        return Outcome::OutOfMemory;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW rows[1] = {row};
        jpeg_read_scanlines(&cinfo, rows, 1);
        sink->addRow(row);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::free(row);
    return Outcome::Read;
}

// ---- PNG

struct PngSource {
    const uchar *bytes;
    size_t size, at;
};

void pngRead(png_structp png, png_bytep out, png_size_t n)
{
    auto *src = static_cast<PngSource *>(png_get_io_ptr(png));
    if (src->size - src->at < n)
        png_error(png, "premature end of data");
    std::memcpy(out, src->bytes + src->at, n);
    src->at += n;
}

struct PngErrors {
    std::jmp_buf jump;
    char message[200];
};

[[noreturn]] void pngError(png_structp png, png_const_charp text)
{
    auto *err = static_cast<PngErrors *>(png_get_error_ptr(png));
    std::snprintf(err->message, sizeof err->message, "%s", text);
    std::longjmp(err->jump, 1);
}

void pngWarning(png_structp, png_const_charp)
{}

// Interlaced photos are read whole before they are averaged, up to this many pixels.
constexpr quint64 kMaxInterlacedPixels = 64ull * 1024 * 1024;

Outcome readPng(const uchar *bytes, size_t size, Shrinker *sink, QByteArray *exif, QSize *full, char *message)
{
    PngSource src{bytes, size, 0};
    PngErrors err;
    err.message[0] = '\0';
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &err, pngError, pngWarning);
    if (!png)
        return Outcome::OutOfMemory;
    png_infop info = png_create_info_struct(png);
    unsigned char *buffer = nullptr;
    unsigned char **rows = nullptr;
    if (setjmp(err.jump)) {
        std::snprintf(message, 200, "%s", err.message);
        png_destroy_read_struct(&png, &info, nullptr);
        std::free(buffer);
        std::free(rows);
        return Outcome::Damaged;
    }
    if (!info)
        png_error(png, "out of memory");
    png_set_read_fn(png, &src, pngRead);
    png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (w == 0 || h == 0 || quint64(w) * h > kMaxPixels) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Outcome::TooLarge;
    }
    *full = QSize(int(w), int(h));
#ifdef PNG_eXIf_SUPPORTED
    png_uint_32 exifSize = 0;
    png_bytep exifData = nullptr;
    if (png_get_eXIf_1(png, info, &exifSize, &exifData) && exifData)
        *exif = QByteArray(reinterpret_cast<const char *>(exifData), int(exifSize));
#endif
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(w) * 3)
        png_error(png, "unexpected pixel layout");
    const QSize target = shrunkSize(int(w), int(h));
    sink->start(int(w), int(h), target.width(), target.height());
    if (!sink->ok()) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Outcome::OutOfMemory;
    }
    if (passes == 1) {
        buffer = static_cast<unsigned char *>(std::malloc(size_t(w) * 3));
        if (!buffer)
            png_error(png, "out of memory");
        for (png_uint_32 y = 0; y < h; ++y) {
            png_read_row(png, buffer, nullptr);
            sink->addRow(buffer);
        }
    } else {
        if (quint64(w) * h > kMaxInterlacedPixels)
            png_error(png, "interlaced photo too large");
        buffer = static_cast<unsigned char *>(std::malloc(size_t(w) * 3 * h));
        rows = static_cast<unsigned char **>(std::malloc(sizeof(unsigned char *) * h));
        if (!buffer || !rows)
            png_error(png, "out of memory");
        for (png_uint_32 y = 0; y < h; ++y)
            rows[y] = buffer + size_t(y) * w * 3;
        png_read_image(png, rows);
        for (png_uint_32 y = 0; y < h; ++y)
            sink->addRow(rows[y]);
    }
    // The end of the file too: a photo cut off after its pixels is still refused.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::free(buffer);
    std::free(rows);
    return Outcome::Read;
}

quint32 tiffNumber(const uchar *p, int bytes, bool bigEndian)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= quint32(p[bigEndian ? i : bytes - 1 - i]) << (8 * (bytes - 1 - i));
    return v;
}

// Turns the copy upright by the EXIF orientation.
QImage upright(const QImage &image, int orientation)
{
    switch (orientation) {
    case 2:
        return image.mirrored(true, false);
    case 3:
        return image.mirrored(true, true);
    case 4:
        return image.mirrored(false, true);
    case 5:
        return image.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6:
        return image.transformed(QTransform().rotate(90));
    case 7:
        return image.transformed(QTransform().rotate(90)).mirrored(false, true);
    case 8:
        return image.transformed(QTransform().rotate(270));
    default:
        return image;
    }
}

}  // namespace

int exifOrientation(const QByteArray &exifBlock)
{
    QByteArray tiff = exifBlock;
    if (tiff.startsWith(QByteArray("Exif\0\0", 6)))
        tiff = tiff.mid(6);
    const auto *d = reinterpret_cast<const uchar *>(tiff.constData());
    const qint64 n = tiff.size();
    if (n < 8)
        return 1;
    bool big;
    if (d[0] == 'I' && d[1] == 'I')
        big = false;
    else if (d[0] == 'M' && d[1] == 'M')
        big = true;
    else
        return 1;
    const quint32 ifd = tiffNumber(d + 4, 4, big);
    if (ifd > n - 2)
        return 1;
    const quint32 entries = tiffNumber(d + ifd, 2, big);
    for (quint32 i = 0; i < entries; ++i) {
        const qint64 at = qint64(ifd) + 2 + qint64(i) * 12;
        if (at + 12 > n)
            break;
        if (tiffNumber(d + at, 2, big) == 0x0112 && tiffNumber(d + at + 2, 2, big) == 3) {
            const int v = int(tiffNumber(d + at + 8, 2, big));
            return v >= 1 && v <= 8 ? v : 1;
        }
    }
    return 1;
}

Photo loadPhoto(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        refuse(PhotoError::Kind::Unreadable, path);
    // The file is mapped, not read: a photo of hundreds of megabytes costs no copy.
    const qint64 size = file.size();
    const uchar *bytes = size > 0 ? file.map(0, size) : nullptr;
    QByteArray readBytes;
    if (!bytes && size > 0) {
        readBytes = file.readAll();
        bytes = reinterpret_cast<const uchar *>(readBytes.constData());
    }
    if (!bytes || size < 8)
        refuse(PhotoError::Kind::NotImage, path);

    Shrinker sink;
    QByteArray exif;
    QSize full;
    char message[JMSG_LENGTH_MAX > 200 ? JMSG_LENGTH_MAX : 200] = {};
    Outcome outcome;
    if (bytes[0] == 0xff && bytes[1] == 0xd8)
        outcome = readJpeg(bytes, static_cast<unsigned long>(size), &sink, &exif, &full, message);
    else if (std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) == 0)
        outcome = readPng(bytes, size_t(size), &sink, &exif, &full, message);
    else
        refuse(PhotoError::Kind::NotImage, path);
    switch (outcome) {
    case Outcome::Read:
        break;
    case Outcome::Damaged:
        refuse(PhotoError::Kind::Damaged, path, QString::fromLocal8Bit(message));
    case Outcome::TooLarge:
        refuse(PhotoError::Kind::Damaged, path, QStringLiteral("图片尺寸超出范围"));
    case Outcome::OutOfMemory:
        refuse(PhotoError::Kind::Damaged, path, QStringLiteral("内存不足"));
    }

    Photo photo;
    photo.path = path;
    const int orientation = exifOrientation(exif);
    photo.colour = upright(sink.colour(), orientation);
    photo.grey = upright(sink.grey(), orientation);
    const bool turned = orientation >= 5;
    photo.size = turned ? full.transposed() : full;
    // A small photo is scaled up, so that a face of a few dozen pixels is still found.
    const int longer = std::max(photo.colour.width(), photo.colour.height());
    if (longer < kMinWorkSide) {
        const double s = double(kMinWorkSide) / longer;
        const QSize up(int(photo.colour.width() * s + 0.5), int(photo.colour.height() * s + 0.5));
        photo.colour = photo.colour.scaled(up, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        photo.grey = photo.grey.scaled(up, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    photo.scale = double(photo.colour.width()) / photo.size.width();
    return photo;
}

}  // namespace face
