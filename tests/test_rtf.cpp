// The RTF writer: what it writes is read back (by a small reader here, and by LibreOffice
// where it is installed) as the same text with the same character formatting.
#include "RtfReader.h"
#include "LayerTestMain.h"

#include "forms/RichEdit.h"
#include "text/RtfWriter.h"
#include "text/GbText.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QXmlStreamReader>

namespace {

// Every character of GB2312, in code order.
QString gb2312Characters()
{
    // Decodes every two-byte code of rows 0xA1–0xF7 and cells 0xA1–0xFE, 87 × 94 = 8178
    // candidates, keeping those that yield exactly one character other than U+FFFD; unassigned
    // codes drop out, and initTestCase expects more than 7400 to remain.
    QString all;
    for (int row = 0xA1; row <= 0xF7; ++row)
        for (int cell = 0xA1; cell <= 0xFE; ++cell) {
            const QString u = text::GbText::fromBytes(std::string{char(row), char(cell)}).toUnicode();
            if (u.size() == 1 && u.at(0) != QChar(0xFFFD))
                all += u;
        }
    return all;
}

bool inGb2312(const QString &s)
{
    try {
        // Any exception from encoding counts as not in GB2312; the encoded result itself is
        // discarded.
        text::GbText::fromUnicode(s);
        return true;
    } catch (...) {
        return false;
    }
}

// A character of the basic plane outside GB2312 that a pane can hold as text.
QString randomNonGbCharacter(QRandomGenerator &rng)
{
    while (true) {
        // bounded's upper limit is exclusive, so candidates run from U+0100 to U+FFFD, skipping
        // the Latin-1 block and U+FFFE and U+FFFF.
        const char16_t u = char16_t(rng.bounded(0x100, 0xFFFE));
        // Lone surrogates, the U+FDD0–U+FDEF noncharacters and the characters QTextDocument treats
        // as line, paragraph or object markers would not come back as the same plain character, so
        // they are drawn again.
        if (QChar::isSurrogate(u) || (u >= 0xFDD0 && u <= 0xFDEF) || u == QChar::LineSeparator ||
            u == QChar::ParagraphSeparator || u == QChar::ObjectReplacementCharacter)
            continue;
        const QString s(QChar{u});
        // Draws again until the character cannot be encoded in GB2312.
        if (!inGb2312(s))
            return s;
    }
}

QString randomSupplementaryCharacter(QRandomGenerator &rng)
{
    static const char32_t emoji[] = {0x1F600, 0x1F44D, 0x1F3EE, 0x1F9E7, 0x20000, 0x2A6D6};
    // Half the time a fixed pick, otherwise any code point from U+10000 up to U+10FFFF; fromUcs4
    // returns it as a two-QChar surrogate pair.
    const char32_t c = rng.bounded(2) ? emoji[rng.bounded(int(std::size(emoji)))] : char32_t(rng.bounded(0x10000, 0x110000));
    return QString::fromUcs4(&c, 1);
}

// Lines of generated text: GB2312 characters (all of them over the run), ASCII with the
// characters that RTF escapes, digits right after escaped characters, tabs, characters
// outside GB2312 and outside the basic plane, and empty lines.
QString generateText(quint32 seed, const QString &gb)
{
    // Seeded, so the same seed always yields the same text and a failing row can be replayed.
    QRandomGenerator rng(seed);
    QStringList lines;
    // nextGb walks through gb in order so that, across the whole text, every GB2312 character
    // appears at least once.
    qsizetype nextGb = 0;
    static const QString ascii = QStringLiteral(" !\"#$%&'()*+,-./0123456789:;<=>?@AZaz[\\]^_`{|}~");
    // Lines keep coming until all of gb has been used and there are at least 200 lines.
    while (nextGb < gb.size() || lines.size() < 200) {
        QString line;
        // One line in five is empty; the others get 1 to 119 picks, and a supplementary pick adds
        // two QChars, so a line can be longer in QChars than its pick count.
        const int length = rng.bounded(5) == 0 ? 0 : rng.bounded(1, 120);
        for (int i = 0; i < length; ++i) {
            switch (rng.bounded(10)) {
            case 0:
            case 1:
            case 2:
            case 3:
                // Picks 0–3 take the next unused GB2312 character; once gb is exhausted they fall
                // through to a random one, like pick 4.
                if (nextGb < gb.size()) {
                    line += gb.at(nextGb++);
                    break;
                }
                Q_FALLTHROUGH();
            case 4:
                line += gb.at(rng.bounded(int(gb.size())));
                break;
            case 5:
            case 6:
                // The ASCII set includes the backslash and braces, which RTF must escape.
                line += ascii.at(rng.bounded(int(ascii.size())));
                break;
            case 7:
                line += randomNonGbCharacter(rng);
                break;
            case 8:
                line += randomSupplementaryCharacter(rng);
                break;
            default:
                // A '1' right after an escaped character checks that the writer ends the escape so
                // the digit is not read as part of it.
                line += rng.bounded(2) ? QStringLiteral("\t") : QStringLiteral("1");
            }
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// Formats random stretches of the document with the attributes that RTF carries.
void formatRandomly(QTextDocument &doc, quint32 seed)
{
    // Seeded like generateText, so the formatting of a row is reproducible too.
    QRandomGenerator rng(seed);
    // Includes a name made of the characters RTF treats specially, '{', '}', '\' and the font
    // table's ';' terminator, and one containing a four-byte UTF-8 character.
    static const QStringList families = {QStringLiteral("宋体"), QStringLiteral("DejaVu Sans"), QStringLiteral("楷体_GB2312"),
                                         QStringLiteral("A{b}\\c;d"), QString::fromUtf8("字体Ω\xF0\x9D\x94\xB8")};
    // 7.5 and 10.5 are exact half-point values, 15 and 21.
    static const qreal sizes[] = {7.5, 9, 10.5, 12, 22};
    // characterCount includes the final paragraph separator, which is kept out of the selectable
    // range.
    const int length = doc.characterCount() - 1;
    // Up to 300 overlapping stretches, each setting one attribute, so attributes pile up in varied
    // combinations; an empty document is left alone.
    for (int n = 0; n < 300 && length > 0; ++n) {
        QTextCursor c(&doc);
        const int start = rng.bounded(length);
        c.setPosition(start);
        // The end is clamped to length so a stretch never runs past the last character.
        c.setPosition(std::min(length, start + rng.bounded(1, 400)), QTextCursor::KeepAnchor);
        QTextCharFormat f;
        switch (rng.bounded(7)) {
        case 0:
            f.setFontFamilies(QStringList{families.at(rng.bounded(int(families.size())))});
            break;
        case 1:
            f.setFontPointSize(sizes[rng.bounded(int(std::size(sizes)))]);
            break;
        case 2:
            f.setForeground(QColor::fromRgb(rng.bounded(0x1000000)));
            break;
        case 3:
            // Both values are set explicitly, so Normal overrides an earlier Bold on the stretch.
            f.setFontWeight(rng.bounded(2) ? QFont::Bold : QFont::Normal);
            break;
        case 4:
            f.setFontItalic(rng.bounded(2));
            break;
        case 5:
            f.setFontUnderline(rng.bounded(2));
            break;
        default:
            f.setFontStrikeOut(rng.bounded(2));
            break;
        }
        // mergeCharFormat changes only the one property set in f, keeping the others already on
        // the stretch.
        c.mergeCharFormat(f);
    }
}

// The document's characters, each with the attributes that a reader should find.
QList<QPair<QString, rtftest::Format>> expectedCharacters(const QTextDocument &doc)
{
    // One entry per QChar, so a surrogate pair gives two entries; readCharacters splits the same
    // way, keeping the two lists index-aligned.
    QList<QPair<QString, rtftest::Format>> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // Block boundaries become '\n' entries with a default format, matching the paragraph
        // breaks that readCharacters inserts.
        if (b != doc.begin())
            out.append({QStringLiteral("\n"), {}});
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // expectedFormat maps the fragment's char format to what the reader should report for
            // it.
            const rtftest::Format e = rtftest::expectedFormat(it.fragment().charFormat());
            for (const QChar ch : it.fragment().text())
                out.append({QString(ch), e});
        }
    }
    return out;
}

QList<QPair<QString, rtftest::Format>> readCharacters(const rtftest::Document &doc)
{
    QList<QPair<QString, rtftest::Format>> out;
    // Mirrors expectedCharacters: a '\n' between paragraphs, then each run's text split into
    // single QChars carrying the run's format.
    for (qsizetype p = 0; p < doc.paragraphs.size(); ++p) {
        if (p > 0)
            out.append({QStringLiteral("\n"), {}});
        for (const rtftest::Run &r : doc.paragraphs.at(p))
            for (const QChar ch : r.text)
                out.append({QString(ch), r.format});
    }
    return out;
}

QString describe(const rtftest::Format &f)
{
    // Used only in failure messages; a missing colour prints as auto.
    return QStringLiteral("%1 %2hp %3 b%4 i%5 u%6 s%7")
        .arg(f.font)
        .arg(f.halfPoints)
        .arg(f.color ? f.color->name() : QStringLiteral("auto"))
        .arg(f.bold)
        .arg(f.italic)
        .arg(f.underline)
        .arg(f.strikeOut);
}

QString soffice()
{
    // Looks for either executable name on PATH; an empty result means LibreOffice is absent and
    // the calling tests skip.
    for (const char *name : {"soffice", "libreoffice"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

// Converts `file` with LibreOffice into `dir`; returns the converted file's bytes.
QByteArray convertWithLibreOffice(const QString &file, const QString &dir, const QString &format, const QString &extension)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME and the user installation both point inside dir, so the conversion uses a fresh profile
    // instead of the user's.
    env.insert(QStringLiteral("HOME"), dir + QStringLiteral("/home"));
    p.setProcessEnvironment(env);
    // Merged channels let the warning below print stdout and stderr together.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(soffice(), {QStringLiteral("-env:UserInstallation=file://") + dir + QStringLiteral("/profile"),
                        QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"), format,
                        QStringLiteral("--outdir"), dir + QStringLiteral("/out"), file});
    // Five minutes at most; on timeout the process is killed and reaped, and the empty result
    // makes the caller's checks fail.
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        qWarning() << "LibreOffice did not finish";
        return QByteArray();
    }
    // LibreOffice names its output after the input's base name, so report.rtf converted to txt
    // becomes out/report.txt.
    QFile out(dir + QStringLiteral("/out/") + QFileInfo(file).completeBaseName() + QLatin1Char('.') + extension);
    if (!out.open(QIODevice::ReadOnly)) {
        qWarning() << "LibreOffice wrote nothing:" << p.readAll();
        return QByteArray();
    }
    return out.readAll();
}

// The text attributes that LibreOffice gives each stretch of text (a span) of a flat ODF
// document: span text -> attribute name -> value, the font names resolved to families.
QMap<QString, QMap<QString, QString>> spanAttributes(const QByteArray &fodt)
{
    QMap<QString, QString> fontFamily;             // font face -> family
    QMap<QString, QMap<QString, QString>> styles;  // text style -> attributes
    QMap<QString, QMap<QString, QString>> spans;
    QXmlStreamReader xml(fodt);
    QString style, spanStyle, spanText;
    bool inSpan = false;
    // A single pass: font faces and text styles are collected as they appear, and a span's
    // attributes are looked up at its end tag, so only styles read earlier in the file apply.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto a = xml.attributes();
            if (xml.qualifiedName() == QLatin1String("style:font-face")) {
                QString family = a.value(QLatin1String("svg:font-family")).toString();
                // Quotes are stripped because ODF quotes family names that contain spaces, as in
                // 'DejaVu Sans'.
                family.remove(QLatin1Char('\''));
                fontFamily[a.value(QLatin1String("style:name")).toString()] = family;
            } else if (xml.qualifiedName() == QLatin1String("style:style")) {
                style = a.value(QLatin1String("style:name")).toString();
            } else if (xml.qualifiedName() == QLatin1String("style:text-properties") && !style.isEmpty()) {
                for (const QXmlStreamAttribute &at : a)
                    styles[style][at.qualifiedName().toString()] = at.value().toString();
            } else if (xml.qualifiedName() == QLatin1String("text:span")) {
                inSpan = true;
                spanStyle = a.value(QLatin1String("text:style-name")).toString();
                spanText.clear();
            } else if (xml.qualifiedName() == QLatin1String("text:s") && inSpan) {
                // text:s stands for a run of spaces whose count is text:c, one when the attribute
                // is absent.
                spanText += QString(qMax(1, a.value(QLatin1String("text:c")).toInt()), QLatin1Char(' '));
            }
        } else if (xml.isCharacters() && inSpan) {
            spanText += xml.text();
        } else if (xml.isEndElement()) {
            // Clearing the style stops later text-properties from being filed under it.
            if (xml.qualifiedName() == QLatin1String("style:style"))
                style.clear();
            else if (xml.qualifiedName() == QLatin1String("text:span")) {
                inSpan = false;
                QMap<QString, QString> attrs = styles.value(spanStyle);
                for (const char *font : {"style:font-name", "style:font-name-asian"}) {
                    const QString key = QLatin1String(font);
                    if (attrs.contains(key))
                        attrs[key] = fontFamily.value(attrs[key], attrs[key]);
                }
                // Keyed by the span's text, so two spans with equal text keep only the last one's
                // attributes.
                spans[spanText] = attrs;
            }
        }
    }
    return spans;
}
}  // namespace

class RtfTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Built once here and reused by every roundTrip row.
        gb_ = gb2312Characters();
        // More than 7400 characters confirms the GB2312 decoder works before the round trips rely
        // on it.
        QVERIFY(gb_.size() > 7400);
    }

    // Generated text with random formatting comes back character for character, each with
    // its own attributes; the file is 7-bit ASCII.
    void roundTrip_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("formatted");
        // The seed drives both text and formatting; seed 1 checks the writer on unformatted text.
        QTest::newRow("plain report") << 1u << false;
        QTest::newRow("formatted 1") << 2u << true;
        QTest::newRow("formatted 2") << 3u << true;
        QTest::newRow("formatted 3") << 4u << true;
    }
    void roundTrip()
    {
        QFETCH(quint32, seed);
        QFETCH(bool, formatted);
        forms::RichEdit pane;
        pane.setReport(generateText(seed, gb_));
        if (formatted)
            formatRandomly(*pane.document(), seed);

        const QByteArray rtf = text::WriteRtf(*pane.document());
        // Every non-ASCII character must reach the file as an escape.
        for (const char c : rtf)
            QVERIFY2(uchar(c) < 0x80, "8-bit byte in the RTF");
        // The file must open with code page 936 and a font 0 of charset 134, the GB2312 charset.
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 "
                               "\\'cb\\'ce\\'cc\\'e5;}"));
        rtftest::Document read;
        try {
            // The reader throws on input it cannot parse; that becomes a test failure carrying its
            // message.
            read = rtftest::Reader::read(rtf);
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }

        QStringList blocks;
        for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next())
            blocks << b.text();
        // The plain text must equal the pane's blocks joined by '\n'.
        QCOMPARE(read.text(), blocks.join(QLatin1Char('\n')));
        QCOMPARE(read.fonts.value(0), QStringLiteral("宋体"));

        const auto expected = expectedCharacters(*pane.document());
        const auto got = readCharacters(read);
        QCOMPARE(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            // Newline entries carry no format of their own, so only character entries are
            // compared.
            if (got.at(i).second != expected.at(i).second && got.at(i).first != QLatin1String("\n"))
                QFAIL(qPrintable(QStringLiteral("character %1 (%2): read %3, written %4")
                                     .arg(i)
                                     .arg(got.at(i).first)
                                     .arg(describe(got.at(i).second), describe(expected.at(i).second))));
        }
    }

    // How single characters are written: the \ucN count always matches the fallback bytes.
    void characterEncoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        // The header sets \uc1; GB2312 characters switch to \uc2 for their two bytes.
        QTest::newRow("GB2312") << QStringLiteral("面") << QByteArray("\\uc2\\u-26782\\'c3\\'e6");
        // \'hh takes exactly two hex digits, so the '1' can follow with no delimiter.
        QTest::newRow("ASCII after") << QStringLiteral("面1") << QByteArray("\\'c3\\'e61");
        QTest::newRow("outside GB2312") << QStringLiteral("€") << QByteArray("\\u8364?");
        QTest::newRow("switching") << QStringLiteral("面€面")
                                   << QByteArray("\\uc2\\u-26782\\'c3\\'e6\\uc1\\u8364?\\uc2\\u-26782\\'c3\\'e6");
        QTest::newRow("below 0x8000") << QStringLiteral("一") << QByteArray("\\uc2\\u19968\\'d2\\'bb");
        // U+1F600 is written as its surrogates U+D83D and U+DE00, 55357 − 65536 = −10179 and 56832
        // − 65536 = −8704, each followed by a '?'.
        QTest::newRow("emoji") << QStringLiteral("\U0001F600") << QByteArray("\\u-10179?\\u-8704?");
        QTest::newRow("escapes") << QStringLiteral("{a\\b}") << QByteArray("\\{a\\\\b\\}");
        // The first space is written plainly and each further space in its own group.
        QTest::newRow("spaces") << QStringLiteral("a   b") << QByteArray("a { }{ }b");
        // The space after \tab ends the control word and is not part of the text.
        QTest::newRow("tab") << QStringLiteral("a\tb") << QByteArray("a\\tab b");
    }
    void characterEncoding()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        QTextDocument doc;
        doc.setPlainText(text);
        const QByteArray rtf = text::WriteRtf(doc);
        // A plain QTextDocument is enough here, since only the encoding of the characters is
        // checked.
        QVERIFY2(rtf.contains(written), rtf.constData());
    }

    // Font sizes are written within what RTF's 16-bit numbers hold, however large or small
    // the document's are (Qt takes any positive size).
    void fontSizes_data()
    {
        QTest::addColumn<qreal>("points");  // 0: none; the pixel size counts
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("halfPoints");
        QTest::newRow("9 points") << 9.0 << 0 << 18;
        QTest::newRow("10.5 points") << 10.5 << 0 << 21;
        // 16383.5 points is 32767 half-points, the largest signed 16-bit value; 16384 points would
        // be 32768 and is clamped.
        QTest::newRow("largest that RTF holds") << 16383.5 << 0 << 32767;
        QTest::newRow("just above") << 16384.0 << 0 << 32767;
        QTest::newRow("1e9 points") << 1e9 << 0 << 32767;
        QTest::newRow("1e300 points") << 1e300 << 0 << 32767;
        // 0.01 points is 0.02 half-points, expected as 1 rather than 0.
        QTest::newRow("a hundredth of a point") << 0.01 << 0 << 1;
        // 20 pixels expect 30 half-points, which is 15 points, 20 × 72 / 96.
        QTest::newRow("20 pixels") << 0.0 << 20 << 30;
        QTest::newRow("huge pixel size") << 0.0 << 2000000000 << 32767;
    }
    void fontSizes()
    {
        QFETCH(qreal, points);
        QFETCH(int, pixels);
        QFETCH(int, halfPoints);
        QTextDocument doc;
        QTextCursor c(&doc);
        QTextCharFormat f;
        QFont font(QStringLiteral("宋体"));
        // A font has either a point or a pixel size; a points value of 0 selects the pixel row.
        if (points > 0)
            font.setPointSizeF(points);
        else
            font.setPixelSize(pixels);
        f.setFont(font);
        c.insertText(QStringLiteral("面相 text"), f);
        const QByteArray rtf = text::WriteRtf(doc);
        // The trailing space is the control word's delimiter, so \fs1 cannot match inside \fs18.
        QVERIFY2(rtf.contains("\\fs" + QByteArray::number(halfPoints) + ' '), rtf.constData());
        const rtftest::Document read = rtftest::Reader::read(rtf);
        QCOMPARE(read.text(), QStringLiteral("面相 text"));
        // The first run of the first paragraph holds the inserted text and so carries the size.
        QCOMPARE(read.paragraphs.value(0).value(0).format.halfPoints, halfPoints);
    }

    // Empty lines stay, an empty document is an empty paragraph.
    void paragraphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        // Leading, repeated and trailing newlines each become an empty paragraph that must
        // survive.
        QTest::newRow("empty lines") << QStringLiteral("\n\na\n\n\nb\n");
        QTest::newRow("blanks only") << QStringLiteral("  \n  ");
    }
    void paragraphs()
    {
        QFETCH(QString, text);
        forms::RichEdit pane;
        pane.setReport(text);
        // Goes through RichEdit, the writer and the reader, and requires the exact original text
        // back.
        QCOMPARE(rtftest::Reader::read(text::WriteRtf(*pane.document())).text(), text);
    }

    // LibreOffice Writer reads a saved report with the same text, line for line.
    void libreOfficeReadsTheText()
    {
        if (soffice().isEmpty())
            QSKIP("LibreOffice is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Mixes full-width punctuation, lines of leading or only blanks, RTF's special characters
        // and characters outside GB2312, one of them beyond the basic plane.
        const QString report = QStringLiteral("面相综合分析：\n★面型：国字面：脸型方正，为人刚直。\n★额头：\n"
                                              "★面上的痣与墨：眉中藏痣：聪明。\n  耳有痣：孝顺。\n  \n"
                                              "ASCII {braces} \\backslash\\ 100%\n\n€ 麵 \U0001F600 Ω");
        forms::RichEdit pane;
        pane.setReport(report);
        // Random formatting with seed 7 must not change the text that LibreOffice extracts.
        formatRandomly(*pane.document(), 7);
        const QString file = dir.filePath(QStringLiteral("report.rtf"));
        pane.saveToFile(file);

        const QByteArray text =
            convertWithLibreOffice(file, dir.path(), QStringLiteral("txt:Text (encoded):UTF8,LF"), QStringLiteral("txt"));
        QVERIFY(!text.isEmpty());
        QString got = QString::fromUtf8(text);
        // A byte order mark, if LibreOffice writes one, is dropped before comparing.
        if (got.startsWith(QChar(0xFEFF)))
            got.remove(0, 1);
        // LibreOffice's text output ends with a newline, so the report gains one to compare line
        // for line.
        QCOMPARE(got.split(QLatin1Char('\n')), (report + QLatin1Char('\n')).split(QLatin1Char('\n')));
    }

    // LibreOffice Writer shows a saved report with the same look: each stretch of text in its
    // font (for Chinese and Latin letters alike), size, colour and style.
    void libreOfficeShowsTheLook()
    {
        if (soffice().isEmpty())
            QSKIP("LibreOffice is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        forms::RichEdit pane;
        pane.setReport(QStringLiteral("面相综合分析：\n粗体红色\n斜体 下划线 删除线 Latin"));
        // Offsets are relative to the block; for example format(2, 3, 3, ...) covers 下划线,
        // characters 3–5 of 斜体 下划线 删除线 Latin.
        const auto format = [&](int block, int from, int length, const QTextCharFormat &f) {
            QTextCursor c(pane.document());
            const int start = pane.document()->findBlockByNumber(block).position() + from;
            c.setPosition(start);
            c.setPosition(start + length, QTextCursor::KeepAnchor);
            c.mergeCharFormat(f);
        };
        QTextCharFormat boldRed;
        boldRed.setFontWeight(QFont::Bold);
        boldRed.setForeground(QColor(0xC0, 0x10, 0x20));
        boldRed.setFontPointSize(14);
        format(1, 0, 4, boldRed);
        QTextCharFormat italic;
        italic.setFontItalic(true);
        format(2, 0, 2, italic);
        QTextCharFormat underline;
        underline.setFontUnderline(true);
        format(2, 3, 3, underline);
        QTextCharFormat strike;
        strike.setFontStrikeOut(true);
        strike.setFontFamilies(QStringList{QStringLiteral("DejaVu Sans")});
        // 删除线 at 7–9 also gets a Latin font, so both its Latin and its Asian font attributes must
        // carry it, while " Latin" from 10 on stays unformatted.
        format(2, 7, 3, strike);
        const QString file = dir.filePath(QStringLiteral("look.rtf"));
        pane.saveToFile(file);

        // Converted to flat ODF so the text attributes can be read from a single XML file.
        const auto spans =
            spanAttributes(convertWithLibreOffice(file, dir.path(), QStringLiteral("fodt"), QStringLiteral("fodt")));
        struct Expected {
            QString text, font, size, color;
            bool bold, italic, underline, strike;
        };
        // Unformatted text is expected in 宋体 at 9pt and black; each row's text must come out as
        // one whole stretch.
        const Expected table[] = {
            {QStringLiteral("面相综合分析："), QStringLiteral("宋体"), QStringLiteral("9pt"), QStringLiteral("#000000"), false,
             false, false, false},
            {QStringLiteral("粗体红色"), QStringLiteral("宋体"), QStringLiteral("14pt"), QStringLiteral("#c01020"), true, false,
             false, false},
            {QStringLiteral("斜体"), QStringLiteral("宋体"), QStringLiteral("9pt"), QStringLiteral("#000000"), false, true, false,
             false},
            {QStringLiteral("下划线"), QStringLiteral("宋体"), QStringLiteral("9pt"), QStringLiteral("#000000"), false, false,
             true, false},
            {QStringLiteral("删除线"), QStringLiteral("DejaVu Sans"), QStringLiteral("9pt"), QStringLiteral("#000000"), false,
             false, false, true},
            {QStringLiteral(" Latin"), QStringLiteral("宋体"), QStringLiteral("9pt"), QStringLiteral("#000000"), false, false,
             false, false},
        };
        for (const Expected &e : table) {
            QVERIFY2(
                spans.contains(e.text),
                qPrintable(
                    QStringLiteral("no stretch \"%1\" in %2").arg(e.text, QStringList(spans.keys()).join(QLatin1Char('|')))));
            const QMap<QString, QString> a = spans.value(e.text);
            QCOMPARE(a.value(QStringLiteral("style:font-name")), e.font);
            // LibreOffice keeps separate Western and Asian attributes, and each must match.
            QCOMPARE(a.value(QStringLiteral("style:font-name-asian")), e.font);
            QCOMPARE(a.value(QStringLiteral("fo:font-size")), e.size);
            QCOMPARE(a.value(QStringLiteral("style:font-size-asian")), e.size);
            QCOMPARE(a.value(QStringLiteral("fo:color")), e.color);
            QCOMPARE(a.value(QStringLiteral("fo:font-weight")) == QLatin1String("bold"), e.bold);
            // Weight, underline and strike-out may be missing from a span's attributes, so a
            // missing value is read as normal or none.
            QCOMPARE(a.value(QStringLiteral("style:font-weight-asian"), QStringLiteral("normal")) == QLatin1String("bold"),
                     e.bold);
            QCOMPARE(a.value(QStringLiteral("fo:font-style")) == QLatin1String("italic"), e.italic);
            QCOMPARE(a.value(QStringLiteral("style:text-underline-style"), QStringLiteral("none")) != QLatin1String("none"),
                     e.underline);
            QCOMPARE(a.value(QStringLiteral("style:text-line-through-style"), QStringLiteral("none")) != QLatin1String("none"),
                     e.strike);
        }
    }

private:
    // The GB2312 characters from initTestCase, walked through by generateText.
    QString gb_;
};

QOVARI_FORMS_TEST_MAIN(RtfTest)
#include "test_rtf.moc"
