// Baseline JPEG decoding with libjpeg-turbo. Damaged data raises base::Error; it never
// ends the process, as libjpeg's default error handler would.
#pragma once

#include <QByteArray>
#include <QImage>

namespace content {

// Decodes a JPEG into an RGB image at its full size. Throws base::Error when the data is
// not a readable JPEG, is cut off or corrupt, or declares an absurd size.
QImage DecodeJpeg(const QByteArray &data);

// Decodes a JPEG into `format`: QImage::Format_RGB888 holds a picture that is only shown in
// three bytes a pixel instead of four; any other format gives QImage::Format_RGB32. Throws as
// DecodeJpeg does.
QImage DecodeJpeg(const QByteArray &data, QImage::Format format);

// The picture's size, read from the JPEG's header alone. Throws as DecodeJpeg does.
QSize JpegSize(const QByteArray &data);

}  // namespace content
