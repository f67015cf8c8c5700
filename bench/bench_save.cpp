// Speed of saving a large report: 1 MB of UTF-8 text (Chinese with some ASCII, in lines of
// report length) with mixed formatting every few words, written from a pane as RTF and as
// text, and the RTF writer alone in memory. Run: build/bench/bench_save.
#include "forms/Application.h"
#include "forms/RichEdit.h"
#include "text/RtfWriter.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtTest>

namespace {

// Fixed seed 1, so every run saves the same text. The braces and backslash in the words are
// characters RTF must escape.
QString largeReport()
{
    static const QString words[] = {QStringLiteral("★面型："),       QStringLiteral("国字面"),     QStringLiteral("脸型方正，"),
                                    QStringLiteral("为人刚直"),      QStringLiteral("眉中藏痣："), QStringLiteral("聪明。"),
                                    QStringLiteral("ASCII {text} "), QStringLiteral("100% \\ ")};
    QRandomGenerator rng(1);
    QString text;
    qsizetype utf8 = 0;
    while (utf8 < 1000000) {
        QString line;
        const int n = rng.bounded(4, 40);
        for (int i = 0; i < n; ++i)
            line += words[rng.bounded(int(std::size(words)))];
        // Counts UTF-8 bytes, not QChars, plus one for the newline. The loop stops at the first
        // line that reaches 1,000,000.
        utf8 += line.toUtf8().size() + 1;
        text += line;
        text += QLatin1Char('\n');
    }
    return text;
}

// Fixed seed 2. A span of 3 to 29 characters starts every 20 to 79 positions. Stopping 40 before
// the end keeps the longest span inside the text. characterCount minus one leaves out the
// document's closing paragraph separator.
void formatMixed(QTextDocument *doc)
{
    QRandomGenerator rng(2);
    const int length = doc->characterCount() - 1;
    for (int pos = 0; pos + 40 < length; pos += rng.bounded(20, 80)) {
        QTextCursor c(doc);
        c.setPosition(pos);
        c.setPosition(pos + rng.bounded(3, 30), QTextCursor::KeepAnchor);
        QTextCharFormat f;
        // Five kinds of formatting, each equally likely: bold, italic, colour, size or font
        // family.
        switch (rng.bounded(5)) {
        case 0:
            f.setFontWeight(QFont::Bold);
            break;
        case 1:
            f.setFontItalic(true);
            break;
        case 2:
            f.setForeground(QColor::fromRgb(rng.bounded(0x1000000)));
            break;
        case 3:
            f.setFontPointSize(12);
            break;
        default:
            f.setFontFamilies(QStringList{QStringLiteral("DejaVu Sans")});
            break;
        }
        c.mergeCharFormat(f);
    }
}

}  // namespace

class SaveBench : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Built once, shared by every benchmark slot.
        pane_.setReport(largeReport());
        formatMixed(pane_.document());
        QVERIFY(dir_.isValid());
    }

    void saveAsRtf()
    {
        pane_.setPlainTextMode(false);
        QBENCHMARK
        {
            pane_.saveToFile(dir_.filePath(QStringLiteral("report.rtf")));
        }
    }

    void saveAsText()
    {
        pane_.setPlainTextMode(true);
        QBENCHMARK
        {
            pane_.saveToFile(dir_.filePath(QStringLiteral("report.txt")));
        }
        // Restored so that slots run after this one write RTF again.
        pane_.setPlainTextMode(false);
    }

    void writeRtfInMemory()
    {
        QByteArray rtf;
        QBENCHMARK
        {
            rtf = text::WriteRtf(*pane_.document());
        }
        // The assignment inside the condition sets told, so the size is printed only on the slot's
        // first call even if QtTest runs it again.
        static bool told = false;
        if (!told && (told = true))
            qInfo() << "RTF size:" << rtf.size() << "bytes for" << pane_.document()->characterCount() << "characters";
    }

private:
    forms::RichEdit pane_;
    QTemporaryDir dir_;
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::Application app(argc, argv);
    SaveBench bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_save.moc"
