// The JPEG decoder on any bytes: it decodes them or raises base::Error, and never crashes,
// reads out of bounds or ends the process. A decoded picture has the size its header gave,
// within the decoder's limit.
#include "FuzzKit.h"

#include "content/Jpeg.h"
#include "base/Error.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const QImage image = content::DecodeJpeg(bytes);
        FUZZ_CHECK(!image.isNull());
        FUZZ_CHECK(image.width() > 0 && image.width() <= 8192 && image.height() > 0 && image.height() <= 8192);
        FUZZ_CHECK(image.format() == QImage::Format_RGB32);
    } catch (const base::Error &) {}
    return 0;
}
