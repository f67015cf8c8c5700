// Every memo of every window shows all its text: a memo without a vertical scroll bar lays
// its text out within its box, and memos keep the one-pixel inner margin that the boxes
// were sized for.
#include "TestKit.h"

#include "charts/AnnualChart.h"
#include "charts/PalaceChart.h"
#include "charts/PeopleGuide.h"
#include "dialogs/FeatureDialog.h"
#include "forms/RichEdit.h"
#include "readings/FeatureTable.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

namespace {

// Shows the window of that object name (a feature dialog or a reference chart) without a
// modal loop, hands it to `look`, and destroys it; false when there is no such window.
bool withWindow(const QString &name, const std::function<void(QWidget *)> &look)
{
    const auto shown = [&look](QWidget *window) {
        window->show();
        QCoreApplication::processEvents();
        look(window);
        window->hide();
    };
    for (const auto *rows : {&faceFeatures(), &palmFeatures()})
        for (const FeatureRow &row : *rows) {
            auto dialog = row.open();
            if (dialog->objectName() == name) {
                shown(dialog.get());
                return true;
            }
        }
    std::unique_ptr<QWidget> chart;
    if (name == QLatin1String("TFrmGong12"))
        chart = std::make_unique<PalaceChart>();
    else if (name == QLatin1String("TFrmLiuNian"))
        chart = std::make_unique<AnnualChart>();
    else if (name == QLatin1String("TFrmo_yong"))
        chart = std::make_unique<PeopleGuide>();
    if (!chart)
        return false;
    shown(chart.get());
    return true;
}

QStringList windowNames()
{
    QStringList names;
    for (const auto *rows : {&faceFeatures(), &palmFeatures()})
        for (const FeatureRow &row : *rows)
            names << row.open()->objectName();
    names << QStringLiteral("TFrmGong12") << QStringLiteral("TFrmLiuNian") << QStringLiteral("TFrmo_yong");
    return names;
}

// The text boxes of a window: plain memos and rich-text boxes.
QList<QAbstractScrollArea *> memosOf(QWidget *window)
{
    QList<QAbstractScrollArea *> memos;
    for (QAbstractScrollArea *area : window->findChildren<QAbstractScrollArea *>())
        if (qobject_cast<QPlainTextEdit *>(area) || qobject_cast<QTextEdit *>(area))
            memos << area;
    return memos;
}

QTextDocument *documentOf(QAbstractScrollArea *memo)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(memo))
        return plain->document();
    return qobject_cast<QTextEdit *>(memo)->document();
}

// The height in pixels that the memo's text takes, its inner margins included.
qreal documentHeight(QAbstractScrollArea *memo)
{
    QTextDocument *doc = documentOf(memo);
    if (qobject_cast<QTextEdit *>(memo))
        return doc->size().height();
    // A plain memo's layout counts lines, not pixels: add up its blocks. The last block
    // carries the bottom margin; the top margin lies above the first.
    qreal height = doc->documentMargin();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        height += doc->documentLayout()->blockBoundingRect(b).height();
    return height;
}

}  // namespace

class MemoTest : public QObject {
    Q_OBJECT
private slots:
    // One row per memo of every feature dialog and reference window.
    void memosShowAllTheirText_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("memo");
        int rows = 0;
        for (const QString &window : windowNames())
            QVERIFY(withWindow(window, [&](QWidget *w) {
                for (QAbstractScrollArea *memo : memosOf(w)) {
                    QTest::addRow("%s.%s", qPrintable(window), qPrintable(memo->objectName())) << window << memo->objectName();
                    ++rows;
                }
            }));
        QVERIFY(rows > 0);
    }
    void memosShowAllTheirText()
    {
        QFETCH(QString, window);
        QFETCH(QString, memo);
        QVERIFY(withWindow(window, [&](QWidget *w) {
            auto *box = w->findChild<QAbstractScrollArea *>(memo);
            QVERIFY(box);
            QTextDocument *doc = documentOf(box);
            // The annual chart's finder fills its box once an age is chosen.
            if (doc->isEmpty())
                if (auto *age = w->findChild<QSpinBox *>(QStringLiteral("SpinEdit1")))
                    age->setValue(28);
            QVERIFY(!doc->isEmpty());
            QCOMPARE(doc->documentMargin(), 1.0);
            QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            if (box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
                return;  // whatever does not fit is reached by scrolling
            QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(box->verticalScrollBar()->value(), 0);
            const qreal height = documentHeight(box);
            QVERIFY2(
                height <= box->viewport()->height(),
                qPrintable(
                    QStringLiteral("the text takes %1 pixels of a %2-pixel box").arg(height).arg(box->viewport()->height())));
        }));
    }

    // The memos named in reports of cut-off lines, each without a scroll bar, are among them
    // and really are measured (a check that the table above reaches them).
    void memosWithoutScrollBarAreMeasured_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("lines");
        QTest::newRow("face shape") << "TFrmMian10" << 14;
        QTest::newRow("forehead") << "TFrm1_e" << 4;
        QTest::newRow("eyebrows") << "TFrm2_mei" << 10;
        QTest::newRow("philtrum") << "TFrm3_ren" << 9;
        QTest::newRow("moles") << "TFrmo_zhi" << 8;
        QTest::newRow("facial lines") << "TFrmo_wen" << 9;
    }
    void memosWithoutScrollBarAreMeasured()
    {
        QFETCH(QString, window);
        QFETCH(int, lines);
        QVERIFY(withWindow(window, [&](QWidget *w) {
            auto *memo = w->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
            QVERIFY(memo);
            QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            // The lines as the box lays them out: none is lost to wrapping or cut off.
            int laidOut = 0;
            for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
                laidOut += b.layout()->lineCount();
            QCOMPARE(laidOut, lines);
            QVERIFY(documentHeight(memo) <= memo->viewport()->height());
            // The last line's bottom, as the box draws it, lies inside the box.
            QTextCursor end(memo->document());
            end.movePosition(QTextCursor::End);
            QVERIFY2(memo->cursorRect(end).bottom() < memo->viewport()->height(),
                     qPrintable(QStringLiteral("%1 of %2").arg(memo->cursorRect(end).bottom()).arg(memo->viewport()->height())));
        }));
    }

    // The result pane keeps the same one-pixel margin, also after a report replaced its text.
    void richEditMargin()
    {
        forms::RichEdit pane;
        QCOMPARE(pane.document()->documentMargin(), 1.0);
        pane.setReport(QStringLiteral("面相综合分析：\n★面型：国字面。"));
        QCOMPARE(pane.document()->documentMargin(), 1.0);
        pane.clear();
        QCOMPARE(pane.document()->documentMargin(), 1.0);
    }
};

QOVARI_TEST_MAIN(MemoTest)
#include "test_memos.moc"
