// The guided face and palm readings: the report as composed from the dialogs' texts, and
// real runs through the real dialogs, driven one after the other.
#include "DialogKit.h"

#include "app/MainWindow.h"
#include "panes/ResultPane.h"
#include "content/ReadingText.h"
#include "forms/CheckList.h"
#include "forms/RichEdit.h"
#include "readings/FeatureTable.h"
#include "readings/GuidedReading.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

#include <memory>

namespace {

// Converts the stored reading with this id to a QString, so that tests can compare it with the
// pane's text. For example, reading(202) is what must follow the forehead heading.
QString reading(int id)
{
    return content::ReadingText(id).toUnicode();
}

// The title, then one heading per face dialog: fourteen entries for thirteen dialogs. When every
// result is empty, the composed report is exactly these lines, each ended by a line feed.
const QStringList kFaceHeadings = {"面相综合分析：", "★面型：", "★额头：",         "★耳朵：",    "★眉毛：",
                                   "★眼睛：",        "★鼻子：", "★颧：",           "★人中：",    "★法令：",
                                   "★口：",          "★下巴：", "★面上的痣与墨：", "★面上纹线："};
// The title and eight headings, one for each of the eight palm dialogs driven by all(8, ...).
const QStringList kPalmHeadings = {"手相综合分析：", "★手型：",   "★指甲：",   "★生命线：", "★智慧线：",
                                   "★感情线：",      "★命运线：", "★太阳线：", "★婚姻线："};

// Builds an action that selects `option` in an OptionDialog and then confirms. Option 0 is the
// 没有符合的 entry in the runs below.
Action chooseAndOk(int option)
{
    return [option](FeatureDialog *d) {
        pick(qobject_cast<OptionDialog *>(d), option);
        ok(d);
    };
}

// The line numbers are copied into a vector so the returned lambda owns them after the initializer
// list's backing array is gone.
Action tickAndOk(std::initializer_list<int> lines)
{
    std::vector<int> ticks(lines);
    return [ticks](FeatureDialog *d) {
        // QVERIFY returns from the lambda on failure, so OK is not pressed when the check list
        // named Chk1 is absent.
        auto *list = d->findChild<forms::CheckList *>(QStringLiteral("Chk1"));
        QVERIFY(list);
        for (int line : ticks)
            QTest::mouseClick(list, Qt::LeftButton, {}, list->boxRect(line).center());
        ok(d);
    };
}

// Runs a guided reading with one action per dialog and checks that each dialog was opened
// in guided mode, one at a time, in the table's order.
void runGuided(MainWindow *w, bool face, const std::vector<Action> &actions)
{
    // The feature table for the chosen reading fixes how many dialogs must open. A wrong number of
    // actions fails before any button is clicked.
    const auto &rows = face ? faceFeatures() : palmFeatures();
    QCOMPARE(actions.size(), rows.size());
    ModalDriver driver;
    QStringList seen;
    // Handlers are queued in table order. Each one checks guided mode and records the title before
    // running its action, so `seen` counts the dialogs actually opened.
    for (const Action &action : actions)
        driver.then<FeatureDialog>([&seen, action](FeatureDialog *d) {
            QVERIFY(d->guidedMode());
            seen << d->windowTitle();
            action(d);
        });
    // BtnStart runs the face reading and BtnhStart the palm reading. The single click must drive
    // every queued dialog in turn.
    clickButton(face ? static_cast<QAbstractButton *>(child<QPushButton>(w, "BtnStart")) : child<QPushButton>(w, "BtnhStart"));
    QVERIFY2(driver.done(), driver.report());
    QCOMPARE(seen.size(), int(rows.size()));
    // Any message box outside the queued dialogs fails the run.
    QCOMPARE(driver.unexpectedMessages(), QStringList());
}

QStringList paneLines(forms::RichEdit *pane)
{
    return pane->toPlainText().split(QLatin1Char('\n'));
}

// The whole pane in its own colour (none of the text's own: the palette's text on screen,
// black on paper and in files), without style, in the pane's own font and size.
void checkPlainBlack(forms::RichEdit *pane)
{
    const QFont own = pane->font();
    // Walks every fragment of every block. A NoBrush foreground means the fragment carries no
    // colour of its own.
    for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            QCOMPARE(f.foreground().style(), Qt::NoBrush);
            QVERIFY(!f.font().bold() && !f.font().italic() && !f.font().underline() && !f.font().strikeOut());
            QCOMPARE(f.font().family(), own.family());
            QCOMPARE(f.font().pointSizeF(), own.pointSizeF());
        }
}

// Owns a temporary directory and the main window, which the global FrmMain also points to. Members
// are destroyed in reverse order, so the window is deleted before the directory is removed. The
// destructor body clears FrmMain before either happens.
struct Main {
    QTemporaryDir tmp;
    std::unique_ptr<MainWindow> w;
    Main()
    {
        FrmMain = new MainWindow;
        w.reset(FrmMain);
        // AppDir keeps a trailing separator, as the settings child passes it too.
        AppDir = tmp.path() + QLatin1Char('/');
    }
    ~Main() { FrmMain = nullptr; }
};

// Gives n copies of one action, which tests then override by index.
std::vector<Action> all(std::size_t n, const Action &a)
{
    return std::vector<Action>(n, a);
}

}  // namespace

class GuidedReadingTest : public QObject {
    Q_OBJECT
private slots:
    void composeWithoutWindows()
    {
        const text::GbText sep = text::GbText::fromBytes("\n  ");
        std::vector<text::GbText> results(faceFeatures().size());
        QCOMPARE(composeReport(QStringLiteral("面相综合分析："), faceFeatures(), results).toUnicode(),
                 kFaceHeadings.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        results[1] = content::ReadingText(202);
        results[11] = content::ReadingText(403) + sep + content::ReadingText(410) + sep;
        const QStringList lines =
            composeReport(QStringLiteral("面相综合分析："), faceFeatures(), results).toUnicode().split(QLatin1Char('\n'));
        QCOMPARE(lines[2], QStringLiteral("★额头：") + reading(202));
        QCOMPARE(lines[12], QStringLiteral("★面上的痣与墨：") + reading(403));
        QCOMPARE(lines[13], QStringLiteral("  ") + reading(410));
        QCOMPARE(lines[14], QStringLiteral("  "));
        QCOMPARE(lines[15], QStringLiteral("★面上纹线："));
        QCOMPARE(lines.last(), QString());  // the report ends in a line feed
    }

    // All thirteen dialogs cancelled: fourteen lines, black, caret at the start.
    void faceAllCancelled()
    {
        // A fresh window with its own temporary AppDir for each test.
        Main m;
        runGuided(m.w.get(), true, all(13, cancel));
        QCOMPARE(paneLines(child<panes::ResultPane>(m.w, "RedtMian")), kFaceHeadings);
        checkPlainBlack(child<panes::ResultPane>(m.w, "RedtMian"));
        QCOMPARE(child<panes::ResultPane>(m.w, "RedtMian")->textCursor().position(), 0);
        QVERIFY(!child<panes::ResultPane>(m.w, "RedtMian")->textCursor().hasSelection());
    }

    // Options chosen, a Cancel in the middle, two marks ticked; earlier coloured and bold
    // text is gone; a second run replaces the first.
    void faceMixedRunTwice()
    {
        Main m;
        // Bold, red and italic text placed beforehand lets checkPlainBlack prove that the run
        // clears all earlier formatting.
        child<panes::ResultPane>(m.w, "RedtMian")
            ->setHtml(QStringLiteral("<p><b><span style='color:red'>旧的红字</span></b></p><p><i>斜体</i></p>"));
        std::vector<Action> actions = all(13, cancel);
        actions[0] = ok;               // face shape: its default option 1
        actions[1] = chooseAndOk(2);   // forehead: 额上有王字纹
        actions[3] = cancel;           // eyebrows: Cancel does not stop the run
        actions[4] = chooseAndOk(0);   // eyes: 没有符合的
        actions[10] = chooseAndOk(9);  // chin
        // The marks dialog is the twelfth (index 11). Its two ticks produce the same three lines,
        // 12 to 14, as the composed case, which makes sixteen lines in all.
        actions[11] = tickAndOk({9, 2});
        runGuided(m.w.get(), true, actions);
        const QStringList lines = paneLines(child<panes::ResultPane>(m.w, "RedtMian"));
        QCOMPARE(lines.size(), 16);
        QCOMPARE(lines[0], kFaceHeadings[0]);
        QCOMPARE(lines[1], QStringLiteral("★面型：") + reading(101));
        QCOMPARE(lines[2], QStringLiteral("★额头：") + reading(202));
        QCOMPARE(lines[3], QStringLiteral("★耳朵："));
        QCOMPARE(lines[4], QStringLiteral("★眉毛："));
        QCOMPARE(lines[5], QStringLiteral("★眼睛："));
        QCOMPARE(lines[11], QStringLiteral("★下巴：") + reading(289));
        QCOMPARE(lines[12], QStringLiteral("★面上的痣与墨：") + reading(403));
        QCOMPARE(lines[13], QStringLiteral("  ") + reading(410));
        QCOMPARE(lines[14], QStringLiteral("  "));
        QCOMPARE(lines[15], QStringLiteral("★面上纹线："));
        checkPlainBlack(child<panes::ResultPane>(m.w, "RedtMian"));
        QCOMPARE(child<panes::ResultPane>(m.w, "RedtMian")->textCursor().position(), 0);

        // A second run with every dialog cancelled leaves only the headings, so a run replaces the
        // pane rather than appending to it.
        runGuided(m.w.get(), true, all(13, cancel));
        QCOMPARE(paneLines(child<panes::ResultPane>(m.w, "RedtMian")), kFaceHeadings);
    }

    void palmAllCancelled()
    {
        Main m;
        child<panes::ResultPane>(m.w, "RedtPalm")->setHtml(QStringLiteral("<u>旧的</u>"));
        runGuided(m.w.get(), false, all(8, cancel));
        QCOMPARE(paneLines(child<panes::ResultPane>(m.w, "RedtPalm")), kPalmHeadings);
        checkPlainBlack(child<panes::ResultPane>(m.w, "RedtPalm"));
        // A palm run writes only to the palm pane. The face pane stays empty.
        QVERIFY(child<panes::ResultPane>(m.w, "RedtMian")->document()->isEmpty());
    }

    void palmMixedRun()
    {
        Main m;
        std::vector<Action> actions = all(8, ok);  // OK at once: 没有符合的
        actions[0] = chooseAndOk(1);
        actions[1] = chooseAndOk(8);
        actions[2] = cancel;
        actions[7] = chooseAndOk(5);
        runGuided(m.w.get(), false, actions);
        const QStringList lines = paneLines(child<panes::ResultPane>(m.w, "RedtPalm"));
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines[1], QStringLiteral("★手型：") + reading(301));
        // The hand-shape reading for option 1 begins with its own 四角型 label.
        QVERIFY(lines[1].startsWith(QStringLiteral("★手型：四角型：")));
        QCOMPARE(lines[2], QStringLiteral("★指甲：") + reading(318));
        QCOMPARE(lines[3], QStringLiteral("★生命线："));
        QCOMPARE(lines[4], QStringLiteral("★智慧线："));
        // The last line comes from option 5 of the eighth dialog, even though the third dialog was
        // cancelled earlier in the run.
        QCOMPARE(lines[8], QStringLiteral("★婚姻线：") + reading(375));
    }
};

QOVARI_TEST_MAIN(GuidedReadingTest)
#include "test_guided.moc"
