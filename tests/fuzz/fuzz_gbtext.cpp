// GB2312 text both ways, on any bytes taken as GB2312, as UTF-16 and as UTF-8:
// - decoding never fails; GB2312 text that decodes without a replacement character encodes
//   back to the same bytes;
// - encoding succeeds only for text that GB2312 holds whole (a lone surrogate always raises
//   the error), and what it gives decodes to the same text.
#include "FuzzKit.h"

#include "base/Error.h"
#include "text/GbText.h"

#include <QString>

#include <cstdint>

namespace {

bool hasLoneSurrogate(const QString &s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (s.at(i).isSurrogate())
            return true;
    }
    return false;
}

// Encodes `text`; on success it must come back unchanged.
void encodeAndBack(const QString &text)
{
    try {
        const text::GbText gb = text::GbText::fromUnicode(text);
        FUZZ_CHECK(!hasLoneSurrogate(text));
        FUZZ_CHECK(gb.toUnicode() == text);
    } catch (const base::Error &) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);

    // As GB2312.
    const QString decoded = text::GbText::fromBytes(bytes).toUnicode();
    if (!decoded.contains(QChar(0xFFFD))) {
        try {
            FUZZ_CHECK(text::GbText::fromUnicode(decoded).bytes() == bytes);
        } catch (const base::Error &) {
            FUZZ_CHECK(!"GB2312 text that decoded cleanly did not encode back");
        }
    }

    // As UTF-16 (little-endian pairs of bytes).
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        utf16[qsizetype(i / 2)] = QChar(char16_t(data[i] | data[i + 1] << 8));
    encodeAndBack(utf16);
    if (hasLoneSurrogate(utf16)) {
        bool refused = false;
        try {
            text::GbText::fromUnicode(utf16);
        } catch (const base::Error &) {
            refused = true;
        }
        FUZZ_CHECK(refused);
    }

    // As UTF-8: valid UTF-8 is converted as its text is; anything else raises the error.
    try {
        const text::GbText gb = text::GbText::fromUtf8(bytes);
        const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
        FUZZ_CHECK(gb.toUnicode() == text);
    } catch (const base::Error &) {}
    return 0;
}
