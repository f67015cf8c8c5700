// Zoom in the reference windows (Ctrl+wheel, Ctrl+plus/minus/0, 100 % to 300 %, the centre
// kept) and a picture opened alone by a double-click.
#include "DialogKit.h"

#include "charts/AnnualChart.h"
#include "charts/PalaceChart.h"
#include "charts/PeopleGuide.h"
#include "dialogs/face/ForeheadDialog.h"
#include "forms/PictureViewer.h"

#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include <memory>

namespace {

// The point at the centre of the view, in design pixels.
QPointF viewCentre(QScrollArea *area, qreal factor)
{
    const QSize view = area->viewport()->size();
    return (QPointF(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()) +
            QPointF(view.width(), view.height()) / 2) /
           factor;
}

void ctrlWheel(QWidget *over, int steps)
{
    const QPoint at = over->rect().center();
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &wheel);
}

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT
private slots:
    // The annual chart: Ctrl+plus steps up, scales every control and the picture from its
    // design size, and keeps the point at the centre of the view; Ctrl+minus steps down,
    // Ctrl+0 returns to the design; the zoom stays within 100 % and 300 %.
    void annualChartKeys()
    {
        AnnualChart chart;
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QScrollArea *area = child<QScrollArea>(&chart, "ScrollBox");
        QWidget *client = area->widget();
        QCOMPARE(client->size(), AnnualChart::kContentSize);
        area->verticalScrollBar()->setValue(300);
        const QPointF before = viewCentre(area, 1.0);

        QTest::keyClick(&chart, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(chart.zoom()->factor(), 1.25);
        QTest::keyClick(&chart, Qt::Key_Equal, Qt::ControlModifier);
        QTest::keyClick(&chart, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&chart, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(chart.zoom()->factor(), 2.0);
        QCOMPARE(client->size(), AnnualChart::kContentSize * 2);
        QCOMPARE(child<forms::PictureBox>(&chart, "Image1")->geometry(), QRect(6, 384, 1106, 1574));
        QCOMPARE(child<forms::Memo>(&chart, "Memo2")->font().pixelSize(), 24);
        QCOMPARE(child<QSpinBox>(&chart, "SpinEdit1")->geometry(), QRect(72, 44, 116, 44));  // inside the finder's box
        QVERIFY(!child<forms::PictureBox>(&chart, "Image1")->sharpPicture().isNull());
        QVERIFY(area->horizontalScrollBar()->maximum() > 0);
        const QPointF after = viewCentre(area, 2.0);
        QVERIFY2(qAbs(after.x() - before.x()) <= 2 && qAbs(after.y() - before.y()) <= 2,
                 qPrintable(QStringLiteral("%1,%2 -> %3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));

        QTest::keyClick(&chart, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(chart.zoom()->factor(), 1.75);
        QTest::keyClick(&chart, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(chart.zoom()->factor(), 1.0);
        QCOMPARE(client->size(), AnnualChart::kContentSize);
        QCOMPARE(child<forms::PictureBox>(&chart, "Image1")->geometry(), QRect(3, 192, 553, 787));
        QCOMPARE(child<forms::Memo>(&chart, "Memo2")->font().pixelSize(), 12);
        QTest::keyClick(&chart, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(chart.zoom()->factor(), 1.0);
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(&chart, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(chart.zoom()->factor(), 3.0);
        QCOMPARE(client->size(), AnnualChart::kContentSize * 3);
    }

    // Ctrl+wheel zooms over a text box too (which would zoom only its own text), and the
    // finder's ring stays on its place.
    void annualChartWheel()
    {
        AnnualChart chart;
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        chart.findAge(28);
        const QPointF ringAt = child<ChartRing>(&chart, "Ring")->centre() / 1.0;
        ctrlWheel(child<forms::Memo>(&chart, "Memo1")->viewport(), 1);
        QCOMPARE(chart.zoom()->factor(), 1.25);
        QCOMPARE(child<forms::Memo>(&chart, "Memo1")->font().pixelSize(), 15);
        ctrlWheel(child<forms::PictureBox>(&chart, "Image1"), 3);
        QCOMPARE(chart.zoom()->factor(), 2.0);
        QCOMPARE(child<ChartRing>(&chart, "Ring")->centre(), ringAt * 2);
        ctrlWheel(child<forms::PictureBox>(&chart, "Image1"), -4);
        QCOMPARE(chart.zoom()->factor(), 1.0);
    }

    // A woman's place named beside her ring grows with the chart.
    void annualChartRingName()
    {
        AnnualChart chart;
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        child<QRadioButton>(&chart, "RadioButton2")->setChecked(true);
        chart.findAge(99);
        auto *name = chart.findChild<QLabel *>(QStringLiteral("RingName"));
        QVERIFY(name && name->isVisible());
        const QSize before = name->size();
        chart.zoom()->setFactor(2.0);
        QVERIFY(name->height() > before.height() * 3 / 2);
        QVERIFY(QRect(QPoint(), child<forms::PictureBox>(&chart, "Image1")->size()).contains(name->geometry()));
    }

    // The palace chart's clipped diagrams grow with it; its fixed window scrolls.
    void palaceChart()
    {
        PalaceChart chart;
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        auto *area = chart.findChild<QScrollArea *>(QStringLiteral("ScrollBox"));
        QVERIFY(area);
        QCOMPARE(area->viewport()->size(), PalaceChart::kClientSize);  // no scroll bars at 100 %
        QCOMPARE(child<forms::PictureBox>(&chart, "Image1")->geometry(), QRect(16, 40, 97, 105));
        chart.zoom()->setFactor(2.0);
        QCOMPARE(child<forms::PictureBox>(&chart, "Image1")->geometry(), QRect(32, 80, 194, 210));
        QCOMPARE(child<forms::PictureBox>(&chart, "Image1")->zoom(), 2.0);
        QCOMPARE(child<forms::Label>(&chart, "Label2")->font().pixelSize(), 24);
        QCOMPARE(child<QWidget>(&chart, "StaticText1")->font().pixelSize(), 38);
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        QVERIFY(area->horizontalScrollBar()->maximum() > 0);
        // A click still reads its palace.
        ModalDriver driver;
        QString text;
        driver.acceptMessage(&text);
        QTest::mouseClick(child<forms::PictureBox>(&chart, "Image1"), Qt::LeftButton);
        QVERIFY2(driver.done(), driver.report());
        QVERIFY(text.startsWith(QStringLiteral("命宫")));
    }

    void peopleGuideText()
    {
        PeopleGuide guide;
        guide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&guide));
        QTest::keyClick(child<forms::Memo>(&guide, "Memo1"), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(child<forms::Memo>(&guide, "Memo1"), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(guide.zoom()->factor(), 1.5);
        QCOMPARE(child<forms::Memo>(&guide, "Memo1")->font().pixelSize(), 18);
        QCOMPARE(child<forms::Memo>(&guide, "Memo1")->geometry(), QRect(0, 0, 536, 348));
        // Its lines stay whole; the memo scrolls sideways.
        QCOMPARE(child<forms::Memo>(&guide, "Memo1")->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(child<forms::Memo>(&guide, "Memo1")->horizontalScrollBar()->maximum() > 0);
        QTest::keyClick(child<forms::Memo>(&guide, "Memo1"), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(child<forms::Memo>(&guide, "Memo1")->font().pixelSize(), 12);
        QCOMPARE(child<forms::Memo>(&guide, "Memo1")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    // A double-click on a window picture or an illustration opens it alone at twice its
    // size, from its sharp drawing; Esc closes it.
    void pictureAlone()
    {
        ForeheadDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        pick(&dialog, 5);
        for (forms::PictureBox *box :
             {child<forms::PictureBox>(&dialog, "Image87"), child<forms::PictureBox>(&dialog, "Image1")}) {
            ModalDriver driver;
            QSize shown;
            QString title;
            bool sharp = false;
            driver.then<forms::PictureViewer>([&](forms::PictureViewer *viewer) {
                shown = viewer->picture()->size();
                title = viewer->windowTitle();
                sharp = !viewer->picture()->sharpPicture().isNull();
                QTest::keyClick(viewer, Qt::Key_Escape);
            });
            QTest::mouseDClick(box, Qt::LeftButton);
            QVERIFY2(driver.done(), driver.report());
            QCOMPARE(shown, box->picture().size() * 2);
            QCOMPARE(title, box->accessibleName());
            QVERIFY(sharp);
        }
        QVERIFY(!QApplication::activeModalWidget());

        // A double-click on the picture alone closes it.
        ModalDriver driver;
        driver.then<forms::PictureViewer>(
            [](forms::PictureViewer *viewer) { QTest::mouseDClick(viewer->picture(), Qt::LeftButton); });
        child<forms::PictureBox>(&dialog, "Image87")->showAlone();
        QVERIFY2(driver.done(), driver.report());
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QOVARI_TEST_MAIN(ZoomTest)
#include "test_zoom.moc"
