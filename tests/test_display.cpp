// The display in Traditional Chinese: the menu's three choices switch every open window and
// are remembered, Qt's file chooser speaks traditional, a report saved in a traditional
// display declares it, and a Simplified start never opens OpenCC.
#include "TestKit.h"

#include "RtfReader.h"
#include "app/DataPaths.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/ScriptSetting.h"
#include "charts/AnnualChart.h"
#include "charts/PalaceChart.h"
#include "charts/PeopleGuide.h"
#include "content/Pictures.h"
#include "dialogs/face/EyebrowDialog.h"
#include "forms/Choosers.h"
#include "forms/Controls.h"
#include "forms/DisplayScript.h"
#include "forms/MessageBox.h"
#include "forms/RichEdit.h"
#include "text/RtfWriter.h"
#include "text/Script.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <map>
#include <memory>

using text::Script;

namespace {

// Every text a window shows, by where it is: object path and what of it.
using Texts = std::map<QString, QString>;

// Builds a slash-separated path from the top ancestor down to o, one segment per object: its
// objectName, or its class name when it has none. For example, an unnamed QLabel under a window
// named "Main" gives "/Main/QLabel". The path depends on names only, never on shown texts, so the
// same key finds the same widget before and after a script switch.
QString pathOf(const QObject *o)
{
    QString path;
    // Prepending while walking up puts the root first; the loop ends at the object whose parent is
    // null.
    for (; o; o = o->parent())
        path.prepend(QLatin1Char('/') +
                     (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName()));
    return path;
}

// Gathers every text the given windows show into one map, keyed by object path plus a kind such as
// ":title", ":item3" or ":tab0". Two snapshots taken in different scripts therefore line up key by
// key, which lets the switching test compare each shown text with its converted Simplified source.
// Empty texts and objects whose kKeepScript property is true are left out.
Texts textsOf(const QList<QWidget *> &windows)
{
    Texts all;
    // Skipping empty values means a widget without a given text adds no key at all, so both
    // snapshots hold the same keys as long as no text becomes empty.
    const auto take = [&](const QObject *o, const QString &what, const QString &value) {
        if (!value.isEmpty() && !o->property(forms::kKeepScript).toBool())
            all[pathOf(o) + QLatin1Char(':') + what] += value;  // same paths of unnamed siblings join
    };
    for (QWidget *window : windows) {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        // findChildren returns only descendants, so the window is put first to include its own
        // title.
        widgets.prepend(window);
        for (QWidget *w : widgets) {
            // Only widgets that are windows report a title, which also covers child windows found
            // among the descendants.
            if (w->isWindow())
                take(w, QStringLiteral("title"), w->windowTitle());
            if (auto *l = qobject_cast<QLabel *>(w))
                take(w, QStringLiteral("text"), l->text());
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                take(w, QStringLiteral("text"), b->text());
            if (auto *g = qobject_cast<QGroupBox *>(w))
                take(w, QStringLiteral("title"), g->title());
            if (auto *m = qobject_cast<QMenu *>(w))
                take(w, QStringLiteral("title"), m->title());
            // A combo box adds one key per item, numbered by its index.
            if (auto *c = qobject_cast<QComboBox *>(w))
                for (int i = 0; i < c->count(); ++i)
                    take(w, QStringLiteral("item%1").arg(i), c->itemText(i));
            if (auto *t = qobject_cast<QTabBar *>(w))
                for (int i = 0; i < t->count(); ++i)
                    take(w, QStringLiteral("tab%1").arg(i), t->tabText(i));
            if (auto *e = qobject_cast<QPlainTextEdit *>(w))
                take(w, QStringLiteral("document"), e->toPlainText());
            // QTextBrowser derives from QTextEdit, so a browser's whole plain text is taken here
            // as "document".
            if (auto *e = qobject_cast<QTextEdit *>(w))
                take(w, QStringLiteral("document"), e->toPlainText());
            // The accessible name is taken for every widget, so converted accessible names are
            // checked along with visible texts.
            take(w, QStringLiteral("accessibleName"), w->accessibleName());
        }
        // Actions are not widgets, so they are gathered on their own; unnamed actions are skipped,
        // and each remaining action is keyed by its objectName path.
        for (QAction *a : window->findChildren<QAction *>())
            if (!a->objectName().isEmpty())
                take(a, QStringLiteral("text"), a->text());
    }
    return all;
}

// Finds a menu action by objectName anywhere under the window; it returns null when none matches,
// which the switching test checks before use.
QAction *choice(QWidget *window, const char *name)
{
    return window->findChild<QAction *>(QString::fromLatin1(name));
}

}  // namespace

// The display script is global to the process, so init resets it before each slot and the slots
// that change it set it back to Simplified at their end.
class DisplayTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function: it restores the Simplified display and deletes the settings
    // file beside the executable, so no slot sees a choice stored by an earlier one.
    void init()
    {
        forms::setDisplayScript(Script::Simplified);
        QFile::remove(app::settingsFile(app::appDirOf(QCoreApplication::applicationFilePath())));
    }

    // Runs first: the main window in a Simplified display paints without OpenCC.
    void simplifiedStartLeavesOpenccClosed()
    {
        // With the settings file deleted by init, the compare below requires the start to settle
        // on Simplified.
        app::startDisplayScript();
        QCOMPARE(text::script(), Script::Simplified);
        app::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // grab renders the window into a pixmap, forcing a full paint, so any conversion done
        // while painting has happened before OpenCC's state is read.
        window.grab();
        QVERIFY(!text::openccLoaded());
        window.close();
    }

    // A start in 繁體（台灣） paints the main window from the built-in table, without OpenCC:
    // the table holds every text of the first paint (else: shots --conversions FILE).
    void traditionalStartPaintsFromTheTable()
    {
        const QString settings = app::settingsFile(app::appDirOf(QCoreApplication::applicationFilePath()));
        // Storing Taiwan before startDisplayScript makes it the start script; the inner block
        // destroys the window before the script is reset below.
        QVERIFY(app::storeScript(settings, Script::Taiwan));
        app::startDisplayScript();
        QCOMPARE(text::script(), Script::Taiwan);
        {
            app::MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.grab();
            QVERIFY2(!text::openccLoaded(), "a text of the main window is missing from resources/hant/conversions.txt");
            QCOMPARE(window.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->tabText(1), QStringLiteral("手相識別"));
            // The choices keep their own script in a window made in a traditional display.
            QCOMPARE(choice(&window, "LmnuTW")->text(), QStringLiteral("繁體中文（台灣）"));
            QCOMPARE(choice(&window, "LmnuCN")->text(), QStringLiteral("简体中文"));
            // The checked choice follows the script read at start.
            QVERIFY(choice(&window, "LmnuTW")->isChecked());
            window.close();
        }
        forms::setDisplayScript(Script::Simplified);
    }

    // The menu's choices switch the main window, an option dialog and the three charts while
    // they are open; Simplified brings every text back as the program wrote it.
    void threeChoicesSwitchEveryOpenWindow()
    {
        const QString settings = app::settingsFile(app::appDirOf(QCoreApplication::applicationFilePath()));
        // The placement as a hand-edited file may hold it: it must stay byte for byte.
        const QByteArray placement = "[winpos]\r\nleft = 12\r\ntop=0x20\r\n; a note\r\nwidth=700\r\nheight=540\r\nstate=0\r\n";
        {
            // Raw bytes with CRLF endings, uneven spacing, a hex value and a comment line are
            // written, so any rewrite that normalises the file would fail the byte comparison
            // further down.
            QFile f(settings);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(placement);
        }
        app::MainWindow main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        dialogs::EyebrowDialog eyebrow;
        charts::PalaceChart palace;
        charts::AnnualChart annual;
        charts::PeopleGuide guide;
        // All five windows are open at once, so a single trigger must reach each of them; the
        // Simplified snapshot is the reference for every later check.
        const QList<QWidget *> windows{&main, &eyebrow, &palace, &annual, &guide};
        for (QWidget *w : windows)
            w->show();
        const Texts simplified = textsOf(windows);
        // More than 100 keys shows the snapshot really found the windows' texts; a near-empty map
        // would make the later comparisons pass trivially.
        QVERIFY(simplified.size() > 100);
        // Kept to check that the picture can change in a traditional display and comes back
        // identical in Simplified.
        const QImage diagram = main.findChild<forms::PictureBox *>(QStringLiteral("Image1"))->picture();

        // Each choice is named in its own script; the shown one is checked.
        QAction *tw = choice(&main, "LmnuTW");
        QAction *hk = choice(&main, "LmnuHK");
        QAction *cn = choice(&main, "LmnuCN");
        QVERIFY(tw && hk && cn);
        QCOMPARE(tw->text(), QStringLiteral("繁體中文（台灣）"));
        QCOMPARE(hk->text(), QStringLiteral("繁體中文（香港）"));
        QCOMPARE(cn->text(), QStringLiteral("简体中文"));
        QVERIFY(cn->isChecked());

        // Taiwan comes first, then Hong Kong, so the second step switches from one traditional
        // script to the other without passing through Simplified.
        for (const auto &[action, script] : {std::pair{tw, Script::Taiwan}, std::pair{hk, Script::HongKong}}) {
            action->trigger();
            QCOMPARE(text::script(), script);
            QVERIFY(action->isChecked() && !cn->isChecked());
            const Texts shown = textsOf(windows);
            // Equal sizes mean the switch neither added nor dropped a text key.
            QCOMPARE(shown.size(), simplified.size());
            int changed = 0;
            for (const auto &[where, source] : simplified) {
                // Each text is compared with the Simplified source converted straight to the
                // target script; after the Taiwan-to-Hong Kong step the windows must still match a
                // fresh conversion of the source.
                const QString expected = text::convert(source, script);
                QVERIFY2(shown.at(where) == expected, qPrintable(where + QStringLiteral(": ") + shown.at(where).left(40) +
                                                                 QStringLiteral(" ≠ ") + expected.left(40)));
                // The bool adds 0 or 1, counting texts the conversion really alters; requiring
                // more than 50 rules out a switch that leaves everything unchanged.
                changed += expected != source;
            }
            QVERIFY(changed > 50);
            // The settings file holds the choice in a section of its own (written once the
            // windows show it); the placement stays.
            QTRY_COMPARE(app::storedScript(settings), script);
            // The file must equal the untouched placement bytes followed by a new display section
            // with CRLF endings, the value being the script's key from scriptKey.
            QFile f(settings);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), placement + "[display]\r\nscript=" + text::scriptKey(script).toLatin1() + "\r\n");
        }
        // Lettering in the pictures follows, where the picture has traditional lettering.
        QCOMPARE(main.windowTitle(), QStringLiteral("Qovari面相手相V1.0"));
        QCOMPARE(main.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->tabText(0), QStringLiteral("面相識別"));
        QCOMPARE(main.findChild<QMenu *>(QStringLiteral("Hmnu"))->title(), QStringLiteral("幫助(&H)"));
        // The picture check runs only when a traditional picture resource for Image1 exists;
        // without one the picture may stay the same.
        if (QFile::exists(QStringLiteral(":/hant/pictures/TFrmMain.Image1.png")))
            QVERIFY(main.findChild<forms::PictureBox *>(QStringLiteral("Image1"))->picture() != diagram);

        cn->trigger();
        QCOMPARE(text::script(), Script::Simplified);
        // Map equality after switching back shows the round trip is exact for every key: each text
        // returns to what the program wrote.
        QVERIFY(textsOf(windows) == simplified);
        QCOMPARE(main.findChild<forms::PictureBox *>(QStringLiteral("Image1"))->picture(), diagram);
        QTRY_COMPARE(app::storedScript(settings), Script::Simplified);
        for (QWidget *w : windows)
            w->hide();
    }

    // Texts the program sets while the display is traditional show converted when painted,
    // and windows made then show converted from their first paint.
    void textsSetLaterAreConverted()
    {
        // Setting the script before the chart is built tests the second half of this slot: a
        // window made while traditional.
        forms::setDisplayScript(Script::Taiwan);
        charts::PalaceChart palace;
        palace.show();
        QVERIFY(QTest::qWaitForWindowExposed(&palace));
        QCOMPARE(palace.windowTitle(), text::convert(QStringLiteral("十二命宫注解"), Script::Taiwan));
        // The label is made after the switch, so it is converted only when painted; grab forces
        // that paint before the text is read.
        auto *label = new QLabel(QStringLiteral("命宫"), &palace);
        label->show();
        palace.grab();
        QCOMPARE(label->text(), QStringLiteral("命宮"));
        // A new Simplified text set by the program is converted again at the next paint.
        label->setText(QStringLiteral("迁移宫"));
        palace.grab();
        QCOMPARE(label->text(), QStringLiteral("遷移宮"));
        forms::setDisplayScript(Script::Simplified);
        // Switching back restores the text the program last set, without a paint in between.
        QCOMPARE(label->text(), QStringLiteral("迁移宫"));
        QCOMPARE(palace.windowTitle(), QStringLiteral("十二命宫注解"));
    }

    // The help page and a message box: the help window's browser and Qt's message box are
    // converted like any other window's texts.
    void helpPageAndMessageBox()
    {
        app::HelpWindow help(QStringLiteral(":/dat/help.html"));
        help.show();
        auto *browser = help.findChild<QTextBrowser *>(QStringLiteral("Browser"));
        QVERIFY(browser);
        // Kept to compare with the text after the round trip.
        const QString simplified = browser->toPlainText();
        QVERIFY(simplified.contains(QStringLiteral("面相")));
        forms::setDisplayScript(Script::Taiwan);
        const QString shown = browser->toPlainText();
        QVERIFY(shown != simplified);
        QVERIFY(shown.contains(QStringLiteral("幫助")) && !shown.contains(QStringLiteral("帮助")));
        QVERIFY(shown.contains(QStringLiteral("面相")));
        // Links keep their targets.
        const int links = browser->document()->toHtml().count(QStringLiteral("href="));
        QVERIFY(links > 0);
        forms::setDisplayScript(Script::Simplified);
        QCOMPARE(browser->toPlainText(), simplified);
        QCOMPARE(browser->document()->toHtml().count(QStringLiteral("href=")), links);

        forms::setDisplayScript(Script::HongKong);
        QString boxText, boxTitle;
        // messageBox blocks in a modal loop, so this zero-delay timer runs inside that loop: it
        // reads the box's text and title, then accepts it to end the loop. If no modal message box
        // is active it does nothing, the strings stay empty and the compares below fail.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            boxText = box->text();
            boxTitle = box->windowTitle();
            box->accept();
        });
        forms::messageBox(nullptr, QStringLiteral("准备开始打印吗?"), QStringLiteral("打印"), forms::MsgIcon::Information,
                          forms::MsgButtons::Ok);
        QCOMPARE(boxText, QStringLiteral("準備開始打印嗎?"));
        QCOMPARE(boxTitle, QStringLiteral("打印"));
        forms::setDisplayScript(Script::Simplified);
    }

    // The first start follows the desktop's language; a stored choice wins over it.
    void firstStartFollowsTheDesktop_data()
    {
        // Each row gives an LC_ALL value, a stored key (empty means no file is written) and the
        // expected script. Rows cover zh_MO mapping to Hong Kong, en_GB to Simplified, a stored
        // key winning over the desktop, and an unknown stored key ("stored nonsense") falling back
        // to the desktop language.
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("script");
        QTest::newRow("zh_TW") << QByteArray("zh_TW.UTF-8") << QByteArray() << int(Script::Taiwan);
        QTest::newRow("zh_HK") << QByteArray("zh_HK.UTF-8") << QByteArray() << int(Script::HongKong);
        QTest::newRow("zh_MO") << QByteArray("zh_MO.UTF-8") << QByteArray() << int(Script::HongKong);
        QTest::newRow("zh_CN") << QByteArray("zh_CN.UTF-8") << QByteArray() << int(Script::Simplified);
        QTest::newRow("en_GB") << QByteArray("en_GB.UTF-8") << QByteArray() << int(Script::Simplified);
        QTest::newRow("stored wins") << QByteArray("zh_TW.UTF-8") << QByteArray("zh_CN") << int(Script::Simplified);
        QTest::newRow("stored HK") << QByteArray("C") << QByteArray("zh_HK") << int(Script::HongKong);
        QTest::newRow("stored nonsense") << QByteArray("zh_HK") << QByteArray("xx") << int(Script::HongKong);
    }
    void firstStartFollowsTheDesktop()
    {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, stored);
        QFETCH(int, script);
        // Each row gets its own settings file in a temporary directory, deleted with dir.
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("set.ini"));
        if (!stored.isEmpty()) {
            QFile f(settings);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file is written with LF endings and only a display section, unlike the CRLF file
            // of the switching test.
            f.write("[display]\nscript=" + stored + "\n");
        }
        // LC_ALL is saved and restored around the one call, before the compare, because a failing
        // QCOMPARE returns from the function; a null saved value means it was unset and is unset
        // again.
        const QByteArray saved = qgetenv("LC_ALL");
        qputenv("LC_ALL", language);
        const Script got = app::storedScript(settings);
        if (saved.isNull())
            qunsetenv("LC_ALL");
        else
            qputenv("LC_ALL", saved);
        QCOMPARE(int(got), script);
    }

    // Qt's file chooser in a traditional display: Qt's own labels from its zh_TW translation,
    // the program's labels and file types converted.
    void fileChooserSpeaksTraditional()
    {
        forms::setDisplayScript(Script::HongKong);
        forms::SaveChooser chooser;
        chooser.setNameFilters({QStringLiteral("Rtf格式 (*.rtf)"), QStringLiteral("Txt格式 (*.txt)")});
        QString fileNameLabel, newFolderTip, title;
        QStringList filters;
        // Same pattern as the message box: the timer runs inside the dialog's modal loop, reads
        // its labels, button tip and filters, then rejects it.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            title = dialog->windowTitle();
            fileNameLabel = dialog->labelText(QFileDialog::FileName);
            if (auto *b = dialog->findChild<QToolButton *>(QStringLiteral("newFolderButton")))
                newFolderTip = b->toolTip();
            filters = dialog->nameFilters();
            dialog->reject();
        });
        // A rejected dialog makes execute return false.
        QVERIFY(!chooser.execute(nullptr));
        QCOMPARE(title, QStringLiteral("另存為"));
        QCOMPARE(fileNameLabel, QStringLiteral("文件名："));
        // Equality with translate shows the button's tip comes from Qt's installed translation;
        // the next line pins that translation to the traditional wording.
        QCOMPARE(newFolderTip, QCoreApplication::translate("QFileDialog", "Create New Folder"));
        QCOMPARE(newFolderTip, QStringLiteral("建立新資料夾"));
        QCOMPARE(filters.size(), 2);
        QVERIFY(filters.first().startsWith(QStringLiteral("Rtf格式")));
        // Back in Simplified, Qt's labels too.
        forms::setDisplayScript(Script::Simplified);
        // Returning to Simplified swaps Qt's translation too, as translate now gives the
        // Simplified wording.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Create New Folder"), QStringLiteral("新建文件夹"));
    }

    // A report in a traditional display is saved as shown: the RTF declares code page 950
    // and the language, keeps every character, and LibreOffice reads the same text.
    void traditionalReportSavedAsShown_data()
    {
        // Each row pairs a traditional script with the RTF language control word the saved file
        // must contain.
        QTest::addColumn<int>("script");
        QTest::addColumn<QByteArray>("language");
        QTest::newRow("Taiwan") << int(Script::Taiwan) << QByteArray("\\lang1028");
        QTest::newRow("Hong Kong") << int(Script::HongKong) << QByteArray("\\lang3076");
    }
    void traditionalReportSavedAsShown()
    {
        QFETCH(int, script);
        QFETCH(QByteArray, language);
        forms::setDisplayScript(Script(script));
        // The report mixes Simplified text that converts with a euro sign, a character outside the
        // Basic Multilingual Plane, plain ASCII and braces, which RTF must escape, so the save has
        // to keep characters the code page cannot hold.
        const QString report = QStringLiteral("面相综合分析：\n★额头：额上有悬针纹：主性刚固执。\n"
                                              "★面上的痣与墨：地阁有痣，鼻梁丰隆。\n软件 € \U0001F600 ASCII {x}");
        forms::RichEdit pane;
        pane.setReport(report);
        const QString shown = pane.toPlainText();
        QCOMPARE(shown, text::convert(report, Script(script)));
        QVERIFY(shown.contains(QStringLiteral("額上有懸針紋")));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("report.rtf"));
        pane.saveToFile(file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray rtf = f.readAll();
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg950"));
        QVERIFY(rtf.contains(language));
        QVERIFY(rtf.contains("\\fcharset136"));
        // 額 (U+984D, written signed) in Big5 is C3 42.
        QVERIFY2(rtf.contains("\\u-26547\\'c3\\'42"), rtf.constData());
        // The test's own RTF reader must recover exactly the shown text, characters outside the
        // code page included.
        QCOMPARE(rtftest::Reader::read(rtf).text(), shown);

        // A text file is the shown text in UTF-8.
        pane.setPlainTextMode(true);
        const QString txt = dir.filePath(QStringLiteral("report.txt"));
        pane.saveToFile(txt);
        pane.setPlainTextMode(false);
        QFile t(txt);
        QVERIFY(t.open(QIODevice::ReadOnly));
        // Both sides are trimmed, so a trailing newline added by the writer does not fail the
        // compare.
        QCOMPARE(QString::fromUtf8(t.readAll()).trimmed(), shown.trimmed());

        QString office;
        // Each name is looked up only while office is still empty, so the first one found wins.
        for (const char *name : {"soffice", "libreoffice"})
            if (office.isEmpty())
                office = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (office.isEmpty())
            QSKIP("LibreOffice is not installed");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // HOME and the user-installation profile point into the temporary directory, so the
        // conversion runs with a fresh profile that is deleted with dir.
        env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(office, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                         QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                         QStringLiteral("txt:Text (encoded):UTF8,LF"), QStringLiteral("--outdir"),
                         dir.filePath(QStringLiteral("out")), file});
        // Waits up to 300000 ms, five minutes, for the conversion to finish.
        QVERIFY(p.waitForFinished(300000));
        QFile out(dir.filePath(QStringLiteral("out/report.txt")));
        // On failure the converter's merged output becomes the message.
        QVERIFY2(out.open(QIODevice::ReadOnly), p.readAll().constData());
        QString got = QString::fromUtf8(out.readAll());
        // A leading byte order mark is dropped before comparing.
        if (got.startsWith(QChar(0xFEFF)))
            got.remove(0, 1);
        QCOMPARE(got.trimmed(), shown.trimmed());
        forms::setDisplayScript(Script::Simplified);
    }

    // The result pane follows a switch: an untouched report from its source, an edited one
    // run by run.
    void resultPaneFollowsTheSwitch()
    {
        forms::RichEdit pane;
        pane.show();
        // The report is set while Simplified, so the pane holds it as its untouched source.
        pane.setReport(QStringLiteral("面相综合分析：\n★额头：发际高。"));
        forms::setDisplayScript(Script::Taiwan);
        QCOMPARE(pane.toPlainText(), QStringLiteral("面相綜合分析：\n★額頭：髮際高。"));
        forms::setDisplayScript(Script::Simplified);
        QCOMPARE(pane.toPlainText(), QStringLiteral("面相综合分析：\n★额头：发际高。"));
        QTextCursor c(pane.document());
        c.movePosition(QTextCursor::End);
        // Inserting through a cursor edits the document directly, so the report is no longer
        // untouched and the next switch converts it run by run; the added text converts and
        // returns with the rest.
        c.insertText(QStringLiteral("补记"));
        forms::setDisplayScript(Script::HongKong);
        QCOMPARE(pane.toPlainText(), QStringLiteral("面相綜合分析：\n★額頭：髮際高。補記"));
        forms::setDisplayScript(Script::Simplified);
        QCOMPARE(pane.toPlainText(), QStringLiteral("面相综合分析：\n★额头：发际高。补记"));
    }
};

QOVARI_TEST_MAIN(DisplayTest)
#include "test_display.moc"
