// The PNG decoder on any bytes: it decodes them or raises base::Error, and never crashes,
// reads out of bounds or ends the process. A picture of 8-bit colour comes out in one of the
// formats the program draws, within the decoder's limit, a palette picture naming only the
// colours of its table; other kinds go to Qt's reader.
#include "FuzzKit.h"

#include "base/Error.h"
#include "content/Png.h"

#include <cstdint>
#include <cstring>

namespace {

// Pictures of more than this many pixels are left out: they run the same code as smaller
// ones, and each would take up to 256 MB, which under the sanitizers soon reaches the
// fuzzer's memory limit. A side over the decoder's limit still reaches it (9000 x 100, say),
// and must be refused.
constexpr std::uint64_t kMaxFuzzedPixels = 1 << 20;

std::uint32_t bigEndian(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The size a PNG's header declares, when the data begins with one.
bool declaredSize(const std::uint8_t *data, std::size_t size, std::uint32_t *width, std::uint32_t *height)
{
    // Signature (8 bytes), then the IHDR chunk: length (4), type (4), width (4), height (4).
    if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    *width = bigEndian(data + 16);
    *height = bigEndian(data + 20);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::uint32_t width = 0, height = 0;
    if (declaredSize(data, size, &width, &height) && std::uint64_t(width) * height > kMaxFuzzedPixels)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const QImage image = content::DecodePng(bytes);
        FUZZ_CHECK(!image.isNull());
        FUZZ_CHECK(image.width() > 0 && image.height() > 0);
        if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
            image.format() == QImage::Format_Indexed8)
            FUZZ_CHECK(image.width() <= 8192 && image.height() <= 8192);
        // A palette picture names only colours its table has.
        if (image.format() == QImage::Format_Indexed8)
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    FUZZ_CHECK(image.constScanLine(y)[x] < image.colorCount());
        // Where the data begins with a header, the size read from it alone is the decoded one
        // (Qt's reader also takes data whose first chunk is not the header).
        if (const QSize declared = content::PngSize(bytes); declared.isValid())
            FUZZ_CHECK(declared == image.size());
    } catch (const base::Error &) {}
    return 0;
}
