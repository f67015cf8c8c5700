// 8-bit GB2312 text (EUC-CN bytes), the form in which the program holds its readings,
// dialog results and reports. It is converted to and from Unicode only at the edges
// (showing it in a widget, reading it back from one), so GB2312 bytes and QString
// contents cannot be mixed by accident.
#pragma once

#include <QString>

#include <string>

namespace text {

class GbText {
public:
    GbText() = default;
    // Wraps bytes that are already GB2312.
    static GbText fromBytes(std::string bytes)
    {
        GbText t;
        t.bytes_ = std::move(bytes);
        return t;
    }
    // Converts Unicode text; throws base::Error naming the first character that GB2312 lacks
    // (a lone UTF-16 surrogate or a tag character among them, named by its code).
    static GbText fromUnicode(const QString &text);
    // Converts UTF-8 bytes; throws base::Error on bytes that are not UTF-8 or characters
    // outside GB2312.
    static GbText fromUtf8(const std::string &utf8);

    // Decodes to Unicode; a byte sequence that is not GB2312 becomes U+FFFD, so showing
    // text never fails.
    QString toUnicode() const;

    const std::string &bytes() const { return bytes_; }
    bool empty() const { return bytes_.empty(); }
    std::size_t size() const { return bytes_.size(); }

    GbText &operator+=(const GbText &other)
    {
        bytes_ += other.bytes_;
        return *this;
    }
    friend GbText operator+(GbText a, const GbText &b)
    {
        a += b;
        return a;
    }
    friend bool operator==(const GbText &a, const GbText &b) = default;

private:
    std::string bytes_;
};

}  // namespace text
