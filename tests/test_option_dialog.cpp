// The option dialog, on the forehead dialog: picture on selection, reading on OK in browse
// and guided mode, Cancel, Esc and the close box, keyboard use, and the error display.
#include "DialogKit.h"

#include "content/Pictures.h"
#include "content/ReadingText.h"
#include "content/GlyphIcon.h"
#include "dialogs/face/ForeheadDialog.h"

#include <QPlainTextEdit>

namespace {

// Turns a reading into a QString, because the message box text captured by the driver is a
// QString; resultText() is compared with content::ReadingText directly instead.
QString reading(int id)
{
    return content::ReadingText(id).toUnicode();
}

// A dialog whose pictures are damaged, to see a decoding error reach the error display.
class TBrokenPictures : public OptionDialog {
    Q_OBJECT
public:
    // The definition is a function-local static, built on the first call and returned by
    // reference, so the OptionDialog base gets a definition that outlives every dialog built from
    // it. kNoneFits is option 0, and the test below expects picks 1 to 3 to raise a decoding
    // message each and pick 4 to find no picture at all.
    static const OptionDef &Definition()
    {
        static const OptionDef def{
            .className = QStringLiteral("TBrokenPictures"),
            .caption = QStringLiteral("测试"),
            .client = {400, 240},
            .groupCaption = QStringLiteral("选择"),
            .options = {kNoneFits, QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙"), QStringLiteral("丁")},
            .base = 200,
            .prefix = QStringLiteral("zz_bad"),
            .firstPictured = 1,
            .rdo = {8, 8, 150, 200},
            .image = {200, 30, 100, 80},
            .label = {220, 8, 42, 14},
            .ok = {200, 200, 65, 25},
            .cancel = {280, 200, 65, 25},
        };
        return def;
    }
    // A null parent lets the test keep the dialog on the stack and own its lifetime, apart from
    // the global Frm1_e.
    TBrokenPictures() : OptionDialog(Definition(), nullptr) {}
};

}  // namespace

class OptionDialogTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs cleanup after every test function and every data row. Deleting Frm1_e and
    // nulling it gives each test a fresh dialog. Deleting null does nothing, so tests that never
    // create one still pass through here.
    void cleanup()
    {
        delete Frm1_e;
        Frm1_e = nullptr;
    }

    // Checks the state right after construction: index 0 (none fits) is selected, the picture box
    // and the result are empty, the dialog is in browse mode, and the side picture Image87 is
    // already filled.
    void opening()
    {
        Frm1_e = new ForeheadDialog;
        QCOMPARE(Frm1_e->windowTitle(), QStringLiteral("上停-额"));
        QCOMPARE(Frm1_e->size(), QSize(647, 385));
        QCOMPARE(child<forms::RadioGroup>(Frm1_e, "Rdo")->title(), QStringLiteral("选择符合的额头"));
        QCOMPARE(child<forms::RadioGroup>(Frm1_e, "Rdo")->items(),
                 QStringList({QStringLiteral("没有符合的"), QStringLiteral("额上有三条狐纹向上"), QStringLiteral("额上有王字纹"),
                              QStringLiteral("额上有山字纹"), QStringLiteral("额上横纹杂乱"), QStringLiteral("额上有悬针纹"),
                              QStringLiteral("Ｍ形额")}));
        QCOMPARE(child<forms::RadioGroup>(Frm1_e, "Rdo")->currentIndex(), 0);
        QVERIFY(child<forms::PictureBox>(Frm1_e, "Image1")->isEmpty());
        QVERIFY(Frm1_e->resultText().empty());
        QVERIFY(!Frm1_e->guidedMode());
        QVERIFY(!child<forms::PictureBox>(Frm1_e, "Image87")->isEmpty());
        QCOMPARE(child<forms::Memo>(Frm1_e, "Memo1")->lines().size(), 4);
        QCOMPARE(child<forms::Memo>(Frm1_e, "Memo2")->lines().size(), 44);
        QVERIFY(!child<forms::Memo>(Frm1_e, "Memo1")->isReadOnly());
        QVERIFY(child<forms::Memo>(Frm1_e, "Memo2")->isReadOnly());
        QCOMPARE(child<QPushButton>(Frm1_e, "BitBtn1")->text(), QStringLiteral("确定"));
        QCOMPARE(child<QPushButton>(Frm1_e, "BitBtn2")->text(), QStringLiteral("取消"));
        QCOMPARE(child<QLabel>(Frm1_e, "Label1")->text(), QStringLiteral("示意图"));

        // Shown: the focus starts in the first memo.
        ModalDriver driver;
        // The driver's step runs while exec() blocks, so the focus is read into this variable
        // there. The comparison waits until exec() has returned, which happens after the step
        // clicks Cancel.
        QWidget *focused = nullptr;
        driver.then<ForeheadDialog>([&](ForeheadDialog *d) {
            focused = d->focusWidget();
            clickButton(child<QPushButton>(d, "BitBtn2"));
        });
        Frm1_e->exec();
        // done() fails the test with the driver's report when a queued step never ran.
        QVERIFY2(driver.done(), driver.report());
        QCOMPARE(focused, static_cast<QWidget *>(child<forms::Memo>(Frm1_e, "Memo1")));
    }

    // OK and Cancel carry their glyphs at their own size, and the disabled twins when
    // disabled; on a screen scaled by 2 the glyph drawn at twice its size; a size between
    // drawings gets the next larger one scaled down.
    void buttonGlyphs_data()
    {
        // Each row names only the base glyph; the disabled twin and the 2x drawing are loaded from
        // names derived from it.
        QTest::addColumn<QString>("glyph");
        QTest::newRow("OK") << "glyph_ok";
        QTest::newRow("Cancel") << "glyph_cancel";
    }
    void buttonGlyphs()
    {
        QFETCH(QString, glyph);
        // Both sides are converted to one pixel format, so QCOMPARE compares pixels and not the
        // storage format of an icon pixmap against a loaded image.
        const auto pixels = [](const QImage &image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); };
        Frm1_e = new ForeheadDialog;
        QPushButton *button =
            glyph == QLatin1String("glyph_ok") ? child<QPushButton>(Frm1_e, "BitBtn1") : child<QPushButton>(Frm1_e, "BitBtn2");
        const QImage normal = content::LoadPicture(glyph);
        const QImage disabled = content::LoadPicture(glyph + QStringLiteral("_disabled"));
        const QImage normal2x = content::LoadPicture2x(glyph);
        QVERIFY(!normal.isNull() && !disabled.isNull() && !normal2x.isNull());
        QCOMPARE(button->iconSize(), normal.size());
        const QIcon icon = button->icon();
        QCOMPARE(pixels(icon.pixmap(normal.size(), 1.0).toImage()), pixels(normal));
        QCOMPARE(pixels(icon.pixmap(normal.size(), 1.0, QIcon::Disabled).toImage()), pixels(disabled));
        // Asking for device pixel ratio 2.0 must return the 2x drawing itself, tagged with ratio
        // 2, and not the 1x glyph stretched.
        const QPixmap sharp = icon.pixmap(normal.size(), 2.0);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(pixels(sharp.toImage()), pixels(normal2x));
        // For an 18x18 glyph this is 27x27, and actualSize must report 27x27: a size between
        // drawings is drawn from the larger one scaled down, not capped at 18x18.
        const QSize between = normal.size() * 3 / 2;
        QCOMPARE(icon.actualSize(between), normal.size().scaled(between, Qt::KeepAspectRatio));
        // Integer halving: an 18x18 glyph asks for 9x9 and a 17x17 one for 8x8, and the returned
        // pixmap must have that size.
        const QSize half = normal.size() / 2;
        QCOMPARE(icon.pixmap(half, 1.0).size(), normal.size().scaled(half, Qt::KeepAspectRatio));

        // Without a twin the glyph is greyed; without a drawing there is no icon.
        const QIcon single = content::GlyphIcon({normal});
        // With only one drawing, the disabled pixmap keeps its size but must differ from the
        // normal pixels, so a greyed copy is generated.
        QCOMPARE(single.pixmap(normal.size(), 1.0, QIcon::Disabled).size(), normal.size());
        QVERIFY(pixels(single.pixmap(normal.size(), 1.0, QIcon::Disabled).toImage()) != pixels(normal));
        QVERIFY(content::GlyphIcon({}).isNull());
        QVERIFY(content::GlyphIcon({QImage()}).isNull());
    }

    // An icon of drawings known by their sizes reads each drawing only when it is first
    // drawn, and once: a screen at 1x never decodes the larger ones.
    void glyphsReadOnDemand()
    {
        // The list is static so that the captureless lambda below can append to it. It is cleared
        // first because a static keeps its contents if the function runs again.
        static QStringList reads;
        reads.clear();
        const auto read = [](const QString &path) {
            reads << path;
            // The fake reader returns an image of the size declared for its path, 18x18 for "1x"
            // and 36x36 otherwise, so reads and declared sizes agree.
            QImage image(path == QLatin1String("1x") ? QSize(18, 18) : QSize(36, 36), QImage::Format_ARGB32);
            image.fill(Qt::red);
            return image;
        };
        const QIcon icon =
            content::GlyphIcon({{QSize(18, 18), QStringLiteral("1x")}, {QSize(36, 36), QStringLiteral("2x")}}, {}, read);
        // The available sizes come from the declared sizes alone, and the empty read list proves
        // that listing them decoded nothing.
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{18, 18}, {36, 36}}));
        QVERIFY(reads.isEmpty());
        QCOMPARE(icon.pixmap(QSize(18, 18), 1.0).size(), QSize(18, 18));
        QCOMPARE(reads, QStringList{QStringLiteral("1x")});
        // Greyed for the disabled look from the drawing already read.
        QVERIFY(!icon.pixmap(QSize(18, 18), 1.0, QIcon::Disabled).isNull());
        // A repeated request for the same size must come from the drawing already read, so the
        // list still holds one entry.
        icon.pixmap(QSize(18, 18), 1.0);
        QCOMPARE(reads, QStringList{QStringLiteral("1x")});
        // At ratio 2.0 the 36x36 drawing is needed, and only now is it read.
        QCOMPARE(icon.pixmap(QSize(18, 18), 2.0).size(), QSize(36, 36));
        QCOMPARE(reads, (QStringList{QStringLiteral("1x"), QStringLiteral("2x")}));
        // A drawing without a size is left out; without any there is no icon.
        QVERIFY(content::GlyphIcon({{QSize(), QStringLiteral("1x")}}, {}, read).isNull());
    }

    // Options 1-4 show nothing, 5 and 6 the two forehead pictures, 0 empties the box.
    void pictureFollowsSelection()
    {
        Frm1_e = new ForeheadDialog;
        const QImage needle = illustration("F_1_ER1");
        const QImage mShape = illustration("F_1_ER2");
        QVERIFY(!needle.isNull() && !mShape.isNull() && needle != mShape);
        ModalDriver driver;
        driver.then<ForeheadDialog>([&](ForeheadDialog *d) {
            for (int k = 1; k <= 4; ++k) {
                pick(d, k);
                QVERIFY(child<forms::PictureBox>(d, "Image1")->isEmpty());
            }
            pick(d, 5);
            QCOMPARE(child<forms::PictureBox>(d, "Image1")->picture(), needle);
            pick(d, 6);
            QCOMPARE(child<forms::PictureBox>(d, "Image1")->picture(), mShape);
            pick(d, 0);
            QVERIFY(child<forms::PictureBox>(d, "Image1")->isEmpty());
            // pictureName gives the lower-case form of the names passed to illustration(). Option
            // 4 has no picture, so its name is empty.
            QCOMPARE(d->pictureName(5).bytes(), std::string("f_1_er1"));
            QCOMPARE(d->pictureName(6).bytes(), std::string("f_1_er2"));
            QVERIFY(d->pictureName(4).empty());
            // Cancel ends the modal loop; without it exec() would never return.
            clickButton(child<QPushButton>(d, "BitBtn2"));
        });
        Frm1_e->exec();
        QVERIFY2(driver.done(), driver.report());
    }

    // Arrow keys move the selection and the picture follows.
    void keyboardSelection()
    {
        Frm1_e = new ForeheadDialog;
        ModalDriver driver;
        driver.then<ForeheadDialog>([&](ForeheadDialog *d) {
            // Starting from option 4, which has no picture, Down must reach 5 and show its
            // picture, and Up must empty the box again.
            pick(d, 4);
            QVERIFY(child<forms::PictureBox>(d, "Image1")->isEmpty());
            pressKey(d, Qt::Key_Down);
            QCOMPARE(child<forms::RadioGroup>(d, "Rdo")->currentIndex(), 5);
            QCOMPARE(child<forms::PictureBox>(d, "Image1")->picture(), illustration("F_1_ER1"));
            pressKey(d, Qt::Key_Up);
            QCOMPARE(child<forms::RadioGroup>(d, "Rdo")->currentIndex(), 4);
            QVERIFY(child<forms::PictureBox>(d, "Image1")->isEmpty());
            // Esc rejects the dialog, which the comparison with exec()'s result checks.
            pressKey(d, Qt::Key_Escape);
        });
        QCOMPARE(Frm1_e->exec(), int(QDialog::Rejected));
        QVERIFY2(driver.done(), driver.report());
    }

    // Browse mode: each OK on a form shows its reading and keeps the dialog open.
    void browseOkShowsReading()
    {
        // In browse mode OK does not close the dialog. It shows the reading in a message box,
        // which acceptMessage records (text and title) and accepts before the next step runs.
        Frm1_e = new ForeheadDialog;
        QString text1, title1, text2, title2;
        bool openAfterFirst = false;
        ModalDriver driver;
        driver
            .then<ForeheadDialog>([&](ForeheadDialog *d) {
                pick(d, 5);
                clickButton(child<QPushButton>(d, "BitBtn1"));
            })
            .acceptMessage(&text1, &title1)
            .then<ForeheadDialog>([&](ForeheadDialog *d) {
                openAfterFirst = d->isVisible();
                // OK stores the reading of the chosen option: option 5 gives reading 205, as
                // option k gives 200 + k in every row below.
                QCOMPARE(d->resultText(), content::ReadingText(205));
                QCOMPARE(child<forms::PictureBox>(d, "Image1")->picture(), illustration("F_1_ER1"));
                QCOMPARE(child<forms::RadioGroup>(d, "Rdo")->currentIndex(), 5);
                pick(d, 6);
                clickButton(child<QPushButton>(d, "BitBtn1"));
            })
            .acceptMessage(&text2, &title2)
            .then<ForeheadDialog>([&](ForeheadDialog *d) { clickButton(child<QPushButton>(d, "BitBtn2")); });
        QCOMPARE(Frm1_e->exec(), int(QDialog::Rejected));
        QVERIFY2(driver.done(), driver.report());
        QVERIFY(openAfterFirst);
        QCOMPARE(title1, QStringLiteral("解释"));
        QCOMPARE(text1, reading(205));
        QCOMPARE(title2, QStringLiteral("解释"));
        QCOMPARE(text2, reading(206));
        // Cancel leaves the reading of the last OK.
        QCOMPARE(Frm1_e->resultText(), content::ReadingText(206));
        // Only the two expected message boxes appeared.
        QVERIFY(driver.unexpectedMessages().isEmpty());
    }

    // How each way of closing leaves the dialog, in both modes; no message box in any.
    void closing_data()
    {
        QTest::addColumn<bool>("guided");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        // Nonzero ids follow 200 + option: guided OK on 3 gives 203, Enter with option 1 gives
        // 201. Browse OK on none closes with Accepted and an empty result, unlike browse OK on a
        // real option, which keeps the dialog open.
        QTest::addColumn<int>("readingId");  // 0: empty
        QTest::newRow("browse OK on none") << false << 0 << "ok" << int(QDialog::Accepted) << 0;
        QTest::newRow("guided OK on 3") << true << 3 << "ok" << int(QDialog::Accepted) << 203;
        QTest::newRow("guided OK on none") << true << 0 << "ok" << int(QDialog::Accepted) << 0;
        QTest::newRow("guided Enter on OK") << true << 1 << "enter" << int(QDialog::Accepted) << 201;
        // Cancel, Esc and the close box reject and leave the result empty even with an option
        // picked, since no OK was pressed.
        QTest::newRow("guided Cancel") << true << 4 << "cancel" << int(QDialog::Rejected) << 0;
        QTest::newRow("guided Esc") << true << 6 << "esc" << int(QDialog::Rejected) << 0;
        QTest::newRow("guided close box") << true << 5 << "close" << int(QDialog::Rejected) << 0;
        QTest::newRow("browse Esc") << false << 2 << "esc" << int(QDialog::Rejected) << 0;
        QTest::newRow("browse close box") << false << 2 << "close" << int(QDialog::Rejected) << 0;
    }
    void closing()
    {
        QFETCH(bool, guided);
        QFETCH(int, option);
        QFETCH(QString, how);
        QFETCH(int, result);
        QFETCH(int, readingId);
        Frm1_e = new ForeheadDialog;
        // The mode is set before exec(). In guided mode OK closes the dialog with Accepted instead
        // of showing a message.
        Frm1_e->setGuidedMode(guided);
        ModalDriver driver;
        driver.then<ForeheadDialog>([&](ForeheadDialog *d) {
            pick(d, option);
            if (how == QLatin1String("ok")) {
                clickButton(child<QPushButton>(d, "BitBtn1"));
            } else if (how == QLatin1String("enter")) {
                // OK gets the focus first, so Return presses the focused button, as in a real
                // keyboard use.
                child<QPushButton>(d, "BitBtn1")->setFocus();
                pressKey(d, Qt::Key_Return);
            } else if (how == QLatin1String("cancel")) {
                clickButton(child<QPushButton>(d, "BitBtn2"));
            } else if (how == QLatin1String("esc")) {
                pressKey(d, Qt::Key_Escape);
            } else {
                // close() goes through the same close event as the title-bar close box.
                d->close();
            }
        });
        QCOMPARE(Frm1_e->exec(), result);
        QVERIFY2(driver.done(), driver.report());
        QVERIFY(!Frm1_e->isVisible());
        // An empty default GbText stands for rows whose id is 0.
        QCOMPARE(Frm1_e->resultText(), readingId ? content::ReadingText(readingId) : text::GbText());
        QCOMPARE(driver.unexpectedMessages(), QStringList());
    }

    // Enter presses only the focused button: in the editable memo it is a line break.
    void enterOutsideButtonsDoesNotClose()
    {
        Frm1_e = new ForeheadDialog;
        Frm1_e->setGuidedMode(true);
        bool stillOpen = false;
        ModalDriver driver;
        driver.then<ForeheadDialog>([&](ForeheadDialog *d) {
            // Return in the editable memo must add a line (count + 1). Return on a radio button
            // must not close the dialog. The visibility is recorded before Cancel closes it.
            child<forms::Memo>(d, "Memo1")->setFocus();
            const int before = child<forms::Memo>(d, "Memo1")->lines().size();
            pressKey(d, Qt::Key_Return);
            QCOMPARE(child<forms::Memo>(d, "Memo1")->lines().size(), before + 1);
            child<forms::RadioGroup>(d, "Rdo")->button(0)->setFocus();
            pressKey(d, Qt::Key_Return);
            stillOpen = d->isVisible();
            clickButton(child<QPushButton>(d, "BitBtn2"));
        });
        Frm1_e->exec();
        QVERIFY2(driver.done(), driver.report());
        QVERIFY(stillOpen);
    }

    // A damaged picture: the error display shows the decoder's message, the dialog stays
    // open and its picture box keeps what it showed.
    void damagedPictureReachesErrorDisplay()
    {
        // A stack object and not Frm1_e, so cleanup's delete never touches it.
        TBrokenPictures dialog;
        // A known green picture lets the test see that failed decodes leave the box unchanged.
        QImage before(10, 10, QImage::Format_RGB32);
        before.fill(Qt::green);
        child<forms::PictureBox>(&dialog, "Image1")->setPicture(before);
        QString t1, t2, t3, h1, h2, h3;
        ModalDriver driver;
        // Each of picks 1 to 3 must raise exactly one message box. Its text and title go into
        // t1-t3 and h1-h3, and then the box must still hold the green picture.
        driver.then<TBrokenPictures>([](TBrokenPictures *d) { pick(d, 1); })
            .acceptMessage(&t1, &h1)
            .then<TBrokenPictures>([](TBrokenPictures *d) { pick(d, 2); })
            .acceptMessage(&t2, &h2)
            .then<TBrokenPictures>([](TBrokenPictures *d) { pick(d, 3); })
            .acceptMessage(&t3, &h3)
            .then<TBrokenPictures>([&](TBrokenPictures *d) {
                QCOMPARE(child<forms::PictureBox>(d, "Image1")->picture(), before);
                pick(d, 4);  // no such picture: the box empties, nothing is said
                QVERIFY(child<forms::PictureBox>(d, "Image1")->isEmpty());
                clickButton(child<QPushButton>(d, "BitBtn2"));
            });
        dialog.exec();
        QVERIFY2(driver.done(), driver.report());
        // Each message must start with the decoder's "JPEG" prefix, and all three must carry the
        // same fixed application title.
        for (const QString &t : {t1, t2, t3})
            QVERIFY2(t.startsWith(QStringLiteral("JPEG")), qPrintable(t));
        for (const QString &h : {h1, h2, h3})
            QCOMPARE(h, QStringLiteral("Qovari面相手相V1.0"));
        QVERIFY(driver.unexpectedMessages().isEmpty());
    }
};

QOVARI_TEST_MAIN(OptionDialogTest)
#include "test_option_dialog.moc"
