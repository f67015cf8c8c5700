#include "Jpeg.h"

#include "base/Error.h"

#include <cstdio>
#include <csetjmp>

#include <jpeglib.h>

namespace content {

namespace {

// The largest picture the decoder accepts; the program's own are far smaller, and a
// damaged header must not make it allocate gigabytes.
constexpr unsigned kMaxSide = 8192;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onError(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings (corrupt data, premature end of data) mean a damaged picture: treat them as
// errors instead of showing a half-grey picture.
void onMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        onError(cinfo);
}

// Runs libjpeg under setjmp. Only plain data lives in this frame, so the long jump back
// skips no destructor; `out` and `size` belong to the caller. With `out` null it reads the
// header alone and gives the picture's size.
bool decodeInto(const unsigned char *bytes, unsigned long size, QImage *out, QSize *pictureSize, QImage::Format asked,
                char *message)
{
    const bool rgb888 = asked == QImage::Format_RGB888;
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.emit_message = onMessage;
    err.message[0] = '\0';
    if (setjmp(err.jump)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes, size);
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > kMaxSide || cinfo.image_height > kMaxSide) {
        std::snprintf(message, JMSG_LENGTH_MAX, "picture size %ux%u out of range", unsigned(cinfo.image_width),
                      unsigned(cinfo.image_height));
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    if (pictureSize)
        *pictureSize = QSize(int(cinfo.image_width), int(cinfo.image_height));
    if (!out) {
        jpeg_destroy_decompress(&cinfo);
        return true;
    }
    // Straight into the layout of the QImage, so no second pass converts it: for
    // QImage::Format_RGB32 0xffRRGGBB in native byte order (libjpeg-turbo fills the X byte
    // with 0xff), for QImage::Format_RGB888 the bytes R, G, B.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    cinfo.out_color_space = rgb888 ? JCS_RGB : JCS_EXT_BGRX;
#else
    cinfo.out_color_space = rgb888 ? JCS_RGB : JCS_EXT_XRGB;
#endif
    jpeg_start_decompress(&cinfo);
    *out = QImage(int(cinfo.output_width), int(cinfo.output_height), rgb888 ? QImage::Format_RGB888 : QImage::Format_RGB32);
    if (out->isNull()) {
        std::snprintf(message, JMSG_LENGTH_MAX, "out of memory");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out->scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

namespace {

void decode(const QByteArray &data, QImage *image, QSize *size, QImage::Format format)
{
    char message[JMSG_LENGTH_MAX] = {};
    if (data.isEmpty() || !decodeInto(reinterpret_cast<const unsigned char *>(data.constData()),
                                      static_cast<unsigned long>(data.size()), image, size, format, message))
        throw base::Error(QStringLiteral("JPEG图像错误：%1")
                              .arg(data.isEmpty() ? QStringLiteral("empty data") : QString::fromLocal8Bit(message)));
}

}  // namespace

QImage DecodeJpeg(const QByteArray &data)
{
    QImage image;
    decode(data, &image, nullptr, QImage::Format_RGB32);
    return image;
}

QImage DecodeJpeg(const QByteArray &data, QImage::Format format)
{
    QImage image;
    decode(data, &image, nullptr, format);
    return image;
}

QSize JpegSize(const QByteArray &data)
{
    QSize size;
    decode(data, nullptr, &size, QImage::Format_RGB32);
    return size;
}

}  // namespace content
