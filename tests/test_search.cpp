// The search: how texts and queries are compared, what the index holds, and the search
// window driven by the keyboard, leading to the dialogs, charts and help it names.
#include "TestKit.h"

#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/SearchWindow.h"
#include "charts/AnnualChart.h"
#include "charts/PalaceChart.h"
#include "charts/PeopleGuide.h"
#include "dialogs/face/FacialLineDialog.h"
#include "dialogs/face/ForeheadDialog.h"
#include "forms/CheckList.h"
#include "readings/SearchIndex.h"
#include "text/SearchText.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>

#include <memory>
#include <set>

using readings::SearchKind;

namespace {

QString helpPage()
{
    QFile file(QStringLiteral(":/dat/help.html"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The program's texts and its help page, indexed once for all tests.
const readings::SearchIndex &testIndex()
{
    static const readings::SearchIndex index = [] {
        auto entries = readings::programSearchEntries();
        auto help = readings::helpSearchEntries(helpPage());
        entries.insert(entries.end(), help.begin(), help.end());
        return readings::SearchIndex(std::move(entries));
    }();
    return index;
}

std::set<int> readingIds(const std::vector<readings::SearchHit> &hits)
{
    std::set<int> ids;
    for (const auto &hit : hits)
        if (hit.entry->kind == SearchKind::Reading)
            ids.insert(hit.entry->readingId);
    return ids;
}

std::set<int> ages(const std::vector<readings::SearchHit> &hits)
{
    std::set<int> found;
    for (const auto &hit : hits)
        if (hit.entry->kind == SearchKind::Annual)
            found.insert(hit.entry->age);
    return found;
}

int firstHitOf(const std::vector<readings::SearchHit> &hits, SearchKind kind)
{
    for (size_t i = 0; i < hits.size(); ++i)
        if (hits[i].entry->kind == kind)
            return int(i);
    return -1;
}

// A search window on the test index, closed (and gone) when the test ends.
struct OpenSearch {
    QPointer<app::SearchWindow> window = new app::SearchWindow(testIndex());
    QLineEdit *field = window->findChild<QLineEdit *>(QStringLiteral("SearchEdit"));
    QListView *list = window->findChild<QListView *>(QStringLiteral("ResultList"));
    OpenSearch()
    {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    ~OpenSearch() { delete window.data(); }
    void type(const QString &text)
    {
        field->setFocus();
        typeText(field, text);
    }
    QStringList rows() const
    {
        QStringList shown;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            shown << list->model()->index(r, 0).data().toString();
        return shown;
    }
};

}  // namespace

class SearchTest : public QObject {
    Q_OBJECT
private slots:
    // ---- comparing texts ----

    void foldKeepsLengthAndPlaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("full-width Latin") << QStringLiteral("Ｍ形额") << QStringLiteral("m形额");
        QTest::newRow("full-width digits and colon") << QStringLiteral("２８岁：") << QStringLiteral("28岁:");
        QTest::newRow("ideographic space") << QStringLiteral("印堂　二十八") << QStringLiteral("印堂 二十八");
        QTest::newRow("capitals") << QStringLiteral("Qovari PDF") << QStringLiteral("qovari pdf");
        QTest::newRow("full-width comma, 。 stays") << QStringLiteral("命宫，印堂。") << QStringLiteral("命宫,印堂。");
        QTest::newRow("a character outside the BMP") << QStringLiteral("𠀀Ａ") << QStringLiteral("𠀀a");
    }
    void foldKeepsLengthAndPlaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(text::foldForSearch(text), folded);
        QCOMPARE(text::foldForSearch(text).size(), text.size());
    }

    void queryWords_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("one") << QStringLiteral("悬针") << QStringList{QStringLiteral("悬针")};
        QTest::newRow("half-width space") << QStringLiteral(" 印堂  二十八 ")
                                          << QStringList{QStringLiteral("印堂"), QStringLiteral("二十八")};
        QTest::newRow("full-width space") << QStringLiteral("印堂　二十八")
                                          << QStringList{QStringLiteral("印堂"), QStringLiteral("二十八")};
        QTest::newRow("repeated word once") << QStringLiteral("眉 眉") << QStringList{QStringLiteral("眉")};
        QTest::newRow("spaces only") << QStringLiteral(" 　 ") << QStringList{};
        QTest::newRow("folded") << QStringLiteral("ＰＤＦ") << QStringList{QStringLiteral("pdf")};
    }
    void queryWords()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, words);
        QCOMPARE(text::searchWords(query), words);
    }

    // Every word must occur; occurrences come in order, overlapping ones merged.
    void allWordsOrNone()
    {
        using text::TextSpan;
        const QString t = QStringLiteral("印堂在两眉之间，印堂平阔");
        QCOMPARE(text::findAllWords(t, {QStringLiteral("印堂")}), (QList<TextSpan>{{0, 2}, {8, 2}}));
        QCOMPARE(text::findAllWords(t, {QStringLiteral("平阔"), QStringLiteral("两眉")}), (QList<TextSpan>{{3, 2}, {10, 2}}));
        QVERIFY(text::findAllWords(t, {QStringLiteral("印堂"), QStringLiteral("悬针")}).isEmpty());
        QVERIFY(text::findAllWords(t, {}).isEmpty());
        // "堂在" and "印堂" overlap: one stretch.
        QCOMPARE(text::findAllWords(t, {QStringLiteral("堂在"), QStringLiteral("印堂")}), (QList<TextSpan>{{0, 3}, {8, 2}}));
    }

    // The words around the first match, cut with "…", the marks moved along.
    void excerpts()
    {
        const QString t = QStringLiteral("一二三四五六七八九十\n甲乙丙丁戊己庚辛壬癸");
        const auto near = text::excerptAround(t, {{12, 2}}, 3, 8);
        QCOMPARE(near.text, QStringLiteral("…十 甲乙丙丁戊己…"));
        QCOMPARE(near.spans, (QList<text::TextSpan>{{4, 2}}));
        const auto start = text::excerptAround(t, {{0, 1}, {20, 1}}, 3, 5);
        QCOMPARE(start.text, QStringLiteral("一二三四五…"));
        QCOMPARE(start.spans, (QList<text::TextSpan>{{0, 1}}));
        const auto end = text::excerptAround(t, {{20, 1}}, 3, 5);
        QCOMPARE(end.text, QStringLiteral("…己庚辛壬癸"));
        QCOMPARE(end.spans, (QList<text::TextSpan>{{5, 1}}));
    }

    // Wrapped memo lines run on into their paragraph; a finished sentence, an empty line or
    // an indent starts a new one.
    void wrappedLinesJoined()
    {
        QCOMPARE(readings::joinWrappedLines({QStringLiteral("才"), QStringLiteral("干。"), QStringLiteral("下一句")}),
                 QStringLiteral("才干。\n下一句"));
        QCOMPARE(readings::joinWrappedLines({QStringLiteral("标题"), QString(), QString(), QStringLiteral("　　段落")}),
                 QStringLiteral("标题\n段落"));
    }

    // A fold of another script (as a Traditional Chinese display sets) makes either script
    // find both; one that would change a text's length is not applied.
    void scriptFoldSeam()
    {
        const text::ScriptFold before = text::scriptFold();
        text::setScriptFold([](QStringView s) { return s.toString().replace(QChar(0x61F8), QChar(0x60AC)); });  // 懸 → 悬
        QCOMPARE(text::foldForSearch(QStringLiteral("懸針")), QStringLiteral("悬針"));
        QCOMPARE(text::searchWords(QStringLiteral("懸")), QStringList{QStringLiteral("悬")});
        text::setScriptFold([](QStringView s) { return s.toString() + QLatin1Char('x'); });
        QCOMPARE(text::foldForSearch(QStringLiteral("Ａ")), QStringLiteral("a"));
        text::setScriptFold(before);
    }

    // ---- what the index finds ----

    void findsReadings_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("mustFind");
        QTest::addColumn<QList<int>>("mustNotFind");
        // 436 (天柱纹) is the line beside 悬针纹 in the facial line dialog; its text does not
        // say 悬针. 121 (命宫) does.
        QTest::newRow("悬针") << QStringLiteral("悬针") << QList<int>{121, 205, 437} << QList<int>{436};
        QTest::newRow("full-width Ｍ") << QStringLiteral("Ｍ形") << QList<int>{206} << QList<int>{};
        QTest::newRow("half-width m") << QStringLiteral("m形") << QList<int>{206} << QList<int>{};
        QTest::newRow("悬针 in Traditional") << QStringLiteral("懸針") << QList<int>{121, 205, 437} << QList<int>{436};
        QTest::newRow("Traditional and Simplified mixed")
            << QStringLiteral("印堂 懸针") << QList<int>{121, 205, 437} << QList<int>{436};
        QTest::newRow("AND of two words") << QStringLiteral("印堂 悬针") << QList<int>{121, 205, 437} << QList<int>{436};
        QTest::newRow("a label only the dialog has") << QStringLiteral("眉毛上方") << QList<int>{401} << QList<int>{};
        QTest::newRow("a palm line no dialog offers") << QStringLiteral("金星线") << QList<int>{381} << QList<int>{};
        QTest::newRow("a palm dialog's name") << QStringLiteral("婚姻线") << QList<int>{371, 375} << QList<int>{};
    }
    void findsReadings()
    {
        QFETCH(QString, query);
        QFETCH(QList<int>, mustFind);
        QFETCH(QList<int>, mustNotFind);
        const std::set<int> ids = readingIds(testIndex().search(query));
        for (int id : mustFind)
            QVERIFY2(ids.count(id), qPrintable(QString::number(id)));
        for (int id : mustNotFind)
            QVERIFY2(!ids.count(id), qPrintable(QString::number(id)));
    }

    // The index holds every reading once, each text of every kind, grouped in order.
    void indexHoldsEveryText()
    {
        const auto &entries = testIndex().entries();
        std::set<int> ids;
        int count[5] = {};
        SearchKind last = SearchKind::Reading;
        for (const auto &e : entries) {
            QVERIFY(e.kind >= last);  // grouped by kind
            last = e.kind;
            ++count[int(e.kind)];
            if (e.kind == SearchKind::Reading) {
                QVERIFY2(ids.insert(e.readingId).second, qPrintable(QString::number(e.readingId)));
                QVERIFY(!e.text.isEmpty());
                QVERIFY(!e.label.isEmpty());
            }
        }
        QCOMPARE(int(ids.size()), 192);
        QCOMPARE(count[int(SearchKind::Annual)], 100);
        QCOMPARE(count[int(SearchKind::Guide)], 9);  // the introduction and eight kinds of staff
        QVERIFY(count[int(SearchKind::Description)] >= 15);
        QVERIFY(count[int(SearchKind::Help)] >= 20);
        // Readings in the chooser's order: the face's dialogs, the palaces, the palm's, then
        // the palm lines that no dialog offers.
        QStringList order;
        for (const auto &e : entries)
            if (e.kind == SearchKind::Reading && (order.isEmpty() || order.last() != e.where))
                order << e.where;
        QStringList expected;
        for (const auto &row : readings::faceFeatures())
            expected << row.chooserItem;
        expected << QStringLiteral("十二命宫");
        for (const auto &row : readings::palmFeatures())
            expected << row.chooserItem;
        expected << QStringLiteral("其他掌纹");
        QCOMPARE(order, expected);
        // A wrapped memo line is found across its break ("才\n干" in the guide).
        QVERIFY(firstHitOf(testIndex().search(QStringLiteral("性情、才干")), SearchKind::Guide) >= 0);
    }

    void findsAnnualEntries()
    {
        QCOMPARE(ages(testIndex().search(QStringLiteral("印堂 二十八"))), std::set<int>{28});
        QVERIFY(ages(testIndex().search(QStringLiteral("28岁"))).count(28));
        QCOMPARE(ages(testIndex().search(QStringLiteral("一百岁"))), std::set<int>{100});
        QVERIFY(testIndex().search(QStringLiteral("ｑｘｚ悬")).empty());
    }

    // A hit marks its words where they are: in the label and in the excerpt.
    void hitsMarkTheirWords()
    {
        const auto hits = testIndex().search(QStringLiteral("悬针"));
        const auto it = std::find_if(hits.begin(), hits.end(), [](const auto &h) { return h.entry->readingId == 205; });
        QVERIFY(it != hits.end());
        QCOMPARE(it->entry->where, QStringLiteral("上停-额"));
        QCOMPARE(it->entry->label, QStringLiteral("额上有悬针纹"));
        QCOMPARE(it->labelSpans, (QList<text::TextSpan>{{3, 2}}));
        QVERIFY(!it->excerpt.spans.isEmpty());
        for (const auto &s : it->excerpt.spans)
            QCOMPARE(it->excerpt.text.mid(s.start, s.length), QStringLiteral("悬针"));
    }

    void helpSections()
    {
        const auto help = readings::helpSearchEntries(helpPage());
        QVERIFY(!help.empty());
        bool pdf = false;
        for (const auto &e : help) {
            QVERIFY(e.label != QStringLiteral("目录"));
            pdf = pdf || e.label == QStringLiteral("8.3 打印成 PDF 文件");
        }
        QVERIFY(pdf);
    }

    // ---- the window ----

    // Results follow the field; groups come in the kinds' order, each headed with its count.
    void resultsFollowTheField()
    {
        OpenSearch s;
        QVERIFY(s.rows().isEmpty());
        s.type(QStringLiteral("悬针"));
        const QStringList rows = s.rows();
        QVERIFY(rows.size() >= 4);
        QCOMPARE(rows.first(), QStringLiteral("解释（3）"));
        QVERIFY(rows.at(1).startsWith(QStringLiteral("额上有悬针纹，上停-额：")));
        QCOMPARE(s.window->hits().size(), size_t(rows.size() - std::count_if(rows.begin(), rows.end(), [](const QString &r) {
                                                     return r.endsWith(QStringLiteral("）")) && r.contains(QStringLiteral("（"));
                                                 })));
        s.field->clear();
        QVERIFY(s.rows().isEmpty());
    }

    void unknownWordSaysNothingFound()
    {
        OpenSearch s;
        s.type(QStringLiteral("乾坤挪移"));
        QCOMPARE(s.rows(), QStringList{QStringLiteral("没有找到")});
        QVERIFY(!(s.list->model()->flags(s.list->model()->index(0, 0)) & Qt::ItemIsSelectable));
    }

    void escapeCloses()
    {
        OpenSearch s;
        s.type(QStringLiteral("悬针"));
        QTest::keyClick(s.field, Qt::Key_Escape);
        QTRY_VERIFY(!s.window || !s.window->isVisible());
    }

    // Enter on the field opens the first result, 205: the forehead dialog in lookup mode with
    // 额上有悬针纹 chosen and its picture shown; OK gives the reading. Closing it comes back
    // to the search as it was.
    void enterOpensTheFirstReading()
    {
        OpenSearch s;
        s.type(QStringLiteral("悬针"));
        const QStringList before = s.rows();
        ModalDriver driver;
        QString title, option, reading, boxTitle;
        bool pictured = false, guided = true;
        driver
            .then<ForeheadDialog>([&](ForeheadDialog *d) {
                title = d->windowTitle();
                auto *options = child<forms::RadioGroup>(d, "Rdo");
                option = options->items().value(options->currentIndex());
                pictured = !child<forms::PictureBox>(d, "Image1")->isEmpty();
                guided = d->guidedMode();
                child<QPushButton>(d, "BitBtn1")->click();
            })
            .acceptMessage(&reading, &boxTitle)
            .then<ForeheadDialog>([](ForeheadDialog *d) { child<QPushButton>(d, "BitBtn2")->click(); });
        QTest::keyClick(s.field, Qt::Key_Return);
        QVERIFY2(driver.done(), driver.report());
        QCOMPARE(title, QStringLiteral("上停-额"));
        QCOMPARE(option, QStringLiteral("额上有悬针纹"));
        QVERIFY(pictured);
        QVERIFY(!guided);
        QCOMPARE(boxTitle, QStringLiteral("解释"));
        QVERIFY(reading.startsWith(QStringLiteral("额上有悬针纹：")));
        QVERIFY(!Frm1_e);  // destroyed
        QVERIFY(s.window->isVisible());
        QCOMPARE(s.field->text(), QStringLiteral("悬针"));
        QCOMPARE(s.rows(), before);
    }

    // Down moves into the results; Enter there opens the selected one. The facial line
    // 悬针纹 comes ticked and highlighted, with its picture.
    void downThenEnterOpensTheSelected()
    {
        OpenSearch s;
        s.type(QStringLiteral("悬针纹 孤独"));
        QCOMPARE(readingIds(s.window->hits()), std::set<int>{437});
        QTest::keyClick(s.field, Qt::Key_Down);
        QVERIFY(s.list->hasFocus());
        QCOMPARE(s.list->currentIndex().row(), 1);  // the first hit, below its group's heading
        QTest::keyClick(s.list, Qt::Key_Up);
        QVERIFY(s.field->hasFocus());
        QTest::keyClick(s.field, Qt::Key_Down);

        ModalDriver driver;
        bool ticked = false, highlighted = false, pictured = false;
        driver.then<FacialLineDialog>([&](FacialLineDialog *d) {
            auto *lines = child<forms::CheckList>(d, "Chk1");
            ticked = lines->isChecked(6);
            highlighted = lines->currentIndex() == 6;
            pictured = !child<forms::PictureBox>(d, "Image1")->isEmpty();
            child<QPushButton>(d, "BitBtn2")->click();
        });
        QTest::keyClick(s.list, Qt::Key_Return);
        QVERIFY2(driver.done(), driver.report());
        QVERIFY(ticked);
        QVERIFY(highlighted);
        QVERIFY(pictured);
        QVERIFY(s.list->hasFocus() || s.window->focusWidget() == s.list);
        // The search is the active window again; Ctrl+F goes back to the field.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(s.window));
        QTest::keyClick(s.list, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(s.field->hasFocus());
    }

    // "印堂 二十八": the annual entry for 28 opens the chart with 28 in the finder.
    void annualEntryOpensTheChartAtItsAge()
    {
        OpenSearch s;
        s.type(QStringLiteral("印堂 二十八"));
        const int annual = firstHitOf(s.window->hits(), SearchKind::Annual);
        QVERIFY(annual >= 0);
        QCOMPARE(s.window->hits()[size_t(annual)].entry->age, 28);
        ModalDriver driver;
        int age = 0;
        bool ringed = false;
        driver.then<AnnualChart>([&](AnnualChart *chart) {
            age = child<QSpinBox>(chart, "SpinEdit1")->value();
            ringed = child<ChartRing>(chart, "Ring")->isVisible();
            chart->close();
        });
        s.window->openHit(annual);
        QVERIFY2(driver.done(), driver.report());
        QCOMPARE(age, 28);
        QVERIFY(ringed);
        QVERIFY(!FrmLiuNian);
    }

    // A description opens its window; a guide's section opens the guide at its heading; a
    // palace opens the chart with its reading.
    void otherResultsOpenTheirWindows()
    {
        OpenSearch s;
        s.type(QStringLiteral("营业代表"));
        const int guide = firstHitOf(s.window->hits(), SearchKind::Guide);
        QVERIFY(guide >= 0);
        ModalDriver driver;
        QString selected;
        driver.then<PeopleGuide>([&](PeopleGuide *g) {
            selected = child<forms::Memo>(g, "Memo1")->textCursor().selectedText();
            g->close();
        });
        s.window->openHit(guide);
        QVERIFY2(driver.done(), driver.report());
        QCOMPARE(selected, QStringLiteral("营业代表"));

        s.field->clear();
        s.type(QStringLiteral("保寿官"));
        const int description = firstHitOf(s.window->hits(), SearchKind::Description);
        QVERIFY(description >= 0);
        QString caption;
        driver.then<QDialog>([&](QDialog *d) {
            caption = d->windowTitle();
            d->reject();
        });
        s.window->openHit(description);
        QVERIFY2(driver.done(), driver.report());
        QCOMPARE(caption, QStringLiteral("中停-眉"));

        s.field->clear();
        s.type(QStringLiteral("命宫 悬针"));
        QString reading;
        driver.acceptMessage(&reading).then<PalaceChart>([](PalaceChart *chart) { chart->close(); });
        s.window->openHit(0);
        QVERIFY2(driver.done(), driver.report());
        QVERIFY(reading.startsWith(QStringLiteral("命宫")));
    }

    // From the main window: Ctrl+F and the menu entry open the one search window; a help
    // section opens the help at its heading, and closing the help returns to the search.
    void fromTheMainWindow()
    {
        QTemporaryDir tmp;
        QDir(tmp.path()).mkpath(QStringLiteral("dat"));
        QFile::copy(QStringLiteral(":/dat/help.html"), tmp.path() + QStringLiteral("/dat/help.html"));
        auto main = std::make_unique<MainWindow>();
        FrmMain = main.get();
        AppDir = tmp.path() + QLatin1Char('/');
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));

        QCOMPARE(child<QAction>(main.get(), "SmnuFind")->shortcut(), QKeySequence(QKeySequence::Find));
        QTest::keyClick(main.get(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(main->searchWindow() && main->searchWindow()->isVisible());
        app::SearchWindow *search = main->searchWindow();
        child<QAction>(main.get(), "SmnuFind")->trigger();
        QCOMPARE(main->searchWindow(), search);  // the same window, brought to the front

        auto *field = search->findChild<QLineEdit *>(QStringLiteral("SearchEdit"));
        field->setFocus();
        typeText(field, QStringLiteral("打印成 PDF"));
        int section = -1;
        for (size_t i = 0; i < search->hits().size(); ++i)
            if (search->hits()[i].entry->label == QStringLiteral("8.3 打印成 PDF 文件"))
                section = int(i);
        QVERIFY(section >= 0);
        search->openHit(section);
        HelpWindow *help = main->helpWindow();
        QVERIFY(help && help->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(help));  // in front
        auto *browser = child<QTextBrowser>(help, "Browser");
        const QTextBlock shown = browser->textCursor().block();
        QCOMPARE(shown.text().trimmed(), QStringLiteral("8.3 打印成 PDF 文件"));
        QVERIFY(shown.blockFormat().headingLevel() > 0);
        QVERIFY(browser->verticalScrollBar()->value() > 0);

        help->close();
        QTRY_VERIFY(!main->helpWindow());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(search));
        QCOMPARE(field->text(), QStringLiteral("打印成 PDF"));
        main.reset();
        FrmMain = nullptr;
    }
};

QOVARI_TEST_MAIN(SearchTest)
#include "test_search.moc"
