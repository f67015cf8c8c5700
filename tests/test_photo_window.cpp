// The photo window on the portrait: it opens and finds the face, each overlay switches on and
// off, dragging the hairline moves the forehead's places and not the chin's, the finder rings
// 印堂 for the 28th year; without the model it names the package to install, and a file that
// is no photo gets a clear message. Set QOVARI_SHOTS_DIR to keep the window's pictures.
#include "TestKit.h"

#include "charts/PhotoWindow.h"
#include "dialogs/OptionDialog.h"
#include "forms/Controls.h"
#include "readings/FeatureTable.h"
#include "readings/GuidedReading.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cmath>
#include <map>

using charts::PhotoView;
using charts::PhotoWindow;

namespace {

const QString kPortrait = QStringLiteral(QOVARI_TEST_PHOTOS "/astronaut.png");
constexpr int kReadTimeoutMs = 600000;  // the first read loads the model; the machine may be busy

QPointF positionOf(const face::FaceReading &r, int age)
{
    for (const face::PhotoPosition &p : r.positions(content::Sex::Man))
        if (p.age == age)
            return p.at;
    return {};
}

double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Strongly red pixels of the picture within `radius` of `centre`.
int redPixelsNear(const QImage &image, const QPointF &centre, int radius)
{
    int n = 0;
    for (int y = int(centre.y()) - radius; y <= int(centre.y()) + radius; ++y)
        for (int x = int(centre.x()) - radius; x <= int(centre.x()) + radius; ++x) {
            if (!image.rect().contains(x, y))
                continue;
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 70 && c.blue() < 70;
        }
    return n;
}

void keepShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("QOVARI_SHOTS_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + "/" + name + ".png");
}

}  // namespace

class PhotoWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void withoutTheModel();
    void notAPhoto();
    void portrait();
    void overlaysSwitch_data();
    void overlaysSwitch();
    void draggingTheHairline();
    void finderRingsYintang();
    void guidedReadingFromPhoto();

private:
    // Opens the photo in the window and waits until it has been read.
    bool open(PhotoWindow &w, const QString &path)
    {
        QSignalSpy read(&w, &PhotoWindow::photoRead);
        w.openPhoto(path);
        return read.wait(kReadTimeoutMs);
    }

    QTemporaryDir dir_;
    std::unique_ptr<PhotoWindow> window_;
};

void PhotoWindowTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir_.filePath("cache")));
}

// Runs before any test loads the model: the program's one model is then still unloaded.
void PhotoWindowTest::withoutTheModel()
{
    qputenv("QOVARI_FACE_MODEL", QFile::encodeName(dir_.filePath("no-model.dat")));
    PhotoWindow w;
    w.show();
    QVERIFY(open(w, kPortrait));
    qunsetenv("QOVARI_FACE_MODEL");
    QVERIFY2(w.status().contains(QStringLiteral("libdlib-data")), qPrintable(w.status()));
    QVERIFY(w.reading());
    QCOMPARE(w.reading()->photo.size, QSize(512, 512));  // the photo is shown all the same
    QVERIFY(w.suggestions().empty());
    keepShot(&w, "photo-without-model");
}

void PhotoWindowTest::notAPhoto()
{
    const QString path = dir_.filePath("notes.jpg");
    QFile notes(path);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("这不是照片\n");
    notes.close();
    PhotoWindow w;
    w.show();
    QVERIFY(open(w, path));
    QVERIFY2(w.status().contains(path) && w.status().contains(QStringLiteral("不是可读的照片")), qPrintable(w.status()));
    QVERIFY(!w.reading());
}

void PhotoWindowTest::portrait()
{
    if (!QFileInfo::exists(face::modelPath()))
        QSKIP("the face points' model is not installed (package libdlib-data)");
    window_ = std::make_unique<PhotoWindow>();
    window_->resize(1100, 760);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(open(*window_, kPortrait));
    QVERIFY2(window_->status().contains(QStringLiteral("找到 1 张人脸")), qPrintable(window_->status()));
    QVERIFY(window_->reading() && window_->reading()->reading.isValid());
    // The proposals are listed, each as its rule.
    auto *list = window_->findChild<QListWidget *>("suggestions");
    QVERIFY(list);
    QCOMPARE(list->count(), int(window_->suggestions().size()));
    for (int i = 0; i < list->count(); ++i)
        QCOMPARE(list->item(i)->text(), window_->suggestions()[size_t(i)].rule);
    QVERIFY(window_->findChild<QPushButton *>("startReading")->isEnabled());
}

void PhotoWindowTest::overlaysSwitch_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("overlay");
    QTest::newRow("三停") << "showZones" << int(face::ThreeZoneLines);
    QTest::newRow("十二宫") << "showPalaces" << int(face::PalaceRings);
    QTest::newRow("流年") << "showAnnual" << int(face::AnnualNumbers);
    QTest::newRow("特征点") << "showPoints" << int(face::FacePoints);
}

void PhotoWindowTest::overlaysSwitch()
{
    if (!window_)
        QSKIP("no portrait window");
    QFETCH(QString, box);
    QFETCH(int, overlay);
    auto *check = window_->findChild<QCheckBox *>(box);
    QVERIFY(check);
    // Each overlay alone, then off.
    for (QCheckBox *other : window_->findChildren<QCheckBox *>())
        other->setChecked(false);
    const QImage bare = window_->view()->grab().toImage();
    check->click();
    QCOMPARE(window_->view()->overlays(), overlay);
    const QImage shown = window_->view()->grab().toImage();
    QVERIFY(shown != bare);
    keepShot(window_.get(), "photo-" + box);
    check->click();
    QCOMPARE(window_->view()->overlays(), 0);
    QCOMPARE(window_->view()->grab().toImage(), bare);
}

void PhotoWindowTest::draggingTheHairline()
{
    if (!window_)
        QSKIP("no portrait window");
    PhotoView *view = window_->view();
    const face::FaceReading &f = window_->reading()->reading;
    const QPointF tianzhong = positionOf(f, 16), dige = positionOf(f, 71);
    const QPointF hairline = f.hairline();
    const QPoint from = view->handleAt(face::Anchor::Hairline).toPoint();
    const QPoint to = from - QPoint(0, 40);
    QSignalSpy moved(window_.get(), &PhotoWindow::anchorMoved);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(view, from - QPoint(0, 20));
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    QVERIFY(moved.count() >= 1);
    const QPointF hairlineNow = window_->reading()->reading.hairline();
    QVERIFY2(hairlineNow.y() < hairline.y() - 1, qPrintable(QString("hairline %1 -> %2").arg(hairline.y()).arg(hairlineNow.y())));
    // 天中, on the forehead, rises with the hairline; 地阁, the chin, stays.
    QVERIFY(positionOf(f, 16).y() < tianzhong.y() - 1);
    QVERIFY(distance(positionOf(f, 71), dige) < 0.05);
    keepShot(window_.get(), "photo-hairline-dragged");
}

void PhotoWindowTest::finderRingsYintang()
{
    if (!window_)
        QSKIP("no portrait window");
    for (QCheckBox *other : window_->findChildren<QCheckBox *>())
        other->setChecked(false);
    PhotoView *view = window_->view();
    const QPointF yintang = view->photoToView().map(positionOf(window_->reading()->reading, 28));
    const int before = redPixelsNear(view->grab().toImage(), yintang, 40);
    auto *age = window_->findChild<QSpinBox *>("ageFinder");
    QVERIFY(age);
    age->setValue(28);
    const QString text = window_->findChild<QPlainTextEdit *>("finderText")->toPlainText();
    QVERIFY2(text.startsWith(QStringLiteral("二十八岁（虚岁） 印堂")), qPrintable(text));
    QVERIFY(redPixelsNear(view->grab().toImage(), yintang, 40) > before + 20);
    window_->findChild<QCheckBox *>("showAnnual")->setChecked(true);
    keepShot(window_.get(), "photo-finder-28");
    window_->findChild<QCheckBox *>("showAnnual")->setChecked(false);
    window_->findChild<QCheckBox *>("showZones")->setChecked(true);
    window_->findChild<QCheckBox *>("showPalaces")->setChecked(true);
    keepShot(window_.get(), "photo-zones-palaces");
    window_.reset();
}

// The guided face reading with a photo's proposals: each proposed option is marked and the
// first of a dialog selected; dialogs without a proposal open as they always do.
void PhotoWindowTest::guidedReadingFromPhoto()
{
    const std::vector<face::Suggestion> proposals = {
        {"TFrm2_mei", 3, QStringLiteral("眉短"), "browToEye", 0.82, {}},
        {"TFrm2_mei", 6, QStringLiteral("一字眉"), "browArch", 0.05, {}},
        {"TFrm3_kou", 2, QStringLiteral("仰月口"), "mouthCornerLift", 0.16, {}},
    };
    struct Seen {
        int selected = -1;
        QList<int> marked;
    };
    std::map<QString, Seen> seen;
    ModalDriver driver(120000);
    for (size_t i = 0; i < readings::faceFeatures().size(); ++i)
        driver.then<dialogs::FeatureDialog>([&seen](dialogs::FeatureDialog *d) {
            if (auto *group = d->findChild<forms::RadioGroup *>("Rdo")) {
                Seen &s = seen[d->objectName()];
                s.selected = group->currentIndex();
                for (int k = 0; group->button(k); ++k)
                    if (group->button(k)->text().contains(QStringLiteral("照片建议")))
                        s.marked << k;
                if (d->objectName() == "TFrm2_mei")
                    keepShot(d, "guided-from-photo-brows");
            }
            d->reject();
        });
    readings::runGuidedDialogs(readings::faceFeatures(), proposals);
    QVERIFY2(driver.done(), driver.report());
    QCOMPARE(seen["TFrm2_mei"].selected, 3);
    QCOMPARE(seen["TFrm2_mei"].marked, (QList<int>{3, 6}));
    QCOMPARE(seen["TFrm3_kou"].selected, 2);
    QCOMPARE(seen["TFrm3_kou"].marked, QList<int>{2});
    QVERIFY(seen["TFrm2_yan"].marked.isEmpty());
    QCOMPARE(seen["TFrm2_yan"].selected, 4);  // the eye dialog's own default
}

QOVARI_TEST_MAIN(PhotoWindowTest)
#include "test_photo_window.moc"
