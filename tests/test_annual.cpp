// The annual positions: the table of the 100 ages (place, zone, spots for men and women, what
// the place governs) and the chart's finder "查流年", which rings the place of an age on the
// chart, scrolls it into view and shows its reading.
#include "DialogKit.h"

#include "charts/AnnualChart.h"
#include "content/AnnualPositions.h"
#include "content/FormText.h"
#include "content/Pictures.h"

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QLineF>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBlock>

#include <set>

using content::Sex;

namespace {

QByteArray builtIn(const QString &name)
{
    QFile file(QStringLiteral(":/forms/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The chart's own labels: the places that the artwork program lettered on the picture, each
// with the spot where it put the place.
std::multimap<QString, QPointF> chartLabels()
{
    std::multimap<QString, QPointF> labels;
    for (const QByteArray &line : builtIn(QStringLiteral("TFrmLiuNian.spots.txt")).split('\n')) {
        const QStringList f = QString::fromUtf8(line).split(QLatin1Char('\t'));
        if (f.size() == 6)
            labels.insert({f[1], QPointF(f[2].toDouble(), f[3].toDouble())});
    }
    return labels;
}

bool labelledAt(const std::multimap<QString, QPointF> &labels, const QString &place, const QPointF &spot)
{
    const auto [from, to] = labels.equal_range(place);
    for (auto it = from; it != to; ++it)
        if (QLineF(it->second, spot).length() < 0.5)
            return true;
    return false;
}

// How the verse names a place where it does not use the chart's name: 日角 and 月角 together
// as 日月角, the double hours by their animals.
QString verseName(QString place)
{
    if (place.startsWith(QStringLiteral("左")) || place.startsWith(QStringLiteral("右")))
        place.remove(0, 1);
    static const QMap<QString, QString> aliases = {{"日角", "日月角"}, {"月角", "日月角"}, {"丑位", "丑牛"}, {"寅位", "寅虎"},
                                                   {"卯位", "卯兔"},   {"辰位", "辰龙"},   {"巳位", "巳蛇"}, {"午位", "午马"},
                                                   {"未位", "未羊"},   {"申位", "申猴"},   {"酉位", "酉鸡"}, {"戌位", "戌犬"},
                                                   {"亥位", "亥猪"}};
    return aliases.value(place, place);
}

QString expectedZone(int age)
{
    if (age <= 14)
        return QStringLiteral("两耳");
    if (age <= 30)
        return QStringLiteral("上停");
    if (age <= 50)
        return QStringLiteral("中停");
    if (age <= 75)
        return QStringLiteral("下停");
    return QStringLiteral("十二时辰");
}

QString sexName(Sex sex)
{
    return sex == Sex::Man ? QStringLiteral("man") : QStringLiteral("woman");
}

// The ring's place in the client area, given the spot in the chart picture's pixels.
QPointF scaledSpot(AnnualChart *chart, const QPointF &spot)
{
    const QSize natural = content::kAnnualChartSize;
    return QPointF(child<forms::PictureBox>(chart, "Image1")->geometry().topLeft()) +
           QPointF(spot.x() * child<forms::PictureBox>(chart, "Image1")->width() / natural.width(),
                   spot.y() * child<forms::PictureBox>(chart, "Image1")->height() / natural.height());
}

// The centre of what the ring paints over the picture: the mean of the pixels that differ
// between the picture box with and without it; a null point when none do.
QPointF paintedRingCentre(AnnualChart *chart)
{
    const QImage with = child<forms::PictureBox>(chart, "Image1")->grab().toImage();
    child<ChartRing>(chart, "Ring")->hide();
    const QImage without = child<forms::PictureBox>(chart, "Image1")->grab().toImage();
    child<ChartRing>(chart, "Ring")->show();
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                sx += x;
                sy += y;
                ++n;
            }
    if (n == 0)
        return {};
    // The box's pixels may be device pixels; back to the box's own.
    const qreal dpr = with.devicePixelRatio();
    return QPointF(sx / n / dpr, sy / n / dpr) + QPointF(child<forms::PictureBox>(chart, "Image1")->geometry().topLeft());
}

// The part of the client area that the window shows now.
QRect visibleClient(AnnualChart *chart)
{
    QScrollArea *area = child<QScrollArea>(chart, "ScrollBox");
    return QRect(QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()), area->viewport()->size());
}

int scrollRange(AnnualChart *chart)
{
    return child<QScrollArea>(chart, "ScrollBox")->verticalScrollBar()->maximum() +
           child<QScrollArea>(chart, "ScrollBox")->viewport()->height();
}

// Events that reached the screen reader's side while the handler was installed.
QList<std::pair<QObject *, QAccessible::Event>> accessibleEvents;
void recordAccessible(QAccessibleEvent *event)
{
    accessibleEvents << std::pair{event->object(), event->type()};
}

}  // namespace

class AnnualTest : public QObject {
    Q_OBJECT
private slots:
    // ---- the table --------------------------------------------------------------------

    // The built-in files join without a problem into one row per age.
    void tableIsComplete()
    {
        QStringList problems;
        const auto rows = content::joinAnnualPositions(builtIn(QStringLiteral("TFrmLiuNian.ages.txt")),
                                                       builtIn(QStringLiteral("TFrmLiuNian.spots.txt")), &problems);
        QCOMPARE(problems, QStringList());
        QCOMPARE(int(rows.size()), 100);
        QCOMPARE(int(content::AnnualPositions().size()), 100);
        for (int age = 1; age <= 100; ++age)
            QCOMPARE(content::AnnualPositionOf(age)->age, age);
        QVERIFY(!content::AnnualPositionOf(0));
        QVERIFY(!content::AnnualPositionOf(101));
    }

    void everyAge_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<Sex>("sex");
        for (int age = 1; age <= 100; ++age)
            for (Sex sex : {Sex::Man, Sex::Woman})
                QTest::addRow("%d %s", age, qPrintable(sexName(sex))) << age << sex;
    }
    // Each age and sex: a place the chart labels and the verse names, in the right zone, a
    // spot on the picture mirrored between the sexes, and a text of handbook length.
    void everyAge()
    {
        QFETCH(int, age);
        QFETCH(Sex, sex);
        const content::AnnualPosition *row = content::AnnualPositionOf(age);
        QVERIFY(row);
        const QString place = row->placeFor(sex);
        QVERIFY(!place.isEmpty());

        static const auto labels = chartLabels();
        QVERIFY2(labels.count(place), qPrintable(place));
        static const QString verse = content::FormText(QStringLiteral("TFrmLiuNian"), QStringLiteral("Memo2")).join(QString());
        QVERIFY2(verse.contains(verseName(place)), qPrintable(place));
        QCOMPARE(row->zone, expectedZone(age));

        // A woman's years run from the right ear: her side is the man's mirrored, and a
        // place named for its side takes the other side's name, which the chart letters at
        // her spot.
        const QPointF spot = row->spotFor(sex);
        static const QSize picture = content::LoadPicture(QStringLiteral("TFrmLiuNian.Image1")).size();
        QCOMPARE(picture, content::kAnnualChartSize);
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(picture)).contains(spot));
        QVERIFY(QLineF(row->womanSpot, QPointF(picture.width() - row->manSpot.x(), row->manSpot.y())).length() < 0.5);
        const bool sided = row->place.startsWith(QStringLiteral("左")) || row->place.startsWith(QStringLiteral("右"));
        if (sex == Sex::Man || !sided) {
            QCOMPARE(place, row->place);
        } else {
            QCOMPARE(place.mid(1), row->place.mid(1));
            QVERIFY(place.front() != row->place.front());
        }
        if (sex == Sex::Man || sided)
            QVERIFY2(labelledAt(labels, place, spot), qPrintable(place));

        const QString text = row->text.toUnicode();
        QVERIFY2(text.size() >= 40 && text.size() <= 90, qPrintable(text));
        QVERIFY(!text.contains(QChar::ReplacementCharacter));

        const QStringList reading = row->reading(sex).toUnicode().split(QLatin1Char('\n'));
        QCOMPARE(reading.size(), 3);
        QCOMPARE(reading[0], content::chineseNumber(age) + QStringLiteral("岁（虚岁） ") + place);
        QCOMPARE(reading[1], row->zone);
        QCOMPARE(reading[2], text);
    }

    // The verse writes a pair of ages so that it reads one way: never two tens in a row as
    // in 八十八十一, which reads as 88 as well as 80 and 81.
    void verseReadsOneWay()
    {
        static const QRegularExpression runOn(QStringLiteral("([一二三四五六七八九]?十)\\1"));
        const QStringList verse = content::FormText(QStringLiteral("TFrmLiuNian"), QStringLiteral("Memo2"));
        QVERIFY(verse.size() > 40);
        for (const QString &line : verse)
            QVERIFY2(!line.contains(runOn), qPrintable(line));
    }

    // The places on the centre line: the same for both sexes, on the middle of the face.
    void centreLine_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("place");
        const std::pair<int, const char *> fixed[] = {{28, "印堂"}, {41, "山根"}, {48, "准头"},
                                                      {51, "人中"}, {60, "水星"}, {71, "地阁"}};
        for (const auto &[age, place] : fixed)
            QTest::addRow("%d", age) << age << QString::fromUtf8(place);
    }
    void centreLine()
    {
        QFETCH(int, age);
        QFETCH(QString, place);
        const content::AnnualPosition *row = content::AnnualPositionOf(age);
        QVERIFY(row);
        QCOMPARE(row->placeFor(Sex::Man), place);
        QCOMPARE(row->placeFor(Sex::Woman), place);
        QCOMPARE(row->manSpot, row->womanSpot);
        QCOMPARE(row->manSpot.x(), content::kAnnualChartSize.width() / 2.0);
    }

    // The pairs the chart draws left and right: a man's first year of the pair is on the
    // face's left (the viewer's right), a woman's on the other side.
    void pairsAreMirrored_data()
    {
        QTest::addColumn<int>("age");
        for (int age : {1, 8, 17, 18, 20, 21, 46, 47, 58, 74, 78, 98})
            QTest::addRow("%d", age) << age;
    }
    void pairsAreMirrored()
    {
        QFETCH(int, age);
        const content::AnnualPosition *row = content::AnnualPositionOf(age);
        QVERIFY(row);
        const qreal middle = content::kAnnualChartSize.width() / 2.0;
        QVERIFY(row->manSpot.x() != middle);
        QVERIFY((row->manSpot.x() > middle) != (row->womanSpot.x() > middle));
        QCOMPARE(row->womanSpot.y(), row->manSpot.y());
        QCOMPARE(row->womanSpot.x(), 2 * middle - row->manSpot.x());
    }

    void chineseNumbers_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << QStringLiteral("一");
        QTest::newRow("10") << 10 << QStringLiteral("十");
        QTest::newRow("11") << 11 << QStringLiteral("十一");
        QTest::newRow("20") << 20 << QStringLiteral("二十");
        QTest::newRow("28") << 28 << QStringLiteral("二十八");
        QTest::newRow("70") << 70 << QStringLiteral("七十");
        QTest::newRow("99") << 99 << QStringLiteral("九十九");
        QTest::newRow("100") << 100 << QStringLiteral("一百");
    }
    void chineseNumbers()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(content::chineseNumber(n), text);
    }

    // Files that disagree or are damaged: the bad row is named and left out, the others
    // stay.
    void joinChecks_data()
    {
        QTest::addColumn<QByteArray>("ages");
        QTest::addColumn<QByteArray>("spots");
        QTest::addColumn<QList<int>>("kept");
        QTest::addColumn<int>("problems");
        const QByteArray ages = "1\t天轮\t两耳\t一岁之文。\n2\t天轮\t两耳\t二岁之文。\n3\t天城\t两耳\t三岁之文。\n";
        const QByteArray spots = "1\t天轮\t486\t408\t114\t408\n2\t天轮\t486\t408\t114\t408\n3\t天城\t496\t462\t104\t462\n";
        QTest::newRow("agree") << ages << spots << QList<int>{1, 2, 3} << 0;
        QTest::newRow("CRLF and a closing empty line") << QByteArray(ages).replace("\n", "\r\n") + "\r\n"
                                                       << spots << QList<int>{1, 2, 3} << 0;
        QTest::newRow("place differs") << ages << QByteArray(spots).replace("3\t天城", "3\t人轮") << QList<int>{1, 2} << 1;
        QTest::newRow("age missing from spots") << ages << spots.left(spots.lastIndexOf("3\t")) << QList<int>{1, 2} << 1;
        QTest::newRow("age missing from ages") << ages.left(ages.indexOf("3\t")) << spots << QList<int>{1, 2} << 1;
        QTest::newRow("age twice") << ages + "2\t天轮\t两耳\t又一文。\n" << spots << QList<int>{1, 2, 3} << 1;
        QTest::newRow("spot outside the picture")
            << ages << QByteArray(spots).replace("496\t462", "601\t462") << QList<int>{1, 2} << 2;  // the line, then the lone age
        QTest::newRow("spot not a number") << ages << QByteArray(spots).replace("114\t408\n2", "x\t408\n2") << QList<int>{2, 3}
                                           << 2;
        QTest::newRow("too few fields") << QByteArray(ages).replace("\t两耳\t二岁", "\t二岁") << spots << QList<int>{1, 3} << 2;
        QTest::newRow("age out of range") << ages + "101\t子位\t十二时辰\t百一岁之文。\n" << spots << QList<int>{1, 2, 3} << 1;
        QTest::newRow("text outside GB2312")
            << QByteArray(ages).replace("二岁之文", "二岁\xF0\x9F\x98\x80") << spots << QList<int>{1, 3} << 2;
        QTest::newRow("both empty") << QByteArray() << QByteArray() << QList<int>{} << 0;
        QTest::newRow("not text at all") << QByteArray("\x00\x01\xff\tx", 5) << QByteArray("\t\t\t\t\t\n") << QList<int>{} << 1;
    }
    void joinChecks()
    {
        QFETCH(QByteArray, ages);
        QFETCH(QByteArray, spots);
        QFETCH(QList<int>, kept);
        QFETCH(int, problems);
        QStringList found;
        const auto rows = content::joinAnnualPositions(ages, spots, &found);
        QList<int> keptAges;
        for (const auto &row : rows)
            keptAges << row.age;
        QCOMPARE(keptAges, kept);
        QVERIFY2(found.size() == problems, qPrintable(found.join(QLatin1Char('|'))));
        if (!rows.empty())
            QCOMPARE(rows.front().manSpot, QPointF(486, 408));
    }

    // ---- the finder -------------------------------------------------------------------

    // Opened, the finder is empty and the window as it was: its size, scroll range and
    // controls unchanged, the finder in the free area below the verse.
    void finderOpensEmpty()
    {
        AnnualChart chart;
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QVERIFY(chart.frameGeometry().width() <= AnnualChart::kOuterSize.width());
        QVERIFY(chart.frameGeometry().height() <= AnnualChart::kOuterSize.height());
        QCOMPARE(scrollRange(&chart), 979);
        QCOMPARE(child<forms::Memo>(&chart, "Memo1")->geometry(), QRect(8, 8, 704, 177));
        QCOMPARE(child<forms::PictureBox>(&chart, "Image1")->geometry(), QRect(3, 192, 553, 787));
        QCOMPARE(child<forms::Memo>(&chart, "Memo2")->geometry(), QRect(560, 192, 201, 540));

        const QRect finder = child<QGroupBox>(&chart, "GroupBox1")->geometry();
        QCOMPARE(finder.topLeft(), QPoint(560, 740));
        QVERIFY(finder.width() <= 201 && finder.height() <= 235);
        QCOMPARE(child<QGroupBox>(&chart, "GroupBox1")->title(), QStringLiteral("查流年"));
        for (QWidget *w :
             std::initializer_list<QWidget *>{child<forms::Memo>(&chart, "Memo1"), child<forms::PictureBox>(&chart, "Image1"),
                                              child<forms::Memo>(&chart, "Memo2")})
            QVERIFY2(!finder.intersects(w->geometry()), qPrintable(w->objectName()));
        for (QWidget *w : child<QGroupBox>(&chart, "GroupBox1")->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(child<QGroupBox>(&chart, "GroupBox1")->contentsRect().contains(w->geometry()), qPrintable(w->objectName()));

        QCOMPARE(child<QSpinBox>(&chart, "SpinEdit1")->value(), 0);
        QCOMPARE(child<QSpinBox>(&chart, "SpinEdit1")->text().trimmed(), QString());
        QCOMPARE(child<QSpinBox>(&chart, "SpinEdit1")->maximum(), 100);
        QVERIFY(child<QRadioButton>(&chart, "RadioButton1")->isChecked());
        QVERIFY(!child<QRadioButton>(&chart, "RadioButton2")->isChecked());
        QCOMPARE(child<QRadioButton>(&chart, "RadioButton1")->text(), QStringLiteral("男"));
        QCOMPARE(child<QRadioButton>(&chart, "RadioButton2")->text(), QStringLiteral("女"));
        QVERIFY(child<forms::Memo>(&chart, "Memo3")->toPlainText().isEmpty());
        QVERIFY(child<forms::Memo>(&chart, "Memo3")->isReadOnly());
        QVERIFY(!child<ChartRing>(&chart, "Ring")->isVisible());
        QVERIFY(paintedRingCentre(&chart).isNull());
        QCOMPARE(child<QScrollArea>(&chart, "ScrollBox")->verticalScrollBar()->value(), 0);
    }

    void finderRings_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Sex>("sex");
        QTest::addColumn<QString>("place");
        QTest::newRow("28 印堂") << "28" << Sex::Man << QStringLiteral("印堂");
        QTest::newRow("46 man") << "46" << Sex::Man << QStringLiteral("左颧");
        QTest::newRow("46 woman") << "46" << Sex::Woman << QStringLiteral("右颧");
        QTest::newRow("1 man") << "1" << Sex::Man << QStringLiteral("天轮");
        QTest::newRow("1 woman") << "1" << Sex::Woman << QStringLiteral("天轮");
        QTest::newRow("88 at the top") << "88" << Sex::Man << QStringLiteral("午位");
        QTest::newRow("100 at the foot") << "100" << Sex::Woman << QStringLiteral("子位");
    }
    // Typing an age (and choosing the sex first) rings the place where the chart shows it,
    // brings the ring into view, and shows the place's reading; the window keeps its size
    // and scroll range.
    void finderRings()
    {
        QFETCH(QString, typed);
        QFETCH(Sex, sex);
        QFETCH(QString, place);
        AnnualChart chart;
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const QSize outer = chart.frameGeometry().size();
        if (sex == Sex::Woman)
            child<QRadioButton>(&chart, "RadioButton2")->click();
        QVERIFY(!child<ChartRing>(&chart, "Ring")->isVisible());  // the sex alone finds nothing
        child<QSpinBox>(&chart, "SpinEdit1")->setFocus();
        child<QSpinBox>(&chart, "SpinEdit1")->selectAll();
        QTest::keyClicks(child<QSpinBox>(&chart, "SpinEdit1"), typed);
        QCoreApplication::processEvents();

        const content::AnnualPosition *row = content::AnnualPositionOf(typed.toInt());
        QVERIFY(row);
        QCOMPARE(row->placeFor(sex), place);
        QCOMPARE(child<QSpinBox>(&chart, "SpinEdit1")->value(), typed.toInt());
        QVERIFY(child<ChartRing>(&chart, "Ring")->isVisible());
        const QPointF expected = scaledSpot(&chart, row->spotFor(sex));
        const QPointF centre = QPointF(child<forms::PictureBox>(&chart, "Image1")->geometry().topLeft()) +
                               child<ChartRing>(&chart, "Ring")->centre();
        QVERIFY2(QLineF(centre, expected).length() <= 1, qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
        const QPointF painted = paintedRingCentre(&chart);
        QVERIFY2(QLineF(painted, expected).length() <= 3, qPrintable(QStringLiteral("painted at %1,%2, expected %3,%4")
                                                                         .arg(painted.x())
                                                                         .arg(painted.y())
                                                                         .arg(expected.x())
                                                                         .arg(expected.y())));
        QVERIFY2(visibleClient(&chart).contains(expected.toPoint()), qPrintable(place));

        const QString reading = child<forms::Memo>(&chart, "Memo3")->toPlainText();
        QCOMPARE(reading, row->reading(sex).toUnicode());
        QVERIFY(reading.startsWith(content::chineseNumber(typed.toInt()) + QStringLiteral("岁（虚岁） ") + place +
                                   QLatin1Char('\n')));

        QCOMPARE(chart.frameGeometry().size(), outer);
        QCOMPARE(scrollRange(&chart), 979);
    }

    void womanPlaceNamed_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<Sex>("sex");
        QTest::addColumn<QString>("name");  // beside the ring; empty: no name shown
        QTest::newRow("99 woman, on the dot of 78,79 丑位") << 99 << Sex::Woman << QStringLiteral("亥位");
        QTest::newRow("80 woman, on the dot of 96,97 戌位") << 80 << Sex::Woman << QStringLiteral("寅位");
        QTest::newRow("17 woman, on the dot of 18 月角") << 17 << Sex::Woman << QStringLiteral("日角");
        QTest::newRow("86 woman, high on the head") << 86 << Sex::Woman << QStringLiteral("巳位");
        QTest::newRow("28 woman, on the centre line as for a man") << 28 << Sex::Woman << QString();
        QTest::newRow("99 man") << 99 << Sex::Man << QString();
    }
    // The chart letters a man's places. A woman's ring off the centre line, on a dot the
    // chart letters otherwise, is given her place's name beside it, over the picture and in
    // view, where it covers neither the ring nor its dot; a ring on the man's own dot needs
    // none. Going back to 男 or emptying the age takes it away.
    void womanPlaceNamed()
    {
        QFETCH(int, age);
        QFETCH(Sex, sex);
        QFETCH(QString, name);
        AnnualChart chart;
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        auto *label = child<forms::PictureBox>(&chart, "Image1")->findChild<QLabel *>(QStringLiteral("RingName"));
        QVERIFY(label);
        QVERIFY(!label->isVisible());
        if (sex == Sex::Woman)
            child<QRadioButton>(&chart, "RadioButton2")->click();
        child<QSpinBox>(&chart, "SpinEdit1")->setValue(age);
        QCoreApplication::processEvents();
        QVERIFY(child<ChartRing>(&chart, "Ring")->isVisible());
        QCOMPARE(label->isVisible(), !name.isEmpty());
        if (name.isEmpty())
            return;

        // The name on screen is the one the text box gives.
        QCOMPARE(label->text(), name);
        QCOMPARE(content::AnnualPositionOf(age)->placeFor(sex), name);
        QVERIFY(child<forms::Memo>(&chart, "Memo3")
                    ->toPlainText()
                    .section(QLatin1Char('\n'), 0, 0)
                    .endsWith(QLatin1Char(' ') + name));

        const QRect box = label->geometry();
        QVERIFY(child<forms::PictureBox>(&chart, "Image1")->rect().contains(box));
        const QPointF centre = child<ChartRing>(&chart, "Ring")->centre();
        const QSizeF r = child<ChartRing>(&chart, "Ring")->radii();
        const QRectF ring(centre - QPointF(r.width() + 2, r.height() + 2), centre + QPointF(r.width() + 2, r.height() + 2));
        QVERIFY2(!ring.intersects(QRectF(box)), qPrintable(QStringLiteral("%1 at %2,%3").arg(name).arg(box.x()).arg(box.y())));
        QVERIFY(QLineF(QRectF(box).center(), centre).length() < r.width() + box.width());
        const QRect shown = box.translated(child<forms::PictureBox>(&chart, "Image1")->geometry().topLeft());
        QVERIFY2(visibleClient(&chart).contains(shown), qPrintable(name));
        // Drawn over the picture: the box's pixels there change with the name and without.
        const QImage with = child<forms::PictureBox>(&chart, "Image1")->grab(box).toImage();
        label->hide();
        const QImage without = child<forms::PictureBox>(&chart, "Image1")->grab(box).toImage();
        label->show();
        int differ = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                differ += with.pixel(x, y) != without.pixel(x, y);
        QVERIFY2(differ > with.width() * with.height() / 10, qPrintable(QString::number(differ)));

        child<QRadioButton>(&chart, "RadioButton1")->click();
        QVERIFY(child<ChartRing>(&chart, "Ring")->isVisible());
        QVERIFY(!label->isVisible());
        child<QRadioButton>(&chart, "RadioButton2")->click();
        QVERIFY(label->isVisible());
        child<QSpinBox>(&chart, "SpinEdit1")->setValue(0);
        QVERIFY(!child<ChartRing>(&chart, "Ring")->isVisible());
        QVERIFY(!label->isVisible());
    }

    // The ring and the whole finder with its text stay in view. Where the window is tall
    // enough the finder keeps its place below the verse; where it is not (a place high on the
    // face), the finder stands at the view's edge in its column, beside the chart, and goes
    // back to its place once no age is chosen.
    void finderStaysInView_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("atItsPlace");
        QTest::newRow("46, on the cheek") << 46 << true;
        QTest::newRow("60, the mouth") << 60 << true;
        QTest::newRow("15, high on the forehead") << 15 << false;
    }
    void finderStaysInView()
    {
        QFETCH(int, age);
        QFETCH(bool, atItsPlace);
        AnnualChart chart;
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        child<QSpinBox>(&chart, "SpinEdit1")->setValue(age);
        const QRect seen = visibleClient(&chart);
        const QPoint spot = scaledSpot(&chart, content::AnnualPositionOf(age)->manSpot).toPoint();
        QVERIFY(seen.contains(spot));
        QVERIFY(seen.contains(child<QGroupBox>(&chart, "GroupBox1")->geometry()));
        QVERIFY(!child<QGroupBox>(&chart, "GroupBox1")->geometry().contains(spot));
        QCOMPARE(child<QGroupBox>(&chart, "GroupBox1")->geometry() == AnnualChart::kFinderRect, atItsPlace);
        // The finder's text is shown whole, not scrolled away inside the finder either.
        const QRect text(child<forms::Memo>(&chart, "Memo3")->mapTo(child<QScrollArea>(&chart, "ScrollBox")->widget(), QPoint()),
                         child<forms::Memo>(&chart, "Memo3")->size());
        QVERIFY(seen.contains(text));
        child<QSpinBox>(&chart, "SpinEdit1")->setValue(0);
        QCOMPARE(child<QGroupBox>(&chart, "GroupBox1")->geometry(), AnnualChart::kFinderRect);
    }

    // A window larger than the chart's content gives the room to the chart, which grows in
    // proportion; the verse and the finder stay beside it, the ring on its place.
    void largerWindowGrowsTheChart()
    {
        AnnualChart chart;
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QCOMPARE(child<forms::PictureBox>(&chart, "Image1")->geometry(), QRect(3, 192, 553, 787));
        chart.resize(1100, 1300);
        QTRY_VERIFY(child<forms::PictureBox>(&chart, "Image1")->width() > 553);
        const QRect grown = child<forms::PictureBox>(&chart, "Image1")->geometry();
        QVERIFY(qAbs(qreal(grown.width()) / grown.height() - 553.0 / 787) < 0.01);
        QCOMPARE(child<forms::Memo>(&chart, "Memo2")->x() - grown.right(), 560 - 555);
        QCOMPARE(child<QGroupBox>(&chart, "GroupBox1")->x(), child<forms::Memo>(&chart, "Memo2")->x());
        child<QSpinBox>(&chart, "SpinEdit1")->setValue(46);
        QVERIFY(QLineF(paintedRingCentre(&chart), scaledSpot(&chart, content::AnnualPositionOf(46)->manSpot)).length() < 3);
        // Zoomed, the controls take their design places times the zoom, and the room the
        // window still has beyond them goes to the chart again.
        chart.zoom()->setFactor(1.25);
        const QRect zoomedGrown = child<forms::PictureBox>(&chart, "Image1")->geometry();
        QVERIFY2(zoomedGrown.width() > 553 * 1.25 && zoomedGrown.width() < grown.width(),
                 qPrintable(QString::number(zoomedGrown.width())));
        QVERIFY(qAbs(zoomedGrown.top() - 192 * 1.25) <= 1);
        QCOMPARE(child<QGroupBox>(&chart, "GroupBox1")->x(), child<forms::Memo>(&chart, "Memo2")->x());
        QVERIFY(QLineF(paintedRingCentre(&chart), scaledSpot(&chart, content::AnnualPositionOf(46)->manSpot)).length() < 3);
        chart.zoom()->reset();
        QCOMPARE(child<forms::PictureBox>(&chart, "Image1")->geometry(), grown);
        chart.resize(AnnualChart::kOuterSize);
        QTRY_COMPARE(child<forms::PictureBox>(&chart, "Image1")->geometry(), QRect(3, 192, 553, 787));
    }

    // Every reading fits the text box without a scroll bar, for both sexes.
    void readingsFitTheBox()
    {
        AnnualChart chart;
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QStringList cut;
        for (QRadioButton *sex : {child<QRadioButton>(&chart, "RadioButton1"), child<QRadioButton>(&chart, "RadioButton2")}) {
            sex->click();
            for (int age = 1; age <= 100; ++age) {
                child<QSpinBox>(&chart, "SpinEdit1")->setValue(age);
                QCoreApplication::processEvents();
                QTextCursor end(child<forms::Memo>(&chart, "Memo3")->document());
                end.movePosition(QTextCursor::End);
                if (child<forms::Memo>(&chart, "Memo3")->cursorRect(end).bottom() >=
                        child<forms::Memo>(&chart, "Memo3")->viewport()->height() ||
                    child<forms::Memo>(&chart, "Memo3")->verticalScrollBar()->maximum() > 0)
                    cut << QString::number(age) + sex->text();
            }
        }
        QCOMPARE(cut, QStringList());
    }

    // Keyboard: Tab walks the memos, the age, the sex and the text box; the arrows step the
    // age and switch the sex; stepping below 1 empties the finder again. Typing does not
    // change the text box.
    void finderByKeyboard()
    {
        FrmLiuNian = new AnnualChart;
        QList<QWidget *> tabbed;
        int afterUp = -1, afterUpUp = -1, afterDown = -1;
        bool ringAfterUp = false, ringAfterEmptied = true, emptiedText = false, womanByArrow = false;
        QString typedIntoText, womanReading;
        ModalDriver driver;
        driver.then<AnnualChart>([&](AnnualChart *d) {
            tabbed << d->focusWidget();
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
                tabbed << d->focusWidget();
            }
            child<QSpinBox>(d, "SpinEdit1")->setFocus();
            QTest::keyClick(child<QSpinBox>(d, "SpinEdit1"), Qt::Key_Up);
            afterUp = child<QSpinBox>(d, "SpinEdit1")->value();
            ringAfterUp = child<ChartRing>(d, "Ring")->isVisible();
            QTest::keyClick(child<QSpinBox>(d, "SpinEdit1"), Qt::Key_Up);
            afterUpUp = child<QSpinBox>(d, "SpinEdit1")->value();
            QTest::keyClick(child<QSpinBox>(d, "SpinEdit1"), Qt::Key_Down);
            QTest::keyClick(child<QSpinBox>(d, "SpinEdit1"), Qt::Key_Down);
            afterDown = child<QSpinBox>(d, "SpinEdit1")->value();
            ringAfterEmptied = child<ChartRing>(d, "Ring")->isVisible();
            emptiedText = child<forms::Memo>(d, "Memo3")->toPlainText().isEmpty();

            QTest::keyClicks(child<QSpinBox>(d, "SpinEdit1"), QStringLiteral("28"));
            child<QRadioButton>(d, "RadioButton1")->setFocus();
            QTest::keyClick(child<QRadioButton>(d, "RadioButton1"), Qt::Key_Right);
            womanByArrow = child<QRadioButton>(d, "RadioButton2")->isChecked();
            womanReading = child<forms::Memo>(d, "Memo3")->toPlainText();

            child<forms::Memo>(d, "Memo3")->setFocus();
            const QString before = child<forms::Memo>(d, "Memo3")->toPlainText();
            QTest::keyClicks(child<forms::Memo>(d, "Memo3"), QStringLiteral("abc"));
            QTest::keyClick(child<forms::Memo>(d, "Memo3"), Qt::Key_Backspace);
            typedIntoText = child<forms::Memo>(d, "Memo3")->toPlainText() == before
                                ? QString()
                                : child<forms::Memo>(d, "Memo3")->toPlainText();
            pressKey(d, Qt::Key_Escape);
        });
        FrmLiuNian->exec();
        QVERIFY2(driver.done(), driver.report());
        // The two radio buttons are one stop, at the chosen one; the arrows move between them.
        const QList<QWidget *> order{child<forms::Memo>(FrmLiuNian, "Memo1"), child<forms::Memo>(FrmLiuNian, "Memo2"),
                                     child<QSpinBox>(FrmLiuNian, "SpinEdit1"), child<QRadioButton>(FrmLiuNian, "RadioButton1"),
                                     child<forms::Memo>(FrmLiuNian, "Memo3")};
        QCOMPARE(tabbed, order);
        QCOMPARE(afterUp, 1);
        QVERIFY(ringAfterUp);
        QCOMPARE(afterUpUp, 2);
        QCOMPARE(afterDown, 0);
        QVERIFY(!ringAfterEmptied);
        QVERIFY(emptiedText);
        QVERIFY(womanByArrow);
        QCOMPARE(womanReading, content::AnnualPositionOf(28)->reading(Sex::Woman).toUnicode());
        QCOMPARE(typedIntoText, QString());
        delete FrmLiuNian;
        FrmLiuNian = nullptr;
    }

    // A screen reader hears the finding: the text box changes its text and its description,
    // and so does the control the user is on.
    void findingIsAnnounced()
    {
        AnnualChart chart;
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // As when a screen reader is listening: the platform's accessibility is switched
        // on (no public call does that) and the events are caught on their way to it.
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        const bool wasActive = platform->isActive();
        accessibleEvents.clear();
        const auto previous = QAccessible::installUpdateHandler(recordAccessible);
        platform->setActive(true);
        child<QSpinBox>(&chart, "SpinEdit1")->setValue(41);
        child<QRadioButton>(&chart, "RadioButton2")->click();
        platform->setActive(wasActive);
        QAccessible::installUpdateHandler(previous);

        const auto heard = [](QObject *o, QAccessible::Event e) { return accessibleEvents.count(std::pair{o, e}); };
        QCOMPARE(heard(child<forms::Memo>(&chart, "Memo3"), QAccessible::DescriptionChanged), 2);
        QCOMPARE(heard(child<QSpinBox>(&chart, "SpinEdit1"), QAccessible::DescriptionChanged), 2);
        QCOMPARE(heard(child<QRadioButton>(&chart, "RadioButton2"), QAccessible::DescriptionChanged), 2);
        QAccessibleInterface *text = QAccessible::queryAccessibleInterface(child<forms::Memo>(&chart, "Memo3"));
        QVERIFY(text);
        QCOMPARE(text->text(QAccessible::Description),
                 content::AnnualPositionOf(41)->reading(Sex::Woman).toUnicode().replace(QLatin1Char('\n'), QLatin1Char(' ')));
        QVERIFY(!child<forms::Memo>(&chart, "Memo3")->accessibleName().isEmpty());
        QCOMPARE(child<QSpinBox>(&chart, "SpinEdit1")->accessibleName(), QStringLiteral("虚岁"));
    }
};

QOVARI_TEST_MAIN(AnnualTest)
#include "test_annual.moc"
