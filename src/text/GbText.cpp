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
bool convert(const char *to, const char *from, const std::string &in, std::string &out,
             std::size_t *badOffset, const std::string *replacement)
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
        const std::size_t r = srcLeft ? iconv(raw, &src, &srcLeft, &dst, &dstLeft)
                                      : iconv(raw, nullptr, nullptr, &dst, &dstLeft);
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

}  // namespace

GbText GbText::fromUtf8(const std::string &utf8)
{
    GbText t;
    std::size_t bad = 0;
    if (!convert("GB2312", "UTF-8", utf8, t.bytes_, &bad, nullptr)) {
        const QString rest = QString::fromUtf8(utf8.data() + bad, qsizetype(utf8.size() - bad));
        throw base::Error(QStringLiteral("文字“%1”不在GB2312字符集中").arg(rest.left(1)));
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
            throw base::Error(QStringLiteral("文字“U+%1”不在GB2312字符集中")
                                   .arg(QString::number(c.unicode(), 16).toUpper()));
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
