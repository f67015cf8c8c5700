// The illustration store and the JPEG and PNG decoders: names without regard to case, missing
// names, pictures as Qt's own readers see them, and damaged pictures that raise an error
// instead of ending the program.
#include "TestKit.h"

#include "content/Illustrations.h"
#include "content/Jpeg.h"
#include "content/Png.h"
#include "base/Error.h"
#include "text/GbText.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>

using content::LoadIllustration;

namespace {
text::GbText name(const char *n)
{
    return text::GbText::fromBytes(n);
}

QImage marker()
{
    QImage m(3, 2, QImage::Format_RGB32);
    m.fill(Qt::magenta);
    return m;
}

QByteArray resource(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The built-in pictures with the given extension, by resource path.
QStringList builtInPictures(const char *extension)
{
    QStringList paths;
    QDirIterator it(QStringLiteral(":/pictures"), {QStringLiteral("*") + QLatin1String(extension)}, QDir::Files);
    while (it.hasNext())
        paths << it.next();
    paths.sort();
    return paths;
}

// The CRC-32 of PNG chunks.
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The picture as Qt's own reader for the format decodes it.
QImage readByQt(const QByteArray &bytes, const char *format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return reader.read();
}
}  // namespace

class IllustrationTest : public QObject {
    Q_OBJECT
private slots:
    // Every stored picture is found under its name in capitals, small letters and a mix,
    // and decodes to the same picture.
    void namesIgnoreCase()
    {
        const QStringList names = storedIllustrations();
        QVERIFY(names.contains(QStringLiteral("ZZ_GOOD1")));
        for (const QString &stored : names) {
            if (stored.startsWith(QStringLiteral("ZZ_BAD")))
                continue;
            QString mixed = stored.toLower();
            for (int i = 0; i < mixed.size(); i += 2)
                mixed[i] = mixed[i].toUpper();
            QImage upper, lower, mix;
            QVERIFY(LoadIllustration(upper, text::GbText::fromUnicode(stored)));
            QVERIFY(LoadIllustration(lower, text::GbText::fromUnicode(stored.toLower())));
            QVERIFY(LoadIllustration(mix, text::GbText::fromUnicode(mixed)));
            QVERIFY(!upper.isNull());
            QCOMPARE(lower, upper);
            QCOMPARE(mix, upper);
        }
    }

    void decodedAtFullSize()
    {
        QImage bitmap;
        QVERIFY(LoadIllustration(bitmap, name("zz_good1")));
        QCOMPARE(bitmap.size(), QSize(160, 120));
    }

    // A name the store lacks returns false and leaves the bitmap exactly as it was.
    void missingNames_data()
    {
        QTest::addColumn<QByteArray>("missing");
        for (const char *n : {"zz_good2", "zz_good", "zz_good10", "fo_0", "", "ZZ_GOOD1.jpg", "../readings",
                              "/illustrations/ZZ_GOOD1", "zz good1", "zz_good1 "})
            QTest::addRow("%s", n) << QByteArray(n);
    }
    void missingNames()
    {
        QFETCH(QByteArray, missing);
        QImage bitmap = marker();
        QVERIFY(!LoadIllustration(bitmap, text::GbText::fromBytes(missing.toStdString())));
        QCOMPARE(bitmap, marker());
    }

    // A damaged picture in the store raises an error and leaves the bitmap untouched.
    void damagedPictures_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("truncated") << QByteArray("zz_bad1");
        QTest::newRow("corrupt scan") << QByteArray("ZZ_BAD2");
        QTest::newRow("not a jpeg") << QByteArray("Zz_Bad3");
    }
    void damagedPictures()
    {
        QFETCH(QByteArray, stored);
        QImage bitmap = marker();
        bool raised = false;
        try {
            LoadIllustration(bitmap, text::GbText::fromBytes(stored.toStdString()));
        } catch (const base::Error &e) {
            raised = true;
            QVERIFY(!e.message().isEmpty());
        }
        QVERIFY(raised);
        QCOMPARE(bitmap, marker());
    }

    // Every cut and many random corruptions of a good picture either decode or raise
    // base::Error; none crashes (the sanitizer build runs this too).
    void decoderSurvivesDamage()
    {
        const QByteArray good = resource(QStringLiteral(":/illustrations/ZZ_GOOD1.jpg"));
        QVERIFY(!good.isEmpty());
        auto attempt = [](const QByteArray &bytes) {
            try {
                const QImage img = content::DecodeJpeg(bytes);
                return !img.isNull();
            } catch (const base::Error &) {
                return false;
            }
        };
        QVERIFY(attempt(good));
        for (qsizetype cut = 0; cut < good.size(); cut += 7)
            QVERIFY(!attempt(good.left(cut)));
        QRandomGenerator rng(1234);
        for (int round = 0; round < 400; ++round) {
            QByteArray bad = good;
            for (int flips = 0; flips < 1 + round % 5; ++flips)
                bad[rng.bounded(int(bad.size()))] = char(rng.bounded(256));
            attempt(bad);
        }
    }

    // The program's decoders give every built-in picture exactly as Qt's readers do: the
    // same format, the same colour in every pixel (no channel swapped, no alpha lost).
    void decodersAgreeWithQt_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("format");
        for (const char *ext : {".jpg", ".png"}) {
            const QStringList paths = builtInPictures(ext);
            QVERIFY(!paths.isEmpty());
            for (const QString &path : paths)
                QTest::newRow(qPrintable(path)) << path << QByteArray(ext + 1);
        }
    }
    void decodersAgreeWithQt()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, format);
        const QByteArray bytes = resource(path);
        const QImage ours = format == "png" ? content::DecodePng(bytes) : content::DecodeJpeg(bytes);
        const QImage qt = readByQt(bytes, format.constData());
        if (qt.isNull())
            QSKIP("Qt has no reader for this format here");
        QCOMPARE(ours.format(), qt.format());
        QCOMPARE(ours, qt);
    }

    // Cut and corrupted PNGs, in colour and on a palette, either decode or raise base::Error
    // with a message; none crashes.
    void pngDecoderSurvivesDamage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("colour") << QStringLiteral(":/pictures/app_icon.png");
        QTest::newRow("palette") << QStringLiteral(":/pictures/TFrmMain.Image1.png");
    }
    void pngDecoderSurvivesDamage()
    {
        QFETCH(QString, path);
        const QByteArray good = resource(path);
        QVERIFY(!good.isEmpty());
        auto attempt = [](const QByteArray &bytes) {
            try {
                return !content::DecodePng(bytes).isNull();
            } catch (const base::Error &e) {
                if (e.message().isEmpty())
                    throw;
                return false;
            }
        };
        QVERIFY(attempt(good));
        // Anything cut before the end of the picture data is refused.
        const qsizetype end = good.indexOf("IEND");
        QVERIFY(end > 0);
        for (qsizetype cut = 0; cut < end - 8; cut += 5)
            QVERIFY(!attempt(good.left(cut)));
        QRandomGenerator rng(4321);
        for (int round = 0; round < 400; ++round) {
            QByteArray bad = good;
            for (int flips = 0; flips < 1 + round % 5; ++flips)
                bad[rng.bounded(int(bad.size()))] = char(rng.bounded(256));
            attempt(bad);
        }
    }

    // A PNG header that declares an enormous picture (within what PNG allows) is refused
    // before anything is allocated.
    void pngAbsurdSizeRefused()
    {
        QByteArray bytes = resource(QStringLiteral(":/pictures/app_icon.png"));
        // IHDR: length(4) "IHDR"(4) width(4) height(4) ... at offset 8, its CRC after 13 bytes.
        QCOMPARE(bytes.mid(12, 4), QByteArray("IHDR"));
        for (int field : {16, 20}) {  // 20000 x 20000
            bytes[field] = 0;
            bytes[field + 1] = 0;
            bytes[field + 2] = char(0x4e);
            bytes[field + 3] = char(0x20);
        }
        const quint32 crc = crc32(bytes.mid(12, 17));
        for (int i = 0; i < 4; ++i)
            bytes[29 + i] = char(crc >> (24 - 8 * i));
        QVERIFY_THROWS_EXCEPTION(base::Error, content::DecodePng(bytes));
    }

    // A chunk that declares more bytes than the data holds (here 1.9 GB of text in a file of
    // a few hundred bytes) is refused at once, before libpng allocates what it declares.
    void pngChunkLongerThanDataRefused()
    {
        const QByteArray good = resource(QStringLiteral(":/pictures/app_icon.png"));
        const qsizetype afterHeader = 8 + 12 + 13;
        QCOMPARE(good.mid(12, 4), QByteArray("IHDR"));
        const QByteArray text = QByteArray("\x73\xAE\x27\x64tEXt", 8) + "Comment";
        const QByteArray bad = good.left(afterHeader) + text + good.mid(afterHeader);
        try {
            content::DecodePng(bad);
            QFAIL("decoded");
        } catch (const base::Error &e) {
            QCOMPARE(e.message(), QStringLiteral("PNG图像错误：数据不完整"));
        }
        // The picture itself, without that chunk, still reads.
        QVERIFY(!content::DecodePng(good).isNull());
    }

    // A header that declares an enormous picture is refused before anything is allocated.
    void absurdSizeRefused()
    {
        QByteArray bytes = resource(QStringLiteral(":/illustrations/ZZ_GOOD1.jpg"));
        const qsizetype sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(sof > 0);
        // SOF0: length(2) precision(1) height(2) width(2)
        bytes[sof + 5] = char(0xFF);
        bytes[sof + 6] = char(0xFF);
        bytes[sof + 7] = char(0xFF);
        bytes[sof + 8] = char(0xFF);
        QVERIFY_THROWS_EXCEPTION(base::Error, content::DecodeJpeg(bytes));
    }
};

QOVARI_TEST_MAIN(IllustrationTest)
#include "test_illustrations.moc"
