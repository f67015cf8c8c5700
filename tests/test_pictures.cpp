// Pictures as sharp as the text at any display scale: the drawings at twice their size (and
// icons at three times), and a picture box that shows the sharp drawing wherever it would
// enlarge the picture. CTest runs this once more with QT_SCALE_FACTOR=2.
#include "TestKit.h"

#include "content/Illustrations.h"
#include "content/Pictures.h"
#include "forms/Controls.h"
#include "text/GbText.h"

#include <QDir>

namespace {

QImage solid(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A drawing of one-pixel columns, blue and green in turn: drawn pixel for pixel, its
// neighbouring columns keep their colours; scaled, they blur into each other.
QImage stripes(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, x % 2 ? qRgb(0, 255, 0) : qRgb(0, 0, 255));
    return image;
}

// The box as drawn on its screen, in device pixels.
QImage drawn(forms::PictureBox *box)
{
    return box->grab().toImage();
}

QStringList fixedPictures()
{
    QStringList names;
    for (const QString &f : QDir(QStringLiteral(":/pictures")).entryList(QDir::Files, QDir::Name))
        names << f.section(QLatin1Char('.'), 0, -2);
    return names;
}

// The program's icon and the icons and glyphs of tabs, menus and buttons, as against the
// pictures of the windows.
bool isIcon(const QString &name)
{
    for (const char *prefix : {"app_icon", "glyph_", "menu_", "tab_"})
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

}  // namespace

class PictureTest : public QObject {
    Q_OBJECT
private slots:
    // Every illustration and every fixed picture of the windows has its drawing at twice
    // its size, and every icon and glyph one at three times.
    void sharpDrawings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("illustration");
        for (const QString &name : storedIllustrations())
            if (!name.startsWith(QLatin1String("ZZ_")))  // the tests' own pictures
                QTest::addRow("%s", qPrintable(name)) << name << true;
        for (const QString &name : fixedPictures())
            QTest::addRow("%s", qPrintable(name)) << name << false;
    }
    void sharpDrawings()
    {
        QFETCH(QString, name);
        QFETCH(bool, illustration);
        QImage picture, sharp;
        if (illustration) {
            QVERIFY(content::LoadIllustration(picture, text::GbText::fromUnicode(name)));
            QVERIFY(content::LoadIllustration2x(sharp, text::GbText::fromUnicode(name)));
        } else {
            picture = content::LoadPicture(name);
            sharp = content::LoadPicture2x(name);
        }
        QVERIFY(!picture.isNull());
        QVERIFY(!sharp.isNull());
        QCOMPARE(sharp.size(), picture.size() * 2);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(sharp.deviceIndependentSize(), QSizeF(picture.size()));
        // A picture's size is read from its header alone (a box stretching it needs no more),
        // and a JPEG's sharp drawing decodes to three bytes a pixel with the same colours.
        if (!illustration) {
            QCOMPARE(content::PictureSize(name), picture.size());
            if (QFile::exists(QStringLiteral(":/pictures@2x/") + name + QStringLiteral(".jpg"))) {
                const QImage compact = content::LoadPicture2x(name, QImage::Format_RGB888);
                QCOMPARE(compact.format(), QImage::Format_RGB888);
                QCOMPARE(compact.devicePixelRatio(), 2.0);
                QCOMPARE(compact, sharp.convertToFormat(QImage::Format_RGB888));
            }
        }
        if (!illustration && isIcon(name)) {
            // Icons and glyphs carry their larger drawings as larger sizes; the small ones (tab
            // and menu icons, glyphs) also at three times.
            const bool disabled = name.endsWith(QLatin1String("_disabled"));
            const QString base = disabled ? name.chopped(int(qstrlen("_disabled"))) : name;
            const QIcon icon = base.startsWith(QLatin1String("glyph_")) ? content::LoadGlyph(base) : content::LoadIcon(base);
            QList<QSize> sizes{picture.size(), picture.size() * 2};
            if (picture.width() <= 18)
                sizes << picture.size() * 3;
            QCOMPARE(icon.availableSizes(disabled ? QIcon::Disabled : QIcon::Normal), sizes);
        }
    }

    // The sharp illustration is found by name without regard to case, like the picture.
    void sharpNamesIgnoreCase()
    {
        QImage upper, lower;
        QVERIFY(content::LoadIllustration2x(upper, text::GbText::fromBytes("F_2_MEI3")));
        QVERIFY(content::LoadIllustration2x(lower, text::GbText::fromBytes("f_2_Mei3")));
        QCOMPARE(lower, upper);
        QImage other;
        QVERIFY(content::LoadIllustration2x(other, text::GbText::fromBytes("f_2_mei10")));
        QVERIFY(other != upper);
    }

    // Without a sharp drawing of a name the loader says so and leaves the bitmap alone; the
    // picture itself may well exist (the tests' ZZ_GOOD1 has none at 2x).
    void missingSharpDrawing_data()
    {
        QTest::addColumn<QByteArray>("name");
        for (const char *n : {"zz_good1", "f_2_mei12", "fo_0", "", "../illustrations/FO_1", "F_2_MEI1.jpg"})
            QTest::addRow("%s", n) << QByteArray(n);
    }
    void missingSharpDrawing()
    {
        QFETCH(QByteArray, name);
        const QImage marker = solid({3, 2}, Qt::magenta);
        QImage bitmap = marker;
        QVERIFY(!content::LoadIllustration2x(bitmap, text::GbText::fromBytes(name.toStdString())));
        QCOMPARE(bitmap, marker);
    }

    // A fixed picture without a sharp drawing gives a null image, silently.
    void missingSharpPicture()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QVERIFY(content::LoadPicture2x(QStringLiteral("TFrmNone.Image9")).isNull());
    }

    // The box draws its sharp drawing wherever the picture would be enlarged: on a scaled
    // screen, or stretched beyond its own size in either direction. Elsewhere it draws the
    // picture. Either way its picture stays the 1x one.
    void pictureBoxChoosesDrawing_data()
    {
        using M = forms::PictureBox::Mode;
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("enlarged");  // larger than the picture's 40 × 20
        QTest::addColumn<bool>("ownSize");   // drawn at the picture's own size
        QTest::newRow("stretched larger") << int(M::Stretch) << QSize(70, 35) << true << false;
        QTest::newRow("stretched wider only") << int(M::Stretch) << QSize(60, 16) << true << false;
        QTest::newRow("stretched taller only") << int(M::Stretch) << QSize(30, 24) << true << false;
        QTest::newRow("stretched to its size") << int(M::Stretch) << QSize(40, 20) << false << true;
        QTest::newRow("stretched smaller") << int(M::Stretch) << QSize(30, 16) << false << false;
        QTest::newRow("clipped") << int(M::Clip) << QSize(30, 16) << false << true;
        QTest::newRow("clipped in a larger box") << int(M::Clip) << QSize(70, 35) << false << true;
        QTest::newRow("sized to its picture") << int(M::AutoSize) << QSize(10, 10) << false << true;
    }
    void pictureBoxChoosesDrawing()
    {
        QFETCH(int, mode);
        QFETCH(QSize, box);
        QFETCH(bool, enlarged);
        QFETCH(bool, ownSize);
        QWidget window;
        auto *pictureBox = new forms::PictureBox(&window, forms::PictureBox::Mode(mode));
        pictureBox->resize(box);
        window.show();
        const QImage picture = solid({40, 20}, Qt::red);
        const QImage sharp = stripes({80, 40});
        pictureBox->setPicture(picture, sharp);
        QCOMPARE(pictureBox->picture(), picture);
        QCOMPARE(pictureBox->sharpPicture().size(), QSize(80, 40));
        QCOMPARE(pictureBox->sharpPicture().devicePixelRatio(), 2.0);

        const qreal scale = pictureBox->devicePixelRatioF();
        const bool wantSharp = scale > 1 || enlarged;
        const QImage shown = drawn(pictureBox);
        const QColor middle = shown.pixelColor(shown.width() / 4, shown.height() / 4);
        QVERIFY2((middle.red() > 200) != wantSharp, qPrintable(QStringLiteral("scale %1: %2").arg(scale).arg(middle.name())));
        if (scale == 2 && ownSize) {
            // At its own size on a screen of twice the pixels, the sharp drawing lands pixel
            // for pixel: its one-pixel stripes are still there.
            QCOMPARE(shown.pixel(0, 0), qRgb(0, 0, 255));
            QCOMPARE(shown.pixel(1, 0), qRgb(0, 255, 0));
            QCOMPARE(shown.pixel(2, 1), qRgb(0, 0, 255));
        }

        // Without a sharp drawing, the picture: the old sharp one is not kept.
        pictureBox->setPicture(solid({40, 20}, Qt::red));
        QVERIFY(pictureBox->sharpPicture().isNull());
        const QImage plain = drawn(pictureBox);
        QVERIFY(plain.pixelColor(plain.width() / 4, plain.height() / 4).red() > 200);
        pictureBox->setPicture(picture, sharp);
        pictureBox->clear();
        QVERIFY(pictureBox->isEmpty());
        QVERIFY(pictureBox->sharpPicture().isNull());
    }

    // Given as a source, the sharp drawing is read once, and only when the box first draws
    // an enlarged picture; a source that fails leaves the picture shown.
    void pictureBoxReadsSharpDrawingWhenNeeded_data()
    {
        using M = forms::PictureBox::Mode;
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("enlarged");
        QTest::addColumn<bool>("fails");
        QTest::newRow("stretched larger") << int(M::Stretch) << QSize(70, 35) << true << false;
        QTest::newRow("clipped") << int(M::Clip) << QSize(30, 16) << false << false;
        QTest::newRow("sized to its picture") << int(M::AutoSize) << QSize(10, 10) << false << false;
        QTest::newRow("stretched larger, source fails") << int(M::Stretch) << QSize(70, 35) << true << true;
    }
    void pictureBoxReadsSharpDrawingWhenNeeded()
    {
        QFETCH(int, mode);
        QFETCH(QSize, box);
        QFETCH(bool, enlarged);
        QFETCH(bool, fails);
        QWidget window;
        auto *pictureBox = new forms::PictureBox(&window, forms::PictureBox::Mode(mode));
        pictureBox->resize(box);
        window.show();
        int reads = 0;
        pictureBox->setPicture(solid({40, 20}, Qt::red),
                               std::make_unique<CountingSource>(solid({80, 40}, Qt::blue), &reads, fails));
        QCOMPARE(reads, 0);
        const bool needed = enlarged || pictureBox->devicePixelRatioF() > 1;
        for (int i = 0; i < 3; ++i) {
            const QImage shown = drawn(pictureBox);
            const QColor middle = shown.pixelColor(shown.width() / 4, shown.height() / 4);
            QCOMPARE(middle.blue() > 200, needed && !fails);
        }
        QCOMPARE(reads, needed ? 1 : 0);
        QCOMPARE(pictureBox->sharpPicture().isNull(), fails);
        QCOMPARE(reads, 1);
        QCOMPARE(pictureBox->picture(), solid({40, 20}, Qt::red));
    }

    // A box whose picture's source tells the picture's size draws an enlarged picture from the
    // sharp drawing without decoding the picture; asked for it, it reads it then, once.
    void pictureBoxShowsSharpDrawingWithoutPicture()
    {
        struct SizedSource : CountingSource {
            using CountingSource::CountingSource;
            QSize size() const override { return QSize(40, 20); }
        };
        QWidget window;
        auto *pictureBox = new forms::PictureBox(&window, forms::PictureBox::Mode::Stretch);
        pictureBox->resize(70, 35);
        window.show();
        int pictureReads = 0, sharpReads = 0;
        pictureBox->setPictureSource(std::make_unique<SizedSource>(solid({40, 20}, Qt::red), &pictureReads),
                                     std::make_unique<CountingSource>(solid({80, 40}, Qt::blue), &sharpReads));
        const QImage shown = drawn(pictureBox);
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::blue));
        QCOMPARE(sharpReads, 1);
        QCOMPARE(pictureReads, 0);
        QCOMPARE(pictureBox->picture(), solid({40, 20}, Qt::red));
        QCOMPARE(pictureBox->sharpPicture().devicePixelRatio(), 2.0);
        drawn(pictureBox);
        QCOMPARE(pictureReads, 1);
        QCOMPARE(sharpReads, 1);
    }

    // A sharp drawing that is not larger than its picture is no sharp drawing at all, and
    // a sharp drawing without a picture shows nothing.
    void pictureBoxIgnoresUselessSharpDrawing()
    {
        forms::PictureBox box(nullptr, forms::PictureBox::Mode::Stretch);
        box.setPicture(solid({40, 20}, Qt::red), solid({40, 20}, Qt::blue));
        QVERIFY(box.sharpPicture().isNull());
        box.setPicture(QImage(), solid({80, 40}, Qt::blue));
        QVERIFY(box.isEmpty());
        QVERIFY(box.sharpPicture().isNull());
    }
};

QOVARI_TEST_MAIN(PictureTest)
#include "test_pictures.moc"
