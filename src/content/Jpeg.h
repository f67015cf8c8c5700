// Baseline JPEG decoding with libjpeg-turbo. Damaged data raises base::Error; it never
// ends the process, as libjpeg's default error handler would.
#pragma once

#include <QByteArray>
#include <QImage>

namespace content {

// Decodes a JPEG into an RGB image at its full size. Throws base::Error when the data is
// not a readable JPEG, is cut off or corrupt, or declares an absurd size.
QImage DecodeJpeg(const QByteArray &data);

// Decodes a JPEG at the least of the decoder's scaled sizes (one to eight eighths of the
// whole) that is at least `atLeast` both ways, or at its full size where none is smaller: a
// picture shown smaller than it is drawn is decoded at about the size shown, from its
// frequencies, instead of in full and then scaled down. Throws as DecodeJpeg does.
QImage DecodeJpeg(const QByteArray &data, const QSize &atLeast);

// The picture's size, read from the JPEG's header alone. Throws as DecodeJpeg does.
QSize JpegSize(const QByteArray &data);

}  // namespace content
