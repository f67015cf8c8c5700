// Reading the face on a photo: variants of one portrait made here (mirrored, scaled, turned,
// grey, stored turned with an EXIF orientation) read alike; the centre line's positions lie
// where the points put them and move with the photo; broken inputs are refused with the right
// kind of error; `qovari --measure` prints its JSON and exits with its codes. The model is
// loaded once for the whole program; without it the tests are skipped.
#include "face/PhotoReading.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <png.h>

#include <cmath>
#include <cstdio>

namespace {

const QString kPortrait = QStringLiteral(QOVARI_TEST_PHOTOS "/astronaut.png");

double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QPointF positionOf(const face::FaceReading &r, int age, content::Sex sex = content::Sex::Man)
{
    for (const face::PhotoPosition &p : r.positions(sex))
        if (p.age == age)
            return p.at;
    return {};
}

// A minimal EXIF block (APP1 contents) holding only an orientation.
QByteArray exifBlock(int orientation)
{
    QByteArray b("Exif\0\0", 6);
    b += QByteArray("II*\0\x08\0\0\0", 8);           // little-endian TIFF, IFD0 at 8
    b += QByteArray("\x01\0", 2);                    // one entry
    b += QByteArray("\x12\x01\x03\0\x01\0\0\0", 8);  // 0x0112, SHORT, count 1
    b += char(orientation);
    b += QByteArray("\0\0\0", 3);
    b += QByteArray("\0\0\0\0", 4);  // no next IFD
    return b;
}

// A JPEG of the image with an EXIF orientation inserted after its start marker.
QByteArray jpegWithOrientation(const QImage &image, int orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    const QByteArray exif = exifBlock(orientation);
    QByteArray app1("\xff\xe1", 2);
    const int length = exif.size() + 2;
    app1 += char(length >> 8);
    app1 += char(length & 0xff);
    app1 += exif;
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

// A grey PNG of w × h, one shade with a darker band, written row by row.
bool writeHugePng(const QString &path, int w, int h)
{
    FILE *f = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(size_t(w), 200);
    for (int y = 0; y < h; ++y) {
        std::fill(row.begin(), row.end(), png_byte(y > h / 3 && y < h / 2 ? 60 : 200));
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

// A landscape without a face: sky, sun, hills.
QImage landscape()
{
    QImage image(800, 500, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(90, 140, 220));
    sky.setColorAt(1, QColor(200, 220, 250));
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(250, 220, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(620, 90), 45, 45);
    p.setBrush(QColor(70, 130, 60));
    p.drawEllipse(QRectF(-200, 280, 700, 400));
    p.setBrush(QColor(50, 110, 50));
    p.drawEllipse(QRectF(300, 320, 800, 400));
    return image;
}

QImage greyOf(const QImage &colour)
{
    QImage grey(colour.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x) {
            const QRgb c = colour.pixel(x, y);
            grey.scanLine(y)[x] = uchar(face::greyOf(qRed(c), qGreen(c), qBlue(c)));
        }
    return grey;
}

}  // namespace

class TestPhoto : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void variants_data();
    void variants();
    void greyProposesTheSame();
    void centreLine();
    void largestFaceFirst();
    void brokenInputs_data();
    void brokenInputs();
    void hugePhoto();
    void noFace();
    void exifOrientations();
    void measureCommand();
    void measureCommandErrors_data();
    void measureCommandErrors();

private:
    face::PhotoReading read(const QString &path) { return face::readPhoto(face::loadPhoto(path), *model_); }
    QString save(const QImage &image, const QString &name)
    {
        const QString path = dir_.filePath(name);
        if (!image.save(path))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    QTemporaryDir dir_;
    std::shared_ptr<const face::ShapeModel> model_;
    QImage portrait_;
    face::PhotoReading reference_;
};

void TestPhoto::initTestCase()
{
    QVERIFY(dir_.isValid());
    // The compact cache goes to this run's own folder, not the user's.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir_.filePath("cache")));
    if (!QFileInfo::exists(face::modelPath()))
        QSKIP("the face points' model is not installed (package libdlib-data)");
    model_ = face::sharedModel();
    QVERIFY(model_);
    QVERIFY(portrait_.load(kPortrait));
    reference_ = read(kPortrait);
    QCOMPARE(reference_.photo.size, QSize(512, 512));
    QCOMPARE(reference_.faces.size(), size_t(1));
    QCOMPARE(reference_.chosen, 0);
}

// Each variant is the portrait under a known map; the points read on it must be the
// portrait's points under that map, to within a few hundredths of the eyes' distance.
void TestPhoto::variants_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("mirrored") << "mirrored";
    QTest::newRow("half size") << "half";
    QTest::newRow("two and a half times") << "large";
    QTest::newRow("turned 4 degrees") << "turned";
    QTest::newRow("grey") << "grey";
    QTest::newRow("JPEG") << "jpeg";
}

void TestPhoto::variants()
{
    QFETCH(QString, kind);
    QImage image = portrait_;
    QTransform map;  // portrait pixels to variant pixels
    QString name = kind + ".png";
    if (kind == "mirrored") {
        image = portrait_.mirrored(true, false);
        map = QTransform(-1, 0, 0, 1, portrait_.width(), 0);
    } else if (kind == "half" || kind == "large") {
        const double s = kind == "half" ? 0.5 : 2.5;
        image = portrait_.scaled(portrait_.size() * s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        map = QTransform::fromScale(s, s);
    } else if (kind == "turned") {
        const QTransform turn = QTransform().rotate(4);
        image = portrait_.transformed(turn, Qt::SmoothTransformation);
        map = QImage::trueMatrix(turn, portrait_.width(), portrait_.height());
    } else if (kind == "grey") {
        image = greyOf(portrait_);
    } else if (kind == "jpeg") {
        name = "portrait.jpg";
    }
    const face::PhotoReading r = read(save(image, name));
    QCOMPARE(r.photo.size, image.size());
    QVERIFY(r.chosen == 0);
    const double eyes = r.reading.eyeDistance();
    const face::Points &got = r.reading.points();
    const face::Points &was = reference_.reading.points();
    // A mirrored face's points swap sides: dlib's point i lands on its partner's place.
    static const int partner[68] = {16, 15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,  0,  26, 25, 24, 23, 22, 21,
                                    20, 19, 18, 17, 27, 28, 29, 30, 35, 34, 33, 32, 31, 45, 44, 43, 42, 47, 46, 39, 38, 37, 36,
                                    41, 40, 54, 53, 52, 51, 50, 49, 48, 59, 58, 57, 56, 55, 64, 63, 62, 61, 60, 67, 66, 65};
    double sum = 0;
    for (int i = 0; i < 68; ++i) {
        const int j = kind == "mirrored" ? partner[i] : i;
        sum += distance(got[size_t(i)], map.map(was[size_t(j)]));
    }
    QVERIFY2(sum / 68 < 0.08 * eyes, qPrintable(QString("mean point error %1 px, eyes %2 px").arg(sum / 68).arg(eyes)));
    // The centre line's positions move with the photo.
    for (int age : {28, 41, 48, 51, 60, 71}) {
        const double off = distance(positionOf(r.reading, age), map.map(positionOf(reference_.reading, age)));
        QVERIFY2(off < 0.1 * eyes, qPrintable(QString("age %1 off by %2 px").arg(age).arg(off)));
    }
}

void TestPhoto::greyProposesTheSame()
{
    const face::PhotoReading grey = read(save(greyOf(portrait_), "grey.png"));
    auto names = [](const face::FaceReading &r) {
        QStringList out;
        for (const face::Suggestion &s : r.suggestions())
            out << QString("%1/%2/%3").arg(s.window).arg(s.option).arg(s.label);
        return out;
    };
    QCOMPARE(names(grey.reading), names(reference_.reading));
    QCOMPARE(grey.reading.points(), reference_.reading.points());
    QVERIFY(!names(reference_.reading).isEmpty());
    for (const face::Suggestion &s : reference_.reading.suggestions()) {
        QVERIFY(s.rule.startsWith(s.label + QStringLiteral("：")));
        QVERIFY2(s.rule.contains(QString::number(s.value, 'f', 2)), qPrintable(s.rule));
    }
}

// The centre line's places lie where the points put them: 印堂 between the brows' heads, 山根
// between the eyes, 准头 on the tip of the nose, 人中 between the nose and the upper lip, 水星
// on the mouth, 地阁 on the chin; all on the line through the middle of the face.
void TestPhoto::centreLine()
{
    const face::FaceReading &f = reference_.reading;
    const face::Points &p = f.points();
    const double eyes = f.eyeDistance();
    const QPointF eyeMiddle = (f.anchor(face::Anchor::LeftEye) + f.anchor(face::Anchor::RightEye)) / 2;
    struct Expect {
        int age;
        const char *place;
        QPointF near;
        double within;  // in eye distances
    };
    // clang-format off
    const Expect expected[] = {
        {28, "印堂", (p[21] + p[22]) / 2, 0.25},
        {41, "山根", (eyeMiddle + p[27]) / 2, 0.2},
        {48, "准头", p[30], 0.2},
        {51, "人中", (p[33] + p[51]) / 2, 0.15},
        {60, "水星", (p[62] + p[66]) / 2, 0.15},
        {71, "地阁", p[8], 0.2},
    };
    // clang-format on
    for (const Expect &e : expected) {
        QPointF at;
        QString place;
        for (const face::PhotoPosition &pos : f.positions(content::Sex::Man))
            if (pos.age == e.age) {
                at = pos.at;
                place = pos.place;
            }
        QCOMPARE(place, QString::fromUtf8(e.place));
        QVERIFY2(
            distance(at, e.near) < e.within * eyes,
            qPrintable(
                QString("%1 at %2,%3, expected near %4,%5").arg(place).arg(at.x()).arg(at.y()).arg(e.near.x()).arg(e.near.y())));
    }
    // A woman's centre line is the man's; her years at the ears change sides.
    QCOMPARE(positionOf(f, 28, content::Sex::Woman), positionOf(f, 28));
    const double manEar = positionOf(f, 1).x(), womanEar = positionOf(f, 1, content::Sex::Woman).x();
    QVERIFY((manEar - eyeMiddle.x()) * (womanEar - eyeMiddle.x()) < 0);
    // The hairline and the three zones: four lines, top to bottom.
    const face::ThreeZones z = f.threeZones();
    QVERIFY(z.upper > 0 && z.middle > 0 && z.lower > 0);
    QVERIFY(z.lines[0].p1().y() < z.lines[1].p1().y() && z.lines[2].p1().y() < z.lines[3].p1().y());
    QCOMPARE(f.palaces().size(), face::palaceRings().size());
}

void TestPhoto::largestFaceFirst()
{
    QImage both(1400, 700, QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter p(&both);
    p.drawImage(QRect(0, 50, 400, 400), portrait_);
    p.drawImage(QRect(500, 0, 700, 700), portrait_);
    p.end();
    const face::PhotoReading r = read(save(both, "two.png"));
    QCOMPARE(r.faces.size(), size_t(2));
    QVERIFY(r.faces[0].width() > r.faces[1].width());
    QVERIFY(r.reading.anchor(face::Anchor::Chin).x() > 500);
    face::PhotoReading other = r;
    face::chooseFace(other, 1, *model_);
    QCOMPARE(other.chosen, 1);
    QVERIFY(other.reading.anchor(face::Anchor::Chin).x() < 400);
}

void TestPhoto::brokenInputs_data()
{
    QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
    QTest::addColumn<int>("kind");
    QFile file(kPortrait);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    portrait_.save(&buffer, "JPEG", 90);
    const int damaged = int(face::PhotoError::Kind::Damaged);
    QTest::newRow("text, not an image") << QByteArray("這不是照片，只是文字。\n") << int(face::PhotoError::Kind::NotImage);
    QTest::newRow("GIF") << QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14) << int(face::PhotoError::Kind::NotImage);
    QTest::newRow("JPEG cut in half") << jpeg.left(jpeg.size() / 2) << damaged;
    QTest::newRow("JPEG cut after its header") << jpeg.left(700) << damaged;
    QTest::newRow("PNG cut in half") << png.left(png.size() / 2) << damaged;
    QTest::newRow("PNG without its end") << png.left(png.size() - 12) << damaged;
    QByteArray flipped = jpeg;
    for (int i = jpeg.size() / 3; i < jpeg.size() / 3 + 400; ++i)
        flipped[i] = char(0xff);
    QTest::newRow("JPEG with a damaged stretch") << flipped << damaged;
    QTest::newRow("no such file") << QByteArray() << int(face::PhotoError::Kind::Unreadable);
}

void TestPhoto::brokenInputs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QString path = dir_.filePath("missing.jpg");
    if (!bytes.isEmpty()) {
        path = dir_.filePath(QString("broken-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    try {
        face::loadPhoto(path);
        QFAIL("the photo was read");
    } catch (const face::PhotoError &e) {
        QCOMPARE(int(e.kind()), kind);
        QVERIFY2(e.message().contains(path), qPrintable(e.message()));
    }
}

// 20000 × 20000 pixels are read row by row into a copy of 1500; the photo is never held whole.
void TestPhoto::hugePhoto()
{
    const QString path = dir_.filePath("huge.png");
    QVERIFY(writeHugePng(path, 20000, 20000));
    const face::Photo photo = face::loadPhoto(path);
    QCOMPARE(photo.size, QSize(20000, 20000));
    QCOMPARE(photo.colour.size(), QSize(face::kMaxWorkSide, face::kMaxWorkSide));
    QCOMPARE(photo.grey.size(), photo.colour.size());
    // The dark band, a third of the way down, is where it was.
    QVERIFY(qGray(photo.colour.pixel(700, 600)) < 80);
    QVERIFY(qGray(photo.colour.pixel(700, 300)) > 180);
    QVERIFY(face::detectFaces(photo.grey).empty());
    QFile::remove(path);
}

void TestPhoto::noFace()
{
    const face::PhotoReading r = read(save(landscape(), "landscape.png"));
    QVERIFY(r.faces.empty());
    QCOMPARE(r.chosen, -1);
    QVERIFY(!r.reading.isValid());
}

// A photo stored turned, with the EXIF orientation that turns it upright, reads as the
// upright photo.
void TestPhoto::exifOrientations()
{
    struct Stored {
        int orientation;
        QImage pixels;
    };
    const Stored stored[] = {
        {1, portrait_},
        {3, portrait_.mirrored(true, true)},
        {6, portrait_.transformed(QTransform().rotate(270))},
        {8, portrait_.transformed(QTransform().rotate(90))},
        {2, portrait_.mirrored(true, false)},
    };
    const face::PhotoReading upright = read(save(portrait_, "upright.jpg"));
    for (const Stored &s : stored) {
        const QString path = dir_.filePath(QString("exif-%1.jpg").arg(s.orientation));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(jpegWithOrientation(s.pixels, s.orientation));
        out.close();
        const face::PhotoReading r = read(path);
        QCOMPARE(r.photo.size, QSize(512, 512));
        QCOMPARE(r.chosen, 0);
        const double off = distance(r.reading.anchor(face::Anchor::NoseTip), upright.reading.anchor(face::Anchor::NoseTip));
        QVERIFY2(off < 0.1 * upright.reading.eyeDistance(),
                 qPrintable(QString("orientation %1: nose off by %2 px").arg(s.orientation).arg(off)));
    }
}

void TestPhoto::measureCommand()
{
    for (const char *sex : {"男", "女"}) {
        QProcess run;
        run.start(QStringLiteral(QOVARI_BINARY), {"--measure", kPortrait, "--sex", QString::fromUtf8(sex)});
        QVERIFY(run.waitForFinished(300000));
        QCOMPARE(run.exitCode(), 0);
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(run.readAllStandardOutput(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(o["image"].toArray(), (QJsonArray{512, 512}));
        QCOMPARE(o["faces"].toInt(), 1);
        const QJsonArray landmarks = o["landmarks"].toArray();
        QCOMPARE(landmarks.size(), 68);
        QCOMPARE(landmarks[30].toArray()[0].toDouble(), reference_.reading.points()[30].x());
        const QJsonObject positions = o["positions"].toObject();
        QCOMPARE(positions.size(), 100);
        QCOMPARE(positions["28"].toObject()["place"].toString(), QStringLiteral("印堂"));
        const QPointF yintang(positions["28"].toObject()["x"].toDouble(), positions["28"].toObject()["y"].toDouble());
        QVERIFY(distance(yintang, positionOf(reference_.reading, 28)) < 0.01);
        // A woman's years start at her right ear: the 20th, 右辅角 for a man, is her 左辅角.
        QCOMPARE(positions["20"].toObject()["place"].toString(),
                 QString::fromUtf8(std::string_view(sex) == "男" ? "左辅角" : "右辅角"));
        const QJsonObject measures = o["measures"].toObject();
        QVERIFY(measures.contains("browToEye") && measures.contains("upperZone") && measures.contains("chinToJaw"));
        for (const QJsonValue &v : o["suggestions"].toArray()) {
            const QJsonObject s = v.toObject();
            QVERIFY(s["window"].toString().startsWith("TFrm"));
            QVERIFY(s["option"].toInt() > 0);
            QVERIFY(!s["label"].toString().isEmpty());
            QVERIFY(measures.contains(s["measure"].toString()));
            QCOMPARE(s["value"].toDouble(), measures[s["measure"].toString()].toDouble());
        }
    }
}

void TestPhoto::measureCommandErrors_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("code");
    QTest::newRow("no face") << "landscape.png" << 1;
    QTest::newRow("not an image") << "notes.txt" << 2;
    QTest::newRow("no such file") << "nowhere.jpg" << 2;
}

void TestPhoto::measureCommandErrors()
{
    QFETCH(QString, file);
    QFETCH(int, code);
    save(landscape(), "landscape.png");
    QFile notes(dir_.filePath("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a photo\n");
    notes.close();
    const QString path = dir_.filePath(file);
    QProcess run;
    run.start(QStringLiteral(QOVARI_BINARY), {"--measure", path});
    QVERIFY(run.waitForFinished(300000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), code);
    QVERIFY(QString::fromLocal8Bit(run.readAllStandardError()).contains(path));
}

QTEST_GUILESS_MAIN(TestPhoto)
#include "test_photo.moc"
