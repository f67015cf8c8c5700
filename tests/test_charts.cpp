// The three reference windows: the twelve palaces chart (a click on a palace gives its
// reading, nothing else reacts), the annual positions chart (read-only memos, a client area
// that scrolls while the content does not fit) and the people-judging guide (its text and
// order; edits do not survive a closing). Each opens fresh and closes with Esc.
#include "DialogKit.h"

#include "charts/PalaceChart.h"
#include "forms/StaticText.h"
#include "charts/AnnualChart.h"
#include "charts/PeopleGuide.h"
#include "content/ReadingText.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>

namespace {

QList<forms::PictureBox *> palaceImages(PalaceChart *chart)
{
    QList<forms::PictureBox *> images;
    for (int n = 1; n <= 12; ++n)
        images << child<forms::PictureBox>(chart, QStringLiteral("Image%1").arg(n));
    return images;
}

QList<forms::Label *> palaceCaptions(PalaceChart *chart)
{
    QList<forms::Label *> captions;
    for (int n = 1; n <= 12; ++n)
        captions << child<forms::Label>(chart, QStringLiteral("Label%1").arg(n + 1));
    return captions;
}

// The memo's lines that its box breaks into more than one line on screen.
QStringList wrappedLines(forms::Memo *memo)
{
    QStringList wrapped;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        if (b.layout() && b.layout()->lineCount() > 1)
            wrapped << b.text();
    return wrapped;
}

// Lines that GB2312 cannot hold.
QStringList outsideGb2312(const QStringList &lines)
{
    QStringList bad;
    for (const QString &line : lines) {
        try {
            text::GbText::fromUnicode(line);
        } catch (...) {
            bad << line;
        }
    }
    return bad;
}

// Types into the widget and reports whether its text changed.
bool acceptsTyping(forms::Memo *memo)
{
    const QString before = memo->toPlainText();
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, QStringLiteral("abc"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Backspace);
    memo->moveCursor(QTextCursor::Start);
    QTest::keyClick(memo, Qt::Key_Delete);
    return memo->toPlainText() != before;
}

const QStringList kGuideSections = {
    QStringLiteral("公司管理的人才"), QStringLiteral("公司上层决策的人才"), QStringLiteral("企业研究开发的人才"),
    QStringLiteral("企业创新的人才"), QStringLiteral("营业代表"),           QStringLiteral("特别行动小组的人才"),
    QStringLiteral("智囊群的人才"),   QStringLiteral("可以推心置腹的人才"),
};

}  // namespace

class ChartsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        delete FrmGong12;
        FrmGong12 = nullptr;
        delete FrmLiuNian;
        FrmLiuNian = nullptr;
        delete Frmo_yong;
        Frmo_yong = nullptr;
    }

    // ---- twelve palaces chart ---------------------------------------------------------

    void palacesChartLayout()
    {
        PalaceChart chart;
        QCOMPARE(chart.windowTitle(), QStringLiteral("十二命宫注解"));
        QCOMPARE(chart.size(), QSize(655, 416));
        QCOMPARE(chart.minimumSize(), chart.maximumSize());
        QVERIFY(!(chart.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        // Every diagram has its picture, lies inside the window and overlaps no other.
        QList<QWidget *> boxes{child<forms::PictureBox>(&chart, "Imagea")};
        for (auto *image : palaceImages(&chart))
            boxes << image;
        for (int i = 0; i < boxes.size(); ++i) {
            QVERIFY(!static_cast<forms::PictureBox *>(boxes[i])->isEmpty());
            QVERIFY(chart.rect().contains(boxes[i]->geometry()));
            for (int j = i + 1; j < boxes.size(); ++j)
                QVERIFY2(!boxes[i]->geometry().intersects(boxes[j]->geometry()),
                         qPrintable(boxes[i]->objectName() + QLatin1Char('/') + boxes[j]->objectName()));
        }

        // Each caption names its palace and sits just above its diagram.
        const QStringList names = {"命宫",   "财帛宫", "兄弟宫", "田宅宫", "子女宫", "奴仆宫",
                                   "妻妾宫", "迁移宫", "疾厄宫", "官禄宫", "福德宫", "父母宫"};
        const auto images = palaceImages(&chart);
        const auto captions = palaceCaptions(&chart);
        for (int i = 0; i < 12; ++i) {
            const QRect image = images[i]->geometry();
            const QRect caption = captions[i]->geometry();
            QCOMPARE(captions[i]->text(), names[i]);
            QVERIFY2(caption.bottom() < image.top() && image.top() - caption.bottom() <= 8, qPrintable(names[i]));
            QVERIFY2(caption.left() >= image.left() && caption.right() <= image.right(), qPrintable(names[i]));
            // The whole caption is shown, in the window's red (as dark as it must be to read).
            QVERIFY(captions[i]->width() >= captions[i]->fontMetrics().horizontalAdvance(names[i]));
            const QColor red = captions[i]->palette().color(QPalette::WindowText);
            QCOMPARE(red.hsvHue(), 0);
            QVERIFY(red.red() >= 200 && red.green() == 0 && red.blue() == 0);
        }

        QCOMPARE(child<QLabel>(&chart, "Label1")->text(), QStringLiteral("提示:单击各图可看到解释"));
        QCOMPARE(child<QLabel>(&chart, "Label1")->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(child<QLabel>(&chart, "Label1")->width() >=
                child<QLabel>(&chart, "Label1")->fontMetrics().horizontalAdvance(child<QLabel>(&chart, "Label1")->text()));

        // The title reads from top to bottom, one character a line, all of it in the box.
        QCOMPARE(child<forms::StaticText>(&chart, "StaticText1")->lines(), QStringList({"十", "二", "命", "宫", "图"}));
        QVERIFY(child<forms::StaticText>(&chart, "StaticText1")->font().bold());
        // The window's red, made dark enough to read on the window.
        QCOMPARE(child<forms::StaticText>(&chart, "StaticText1")->palette().color(QPalette::WindowText),
                 child<QLabel>(&chart, "Label2")->palette().color(QPalette::WindowText));
        QCOMPARE(child<forms::StaticText>(&chart, "StaticText1")->palette().color(QPalette::WindowText).hsvHue(), 0);
        QVERIFY(5 * child<forms::StaticText>(&chart, "StaticText1")->font().pixelSize() <=
                child<forms::StaticText>(&chart, "StaticText1")->contentsRect().height());

        // Only the small diagrams announce a click.
        for (auto *image : images)
            QCOMPARE(image->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(child<forms::PictureBox>(&chart, "Imagea")->cursor().shape(), Qt::ArrowCursor);
    }

    // A click on a small diagram shows its palace's reading, the chart stays open, and a
    // second click shows the same again.
    void palaceClickShowsReading_data()
    {
        QTest::addColumn<int>("palace");
        QTest::addColumn<QString>("label");
        const char *const labels[] = {"命宫",   "财帛宫", "兄弟宫", "田宅宫", "儿女宫", "奴仆宫",
                                      "妻妾宫", "迁移宫", "疾厄宫", "官禄官", "福德宫", "父母宫"};
        for (int n = 1; n <= 12; ++n)
            QTest::addRow("palace %d", n) << n << QString::fromUtf8(labels[n - 1]);
    }
    void palaceClickShowsReading()
    {
        QFETCH(int, palace);
        QFETCH(QString, label);
        FrmGong12 = new PalaceChart;
        struct Shown {
            QString text, title;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QWidget *owner = nullptr;
            int buttons = 0;
        } first, second;
        auto record = [](Shown *s) {
            return [s](QMessageBox *box) {
                s->text = box->text();
                s->title = box->windowTitle();
                s->icon = box->icon();
                s->owner = box->parentWidget();
                s->buttons = int(box->buttons().size());
                box->buttons().first()->click();
            };
        };
        bool openAfterFirst = false;
        ModalDriver driver;
        driver.then<PalaceChart>([&](PalaceChart *d) { QTest::mouseClick(palaceImages(d)[palace - 1], Qt::LeftButton); })
            .then<QMessageBox>(record(&first))
            .then<PalaceChart>([&](PalaceChart *d) {
                openAfterFirst = d->isVisible();
                QTest::mouseClick(palaceImages(d)[palace - 1], Qt::LeftButton, {}, QPoint(90, 100));
            })
            .then<QMessageBox>(record(&second))
            .then<PalaceChart>([](PalaceChart *d) { d->close(); });
        FrmGong12->exec();
        QVERIFY2(driver.done(), driver.report());
        QVERIFY(openAfterFirst);
        QCOMPARE(first.text, content::ReadingText(120 + palace).toUnicode());
        QVERIFY2(first.text.startsWith(label + QStringLiteral(":")), qPrintable(first.text));
        QCOMPARE(first.title, QStringLiteral("解释"));
        QCOMPARE(first.icon, QMessageBox::Information);
        QCOMPARE(first.owner, static_cast<QWidget *>(FrmGong12));
        QCOMPARE(first.buttons, 1);
        QCOMPARE(second.text, first.text);
        QCOMPARE(second.title, first.title);
        QVERIFY(driver.unexpectedMessages().isEmpty());
    }

    // The large diagram, the captions, the hint and the title do nothing when clicked.
    void otherControlsIgnoreClicks()
    {
        FrmGong12 = new PalaceChart;
        bool stillOpen = false;
        ModalDriver driver;
        driver.then<PalaceChart>([&](PalaceChart *d) {
            QList<QWidget *> targets{child<forms::PictureBox>(d, "Imagea"), child<QLabel>(d, "Label1"),
                                     child<forms::StaticText>(d, "StaticText1")};
            for (auto *caption : palaceCaptions(d))
                targets << caption;
            for (QWidget *w : targets) {
                QTest::mouseClick(w, Qt::LeftButton);
                // A double-click on the large diagram opens it alone (test_zoom).
                if (w != targets.first())
                    QTest::mouseDClick(w, Qt::LeftButton);
            }
            // Between the diagrams, on the window itself.
            QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(120, 150));
            QCoreApplication::processEvents();
            stillOpen = d->isVisible();
            d->close();
        });
        FrmGong12->exec();
        QVERIFY2(driver.done(), driver.report());
        QVERIFY(stillOpen);
        QCOMPARE(driver.unexpectedMessages(), QStringList());
    }

    // ---- annual positions chart -------------------------------------------------------

    void annualChartTexts()
    {
        AnnualChart chart;
        QCOMPARE(chart.windowTitle(), QStringLiteral("面相流年图"));
        QVERIFY(chart.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(chart.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!child<forms::PictureBox>(&chart, "Image1")->isEmpty());
        QCOMPARE(child<forms::PictureBox>(&chart, "Image1")->mode(), forms::PictureBox::Mode::Stretch);

        const QStringList explanation = child<forms::Memo>(&chart, "Memo1")->lines();
        QCOMPARE(explanation.size(), 37);
        for (const QString &line : explanation)
            QVERIFY2(line.size() <= 56, qPrintable(line));

        const QStringList verse = child<forms::Memo>(&chart, "Memo2")->lines();
        QCOMPARE(verse.size(), 44);
        QCOMPARE(verse.first(), QStringLiteral("面相流年部位歌"));
        const QRegularExpression couplet(QStringLiteral("^[^，。]{7}，[^，。]{7}。$"));
        for (int i = 1; i <= 43; ++i)
            QVERIFY2(couplet.match(verse[i]).hasMatch(), qPrintable(verse[i]));
        // The verse begins with the first years on the ears and ends past the ninety-ninth.
        QVERIFY(verse.join(QString()).indexOf(QStringLiteral("天轮一二")) > 0);
        QVERIFY(verse.join(QString()).indexOf(QStringLiteral("九十八九")) >
                verse.join(QString()).indexOf(QStringLiteral("八十八九")));

        QCOMPARE(outsideGb2312(explanation + verse), QStringList());
    }

    // Opened at its size, the window scrolls vertically; once large enough it does not, and
    // the controls keep their places and sizes. Every line shows whole, neither memo takes
    // typing, and Tab goes from the explanation to the verse.
    void annualChartScrollsAndReads()
    {
        FrmLiuNian = new AnnualChart;
        QMap<QString, QRect> placed;
        bool verticalAtStart = false, horizontalAtStart = true, verticalWhenLarge = true, horizontalWhenLarge = true;
        bool memo1Typed = true, memo2Typed = true;
        QStringList wrapped;
        int lastVerseBottom = 0, verseViewport = 0, verseScroll = -1, windowScroll = 0;
        QWidget *focusAtStart = nullptr, *focusAfterTab = nullptr;
        QSize outer;
        int scrollRange = 0;
        ModalDriver driver;
        driver.then<AnnualChart>([&](AnnualChart *d) {
            QCoreApplication::processEvents();
            outer = d->frameGeometry().size();
            QScrollArea *area = child<QScrollArea>(d, "ScrollBox");
            verticalAtStart = area->verticalScrollBar()->isVisible();
            horizontalAtStart = area->horizontalScrollBar()->isVisible();
            scrollRange = area->verticalScrollBar()->maximum() + area->viewport()->height();
            for (QWidget *w : std::initializer_list<QWidget *>{
                     child<forms::Memo>(d, "Memo1"), child<forms::PictureBox>(d, "Image1"), child<forms::Memo>(d, "Memo2")})
                placed[w->objectName()] = w->geometry();
            wrapped = wrappedLines(child<forms::Memo>(d, "Memo1")) + wrappedLines(child<forms::Memo>(d, "Memo2"));
            // The last line of verse, as the box shows it before any scrolling.
            const QTextBlock lastVerse = child<forms::Memo>(d, "Memo2")->document()->findBlockByNumber(43);
            lastVerseBottom = child<forms::Memo>(d, "Memo2")->cursorRect(QTextCursor(lastVerse)).bottom();
            verseViewport = child<forms::Memo>(d, "Memo2")->viewport()->height();
            // The wheel over the verse scrolls the window, not the verse.
            QWheelEvent wheel(QPointF(50, 50), child<forms::Memo>(d, "Memo2")->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                              QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(child<forms::Memo>(d, "Memo2")->viewport(), &wheel);
            verseScroll = child<forms::Memo>(d, "Memo2")->verticalScrollBar()->value();
            windowScroll = area->verticalScrollBar()->value();
            focusAtStart = d->focusWidget();
            QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
            focusAfterTab = d->focusWidget();
            memo1Typed = acceptsTyping(child<forms::Memo>(d, "Memo1"));
            memo2Typed = acceptsTyping(child<forms::Memo>(d, "Memo2"));

            d->resize(1000, 1100);
            QCoreApplication::processEvents();
            verticalWhenLarge = area->verticalScrollBar()->isVisible();
            horizontalWhenLarge = area->horizontalScrollBar()->isVisible();
            // The larger window gives its room to the chart, which grows in proportion; the
            // explanation stays on top and the verse beside the chart.
            const QRect chart = child<forms::PictureBox>(d, "Image1")->geometry();
            QCOMPARE(chart.topLeft(), placed[QStringLiteral("Image1")].topLeft());
            QVERIFY(chart.width() > placed[QStringLiteral("Image1")].width());
            QVERIFY(qAbs(qreal(chart.width()) / chart.height() - 553.0 / 787) < 0.01);
            QCOMPARE(child<forms::Memo>(d, "Memo1")->geometry().topLeft(), placed[QStringLiteral("Memo1")].topLeft());
            QCOMPARE(child<forms::Memo>(d, "Memo2")->x() - chart.right(),
                     placed[QStringLiteral("Memo2")].x() - placed[QStringLiteral("Image1")].right());
            pressKey(d, Qt::Key_Escape);
        });
        QCOMPARE(FrmLiuNian->exec(), int(QDialog::Rejected));
        QVERIFY2(driver.done(), driver.report());

        QVERIFY(outer.width() <= AnnualChart::kOuterSize.width() && outer.height() <= AnnualChart::kOuterSize.height());
        QVERIFY(verticalAtStart);
        QVERIFY(!horizontalAtStart);
        QCOMPARE(scrollRange, 979);
        QVERIFY(!verticalWhenLarge);
        QVERIFY(!horizontalWhenLarge);
        QCOMPARE(placed.value("Memo1"), QRect(8, 8, 704, 177));
        QCOMPARE(placed.value("Image1"), QRect(3, 192, 553, 787));
        QCOMPARE(placed.value("Memo2"), QRect(560, 192, 201, 540));
        QCOMPARE(wrapped, QStringList());
        QVERIFY2(lastVerseBottom < verseViewport, qPrintable(QStringLiteral("%1 %2").arg(lastVerseBottom).arg(verseViewport)));
        QCOMPARE(verseScroll, 0);
        QVERIFY(windowScroll > 0);
        QCOMPARE(focusAtStart, static_cast<QWidget *>(child<forms::Memo>(FrmLiuNian, "Memo1")));
        QCOMPARE(focusAfterTab, static_cast<QWidget *>(child<forms::Memo>(FrmLiuNian, "Memo2")));
        QVERIFY(!memo1Typed);
        QVERIFY(!memo2Typed);
    }

    // ---- people-judging guide ---------------------------------------------------------

    void guideText()
    {
        PeopleGuide guide;
        QCOMPARE(guide.windowTitle(), QStringLiteral("知人善用"));
        QCOMPARE(guide.size(), QSize(536, 348));
        QCOMPARE(guide.minimumSize(), guide.maximumSize());
        QCOMPARE(child<forms::Memo>(&guide, "Memo1")->geometry(), guide.rect());
        QVERIFY(!child<forms::Memo>(&guide, "Memo1")->isReadOnly());

        const QStringList lines = child<forms::Memo>(&guide, "Memo1")->lines();
        QCOMPARE(lines.size(), 77);
        QCOMPARE(lines.mid(0, 5), QStringList({"知人善相", "", "", "从面相特徵来选择各部门的专长人才 ", ""}));
        for (const QString &line : lines)
            QVERIFY2(line.size() <= 42, qPrintable(line));
        QCOMPARE(outsideGb2312(lines), QStringList());

        // Below the subtitle, single empty lines part the blocks: the introduction, then
        // per section its heading (the kind of staff, "：", the features), an empty line
        // and one to three paragraphs. Paragraphs open with two full-width spaces.
        const QString indent = QStringLiteral("　　");
        QStringList headings;
        QList<int> paragraphs{0};  // per block: the introduction, then each section
        for (int i = 5; i < lines.size(); ++i) {
            const QString &line = lines[i];
            const QString where = QStringLiteral("line %1: %2").arg(i + 1).arg(line);
            if (line.isEmpty()) {
                QVERIFY2(!lines[i - 1].isEmpty() && i + 1 < lines.size() && !lines[i + 1].isEmpty(), qPrintable(where));
                continue;
            }
            if (lines[i - 1].isEmpty() && i > 5 && !line.startsWith(indent)) {
                QVERIFY2(line.contains(QStringLiteral("：")), qPrintable(where));
                QVERIFY2(lines.value(i + 1).isEmpty() && lines.value(i + 2).startsWith(indent), qPrintable(where));
                headings << line;
                paragraphs << 0;
                continue;
            }
            if (lines[i - 1].isEmpty())  // the first line after an empty one opens a paragraph
                QVERIFY2(line.startsWith(indent), qPrintable(where));
            if (line.startsWith(indent))
                ++paragraphs.last();
        }
        QStringList kinds;
        for (const QString &h : headings) {
            kinds << h.section(QStringLiteral("："), 0, 0);
            QVERIFY2(h.section(QStringLiteral("："), 1).size() >= 4, qPrintable(h));
        }
        QCOMPARE(kinds, kGuideSections);
        QCOMPARE(paragraphs.first(), 2);
        for (int n : paragraphs.mid(1))
            QVERIFY(n >= 1 && n <= 3);
    }

    // Opened: the title at the top, the focus in the memo, and no line breaks on screen
    // beyond the text's own. Typed text is gone at the next opening.
    void guideOpensFresh()
    {
        const QStringList original = child<forms::Memo>(std::make_unique<PeopleGuide>().get(), "Memo1")->lines();
        QStringList typed, reopened, wrapped;
        QString focused, topLine;
        bool scrollBar = false;
        ModalDriver driver;
        driver
            .then<PeopleGuide>([&](PeopleGuide *d) {
                focused = d->focusWidget() ? d->focusWidget()->objectName() : QString();
                topLine = child<forms::Memo>(d, "Memo1")->cursorForPosition(QPoint(4, 4)).block().text();
                wrapped = wrappedLines(child<forms::Memo>(d, "Memo1"));
                scrollBar = child<forms::Memo>(d, "Memo1")->verticalScrollBar()->isVisible();
                QTest::keyClicks(child<forms::Memo>(d, "Memo1"), QStringLiteral("abc"));
                typed = child<forms::Memo>(d, "Memo1")->lines();
                d->close();
            })
            .then<PeopleGuide>([&](PeopleGuide *d) {
                reopened = child<forms::Memo>(d, "Memo1")->lines();
                pressKey(d, Qt::Key_Escape);
            });
        openPeopleGuide();
        QVERIFY(!Frmo_yong);
        openPeopleGuide();
        QVERIFY(!Frmo_yong);
        QVERIFY2(driver.done(), driver.report());
        QCOMPARE(focused, QStringLiteral("Memo1"));
        QCOMPARE(topLine, QStringLiteral("知人善相"));
        QCOMPARE(wrapped, QStringList());
        QVERIFY(scrollBar);
        QCOMPARE(typed.first(), QStringLiteral("abc知人善相"));
        QCOMPARE(reopened, original);
    }

    // ---- all three --------------------------------------------------------------------

    // Each link's opening sequence: the global pointer holds the open window, Esc closes
    // it, and the window is destroyed and the pointer cleared afterwards.
    void openingSequences_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("twelve palaces") << 0;
        QTest::newRow("annual positions") << 1;
        QTest::newRow("people-judging guide") << 2;
    }
    void openingSequences()
    {
        QFETCH(int, which);
        const std::function<void()> open[] = {openPalaceChart, openAnnualChart, openPeopleGuide};
        const std::function<QWidget *()> global[] = {[] { return static_cast<QWidget *>(FrmGong12); },
                                                     [] { return static_cast<QWidget *>(FrmLiuNian); },
                                                     [] { return static_cast<QWidget *>(Frmo_yong); }};
        QPointer<QWidget> firstWindow;
        bool globalWasWindow[2] = {false, false};
        ModalDriver driver;
        for (int round = 0; round < 2; ++round)
            driver.then<forms::Dialog>([&, round](forms::Dialog *d) {
                globalWasWindow[round] = global[which]() == d;
                if (round == 0)
                    firstWindow = d;
                pressKey(d, Qt::Key_Escape);
            });
        open[which]();
        QVERIFY(!global[which]());
        QVERIFY(firstWindow.isNull());  // destroyed
        open[which]();
        QVERIFY(!global[which]());
        QVERIFY2(driver.done(), driver.report());
        QVERIFY(globalWasWindow[0] && globalWasWindow[1]);
        QCOMPARE(driver.unexpectedMessages(), QStringList());
    }
};

QOVARI_TEST_MAIN(ChartsTest)
#include "test_charts.moc"
