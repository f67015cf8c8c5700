// The PNG decoder on any bytes: it decodes them or raises base::Error, and never crashes,
// reads out of bounds or ends the process. A picture of 8-bit colour comes out in one of the
// two formats the program draws, within the decoder's limit; other kinds go to Qt's reader.
#include "FuzzKit.h"

#include "base/Error.h"
#include "content/Png.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const QImage image = content::DecodePng(bytes);
        FUZZ_CHECK(!image.isNull());
        FUZZ_CHECK(image.width() > 0 && image.height() > 0);
        if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
            FUZZ_CHECK(image.width() <= 8192 && image.height() <= 8192);
    } catch (const base::Error &) {
    }
    return 0;
}
