// The illustration store and the JPEG decoder: names without regard to case, missing names,
// and damaged pictures that raise an error instead of ending the program.
#include "TestKit.h"

#include "content/Illustrations.h"
#include "content/Jpeg.h"
#include "base/Error.h"
#include "text/GbText.h"

#include <QFile>
#include <QRandomGenerator>

using content::LoadIllustration;

namespace {
GbText name(const char *n)
{
    return GbText::fromBytes(n);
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
}  // namespace

class IllustrationTest : public QObject {
    Q_OBJECT
private slots:
    // Every stored picture is found under its name in capitals, small letters and a mix,
    // and decodes to the same picture.
    void namesIgnoreCase()
    {
        const QStringList names = content::IllustrationNames();
        QVERIFY(names.contains(QStringLiteral("ZZ_GOOD1")));
        for (const QString &stored : names) {
            if (stored.startsWith(QStringLiteral("ZZ_BAD")))
                continue;
            QString mixed = stored.toLower();
            for (int i = 0; i < mixed.size(); i += 2)
                mixed[i] = mixed[i].toUpper();
            QImage upper, lower, mix;
            QVERIFY(LoadIllustration(upper, GbText::fromUnicode(stored)));
            QVERIFY(LoadIllustration(lower, GbText::fromUnicode(stored.toLower())));
            QVERIFY(LoadIllustration(mix, GbText::fromUnicode(mixed)));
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
        QVERIFY(!LoadIllustration(bitmap, GbText::fromBytes(missing.toStdString())));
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
            LoadIllustration(bitmap, GbText::fromBytes(stored.toStdString()));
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
