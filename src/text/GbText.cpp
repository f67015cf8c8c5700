#include "GbText.h"

#include "base/Error.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace {

struct IconvCloser {
    void operator()(void *cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

// Runs one whole conversion. On an invalid or unconvertible sequence it either stops and
// reports the offset (strict) or writes `replacement` and skips one input byte.
bool convert(const char *to, const char *from, const std::string &in, std::string &out, std::size_t *badOffset,
             const std::string *replacement)
{
    iconv_t raw = iconv_open(to, from);
    if (raw == reinterpret_cast<iconv_t>(-1))
        throw base::Error(QStringLiteral("无法转换文字编码：%1 → %2").arg(from, to));
    std::unique_ptr<void, IconvCloser> cd(raw);

    out.clear();
    out.reserve(in.size() * 2 + 8);
    char *src = const_cast<char *>(in.data());
    std::size_t srcLeft = in.size();
    char buffer[1024];
    while (true) {
        char *dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t r = srcLeft ? iconv(raw, &src, &srcLeft, &dst, &dstLeft) : iconv(raw, nullptr, nullptr, &dst, &dstLeft);
        out.append(buffer, std::size_t(dst - buffer));
        if (r != std::size_t(-1)) {
            if (srcLeft == 0)
                break;
            continue;
        }
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: a sequence that cannot be converted, or cut off at the end.
        if (!replacement) {
            if (badOffset)
                *badOffset = std::size_t(src - in.data());
            return false;
        }
        out += *replacement;
        ++src;
        --srcLeft;
        iconv(raw, nullptr, nullptr, nullptr, nullptr);  // reset the shift state
    }
    return true;
}

[[noreturn]] void refuse(const QString &character)
{
    throw base::Error(QStringLiteral("文字“%1”不在GB2312字符集中").arg(character));
}

QString codeName(char32_t code)
{
    return QStringLiteral("U+%1").arg(QString::number(code, 16).toUpper());
}

}  // namespace

namespace text {

GbText GbText::fromUtf8(const std::string &utf8)
{
    // glibc's iconv drops the Unicode tag characters (U+E0000 to U+E007F) instead of
    // refusing them, so the text would lose them without an error. In UTF-8 they are
    // F3 A0 80..81 xx; F3 only ever starts a sequence.
    for (std::size_t i = 0; i + 3 < utf8.size(); ++i) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(utf8[i + k]); };
        if (b(0) == 0xF3 && b(1) == 0xA0 && (b(2) & 0xFE) == 0x80 && (b(3) & 0xC0) == 0x80)
            refuse(codeName(0xE0000 | char32_t(b(2) & 0x3F) << 6 | char32_t(b(3) & 0x3F)));
    }
    GbText t;
    std::size_t bad = 0;
    if (!convert("GB2312", "UTF-8", utf8, t.bytes_, &bad, nullptr)) {
        const QString rest = QString::fromUtf8(utf8.data() + bad, qsizetype(utf8.size() - bad));
        refuse(rest.left(rest.size() > 1 && rest.at(0).isHighSurrogate() && rest.at(1).isLowSurrogate() ? 2 : 1));
    }
    return t;
}

GbText GbText::fromUnicode(const QString &text)
{
    // A lone surrogate has no UTF-8 form: the conversion to UTF-8 would make it "?", which
    // GB2312 has. It is a character that GB2312 lacks like any other.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            refuse(codeName(c.unicode()));
    }
    return fromUtf8(text.toStdString());
}

QString GbText::toUnicode() const
{
    std::string utf8;
    static const std::string replacement = "\xEF\xBF\xBD";
    convert("UTF-8", "GB2312", bytes_, utf8, nullptr, &replacement);
    return QString::fromStdString(utf8);
}

}  // namespace text
