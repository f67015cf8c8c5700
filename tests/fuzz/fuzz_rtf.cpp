// The RTF writer against the tests' RTF reader: a document built from the input (text of
// every kind, paragraphs, and runs with any of the attributes RTF carries, font sizes
// included) is written and read back; the reader must accept it and find the same text,
// character for character, each with its font, size, colour, bold, italic, underline and
// strike-out.
#include "FuzzKit.h"

#include "../RtfReader.h"
#include "text/RtfWriter.h"

#include <QColor>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Takes bytes off the front of the input.
class Input {
public:
    Input(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint16_t word() { return std::uint16_t(byte() | byte() << 8); }
    std::uint32_t dword() { return std::uint32_t(word()) | std::uint32_t(word()) << 16; }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

const QStringList &families()
{
    static const QStringList list = {QStringLiteral("宋体"),
                                     QStringLiteral("DejaVu Sans"),
                                     QStringLiteral("楷体_GB2312"),
                                     QStringLiteral("A{b}\\c;d"),
                                     QString::fromUtf8("字体Ω\xF0\x9D\x94\xB8"),
                                     QStringLiteral("x;")};
    return list;
}

qreal pointSize(Input &in)
{
    static const qreal sizes[] = {9, 10.5, 0.01, 16383.5, 16384, 1e9, 1e300, 72};
    const std::uint8_t pick = in.byte();
    if (pick < std::size(sizes))
        return sizes[pick];
    return 0.25 + in.word() / 4.0;  // 0.25 to about 16384 points
}

QString someText(Input &in)
{
    QString text;
    const int length = in.byte() % 24;
    for (int i = 0; i < length && !in.empty(); ++i) {
        const std::uint8_t kind = in.byte();
        switch (kind % 8) {
        case 0:
        case 1:
            text += QChar(char16_t(0x20 + in.byte() % 0x5F));
            break;  // ASCII, RTF's specials too
        case 2:
            text += QStringLiteral("  ");
            break;  // runs of spaces
        case 3:
            text += QChar(char16_t(0x4E00 + in.word() % 0x5200));
            break;  // CJK, in GB2312 or not
        case 4: {   // anything of the basic plane
            const char16_t u = in.word();
            if (u != QChar::ObjectReplacementCharacter && u != QChar::ParagraphSeparator && u != '\n' && u != '\r')
                text += QChar(u);
            break;
        }
        case 5: {  // beyond it
            const char32_t c = 0x10000 + in.dword() % 0x100000;
            text += QString::fromUcs4(&c, 1);
            break;
        }
        case 6:
            text += kind & 8 ? QStringLiteral("\t") : QString(QChar(QChar::LineSeparator));
            break;
        default:
            text += QStringLiteral("面相{\\}");
            break;
        }
    }
    return text;
}

QTextCharFormat someFormat(Input &in)
{
    QTextCharFormat f;
    const std::uint8_t flags = in.byte();
    f.setFontFamilies(QStringList{families().at(in.byte() % families().size())});
    f.setFontPointSize(pointSize(in));
    if (flags & 1)
        f.setForeground(QColor::fromRgb(in.dword() & 0xFFFFFF));
    f.setFontWeight(flags & 2 ? QFont::Bold : QFont::Normal);
    f.setFontItalic(flags & 4);
    f.setFontUnderline(flags & 8);
    f.setFontStrikeOut(flags & 16);
    return f;
}

// What a reader should find for a character of this format.

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);  // fonts need it
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input in(data, size);
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.setCharFormat(someFormat(in));
    while (!in.empty()) {
        const std::uint8_t step = in.byte();
        if (step % 5 == 0) {
            QTextBlockFormat block;
            static const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
            block.setAlignment(alignments[step / 5 % 4]);
            cursor.insertBlock(block, someFormat(in));
        } else {
            const QTextCharFormat format = someFormat(in);
            cursor.insertText(someText(in), format);
        }
    }

    const QByteArray rtf = text::WriteRtf(doc);
    for (const char c : rtf)
        FUZZ_CHECK(static_cast<unsigned char>(c) < 0x80);
    rtftest::Document read;
    try {
        read = rtftest::Reader::read(rtf);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        FUZZ_CHECK(!"the reader refused what the writer wrote");
    }

    // Character by character: the paragraphs as the document has them.
    QList<QPair<QChar, rtftest::Format>> got;
    for (qsizetype p = 0; p < read.paragraphs.size(); ++p) {
        if (p > 0)
            got.append({QChar('\n'), {}});
        for (const rtftest::Run &r : read.paragraphs.at(p))
            for (const QChar ch : r.text)
                got.append({ch, r.format});
    }
    qsizetype i = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin()) {
            FUZZ_CHECK(i < got.size() && got.at(i).first == QChar('\n'));
            ++i;
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const rtftest::Format e = rtftest::expectedFormat(it.fragment().charFormat());
            for (const QChar ch : it.fragment().text()) {
                FUZZ_CHECK(i < got.size());
                FUZZ_CHECK(got.at(i).first == ch);
                FUZZ_CHECK(got.at(i).second == e);
                ++i;
            }
        }
    }
    FUZZ_CHECK(i == got.size());
    return 0;
}
