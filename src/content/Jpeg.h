// Baseline JPEG decoding with libjpeg-turbo. Damaged data raises base::Error; it never
// ends the process, as libjpeg's default error handler would.
#pragma once

#include <QByteArray>
#include <QImage>

namespace content {

// Decodes a JPEG into an RGB image at its full size. Throws base::Error when the data is
// not a readable JPEG, is cut off or corrupt, or declares an absurd size.
QImage DecodeJpeg(const QByteArray &data);

}  // namespace content
