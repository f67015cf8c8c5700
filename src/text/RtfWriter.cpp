#include "RtfWriter.h"

#include "base/Constants.h"

#include "text/GbText.h"
#include "text/Script.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include <iconv.h>

namespace text {

namespace {

// The GB2312 code of every character of the basic plane that GB2312 has (0 for the others),
// built once by decoding the whole code table in one conversion: one code per line, so an
// unassigned code shows as a line that is not a single character.
const std::vector<std::uint16_t> &gbCodes()
{
    static const std::vector<std::uint16_t> table = [] {
        std::vector<std::uint16_t> codes(0x10000, 0);
        std::string all;
        all.reserve(94 * 94 * 3);
        for (int row = 0xA1; row <= 0xFE; ++row)
            for (int cell = 0xA1; cell <= 0xFE; ++cell) {
                all += char(row);
                all += char(cell);
                all += '\n';
            }
        const QStringList lines = GbText::fromBytes(all).toUnicode().split(QLatin1Char('\n'));
        int i = 0;
        for (int row = 0xA1; row <= 0xFE; ++row)
            for (int cell = 0xA1; cell <= 0xFE; ++cell, ++i) {
                const QString &u = lines.at(i);
                if (u.size() == 1 && u.at(0) != QChar(0xFFFD) && !u.at(0).isSurrogate())
                    codes[u.at(0).unicode()] = std::uint16_t(row << 8 | cell);
            }
        return codes;
    }();
    return table;
}

// The code page 950 (Big5) code of a character of the basic plane, 0 when it has none; each
// character is looked up once, when a traditional report first uses it.
std::uint16_t big5Code(char16_t unit)
{
    static std::vector<std::int32_t> codes(0x10000, -1);
    static iconv_t cd = iconv_open("CP950", "UTF-16LE");
    std::int32_t &code = codes[unit];
    if (code >= 0)
        return std::uint16_t(code);
    code = 0;
    if (cd == reinterpret_cast<iconv_t>(-1) || QChar::isSurrogate(unit))
        return 0;
    char in[2] = {char(unit & 0xFF), char(unit >> 8)};
    char out[8];
    char *src = in, *dst = out;
    std::size_t srcLeft = 2, dstLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != std::size_t(-1) && dst - out == 2)
        code = (std::uint8_t(out[0]) << 8) | std::uint8_t(out[1]);
    return std::uint16_t(code);
}

// The code page's double-byte code of a character, 0 when the code page lacks it.
std::uint16_t codeIn(int codePage, char16_t unit)
{
    if (QChar::isSurrogate(unit))
        return 0;
    return codePage == 950 ? big5Code(unit) : gbCodes()[unit];
}

constexpr int kMaxHalfPoints = 32767;

void appendHexByte(QByteArray &out, int byte)
{
    static const char digits[] = "0123456789abcdef";
    out += "\\'";
    out += digits[(byte >> 4) & 0xF];
    out += digits[byte & 0xF];
}

// The run attributes that RTF carries.
struct RunFormat {
    int font = 0;
    int halfPoints = 24;
    int color = 0;  // 0: automatic
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const RunFormat &, const RunFormat &) = default;
};

class Writer {
public:
    Writer(const QTextDocument &document, Script script, const QColor &automatic)
        : document_(document),
          codePage_(codePage(script)),
          language_(rtfLanguage(script)),
          traditional_(isTraditional(script)),
          automatic_(automatic)
    {
        fonts_ << base::defaultFontFamily();
        body_.reserve(document.characterCount() * 4 + 256);
    }

    QByteArray run()
    {
        body_ += "\\viewkind4\\uc1\\pard\\plain ";
        if (traditional_) {
            const QByteArray lang = QByteArray::number(language_);
            body_ += "\\lang" + lang + "\\langfe" + lang + " ";
        }
        bool first = true;
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
            if (!first)
                body_ += "\\par\r\n";
            afterSpace_ = false;
            first = false;
            writeAlignment(block.blockFormat().alignment());
            bool empty = true;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.isValid())
                    continue;
                writeFormat(formatOf(fragment.charFormat()));
                writeText(fragment.text());
                empty = false;
            }
            // An empty paragraph keeps the height of its own character format.
            if (empty)
                writeFormat(formatOf(block.charFormat()));
        }
        body_ += "}";

        QByteArray out;
        out.reserve(body_.size() + 512);
        // Simplified: GB2312 (charset 134); traditional: Big5 (charset 136) and the language.
        out += "{\\rtf1\\ansi\\ansicpg" + QByteArray::number(codePage_) + "\\deff0";
        if (traditional_)
            out += "\\deflang" + QByteArray::number(language_) + "\\deflangfe" + QByteArray::number(language_);
        out += "{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + (traditional_ ? "\\fnil\\fcharset136 " : "\\fnil\\fcharset134 ");
            writeFontName(out, fonts_.at(i));
            out += ";}";
        }
        out += "}\r\n{\\colortbl ;";
        for (const QColor &c : colors_)
            out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
                   QByteArray::number(c.blue()) + ";";
        out += "}\r\n";
        out += body_;
        return out;
    }

private:
    RunFormat formatOf(const QTextCharFormat &format)
    {
        const QFont font = format.font().resolve(document_.defaultFont());
        RunFormat f;
        QString family = font.family();
        if (family.isEmpty())
            family = fonts_.first();
        f.font = int(fonts_.indexOf(family));
        if (f.font < 0) {
            f.font = int(fonts_.size());
            fonts_ << family;
        }
        qreal points = font.pointSizeF();
        if (!(points > 0))
            points = font.pixelSize() * 72.0 / 96.0;  // pixels at the screen's 96 per inch
        // RTF's numbers are 16-bit: \fs holds at most 32767 half-points.
        f.halfPoints = qRound(std::clamp(points * 2, 1.0, double(kMaxHalfPoints)));
        const QBrush brush = format.foreground();
        if (brush.style() != Qt::NoBrush || automatic_.isValid()) {
            const QRgb rgb = (brush.style() != Qt::NoBrush ? brush.color() : automatic_).rgb() & 0xFFFFFF;
            auto it = colorIndex_.constFind(rgb);
            if (it == colorIndex_.constEnd()) {
                colors_ << QColor::fromRgb(rgb);
                it = colorIndex_.insert(rgb, int(colors_.size()));
            }
            f.color = *it;
        }
        f.bold = font.bold();
        f.italic = font.italic();
        f.underline = font.underline() || format.fontUnderline();
        f.strikeOut = font.strikeOut();
        return f;
    }

    void writeAlignment(Qt::Alignment alignment)
    {
        const char *word = "\\ql";
        if (alignment & Qt::AlignHCenter)
            word = "\\qc";
        else if (alignment & Qt::AlignRight)
            word = "\\qr";
        else if (alignment & Qt::AlignJustify)
            word = "\\qj";
        if (alignment_ == word)
            return;
        alignment_ = word;
        body_ += word;
        body_ += ' ';
    }

    void writeFormat(const RunFormat &f)
    {
        if (f == current_)
            return;
        const RunFormat &c = current_;
        if (f.font != c.font) {
            // The same font for the low and high ANSI characters and the East Asian ones:
            // LibreOffice and Word take the Chinese text's font from \dbch\f.
            const QByteArray n = QByteArray::number(f.font);
            body_ += "\\loch\\f" + n + "\\hich\\f" + n + "\\dbch\\f" + n;
        }
        if (f.halfPoints != c.halfPoints)
            body_ += "\\fs" + QByteArray::number(f.halfPoints);
        if (f.color != c.color)
            body_ += "\\cf" + QByteArray::number(f.color);
        if (f.bold != c.bold)
            body_ += f.bold ? "\\b" : "\\b0";
        if (f.italic != c.italic)
            body_ += f.italic ? "\\i" : "\\i0";
        if (f.underline != c.underline)
            body_ += f.underline ? "\\ul" : "\\ulnone";
        if (f.strikeOut != c.strikeOut)
            body_ += f.strikeOut ? "\\strike" : "\\strike0";
        body_ += ' ';
        current_ = f;
    }

    // One UTF-16 unit as \uN and its fallback; the fallback's byte count must match \ucN.
    void writeUnicode(QByteArray &out, char16_t unit, int &uc)
    {
        const std::uint16_t gb = codeIn(codePage_, unit);
        const int wanted = gb ? 2 : 1;
        if (uc != wanted) {
            out += wanted == 2 ? "\\uc2" : "\\uc1";
            uc = wanted;
        }
        out += "\\u" + QByteArray::number(int(std::int16_t(unit)));
        if (gb) {
            appendHexByte(out, gb >> 8);
            appendHexByte(out, gb & 0xFF);
        } else {
            out += '?';
        }
    }

    void writeText(const QString &text)
    {
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            const bool space = u == ' ';
            if (space && afterSpace_) {
                // LibreOffice reads a run of spaces in one stretch of text as other
                // characters; a space in a group of its own stays a space.
                body_ += "{ }";
            } else if (u >= 0x20 && u < 0x7F) {
                if (u == '\\' || u == '{' || u == '}')
                    body_ += '\\';
                body_ += char(u);
            } else if (u == '\t') {
                body_ += "\\tab ";
            } else if (u == QChar::LineSeparator) {
                body_ += "\\line ";
            } else if (u == QChar::ObjectReplacementCharacter) {
                // An embedded object (a pasted picture) has no text to write.
            } else {
                writeUnicode(body_, u, uc_);
            }
            afterSpace_ = space;
        }
    }

    // Font names are written as Word writes them: GB2312 bytes when the name has them all,
    // else \uN with "?" under a \uc1 of the entry's own group.
    void writeFontName(QByteArray &out, const QString &name)
    {
        bool allGb = true;
        for (const QChar ch : name)
            if (ch.unicode() >= 0x80 && !codeIn(codePage_, ch.unicode()))
                allGb = false;
        int uc = 1;
        if (!allGb)
            out += "\\uc1 ";
        for (const QChar ch : name) {
            const char16_t u = ch.unicode();
            if (u >= 0x20 && u < 0x7F && u != ';') {
                if (u == '\\' || u == '{' || u == '}')
                    out += '\\';
                out += char(u);
            } else if (u < 0x80) {
                appendHexByte(out, u);
            } else if (allGb) {
                const std::uint16_t gb = codeIn(codePage_, u);
                appendHexByte(out, gb >> 8);
                appendHexByte(out, gb & 0xFF);
            } else {
                writeUnicode(out, u, uc);
            }
        }
    }

    const QTextDocument &document_;
    const int codePage_;
    const int language_;
    const bool traditional_;
    const QColor automatic_;
    QByteArray body_;
    QStringList fonts_;
    QList<QColor> colors_;
    QHash<QRgb, int> colorIndex_;
    RunFormat current_{.font = -1};  // what \plain set; the first run chooses its font
    QByteArray alignment_ = "\\ql";
    int uc_ = 1;
    bool afterSpace_ = false;  // the last character written was a space
};

}  // namespace

QByteArray WriteRtf(const QTextDocument &document, Script script, const QColor &automatic)
{
    return Writer(document, script, automatic).run();
}

}  // namespace text
