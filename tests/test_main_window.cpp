// The main window: start-up state, AppDir, the help command and its window, the window
// placement kept in dat/set.ini, and the single feature lookup.
#include "DialogKit.h"

#include "app/MainWindow.h"
#include "charts/PalaceChart.h"
#include "panes/ResultPane.h"
#include "content/ReadingText.h"
#include "dialogs/face/ForeheadDialog.h"
#include "base/Error.h"
#include "forms/Choosers.h"
#include "forms/Controls.h"
#include "forms/IniFile.h"
#include "forms/LinkLabel.h"
#include "forms/RichEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <memory>

#include <csignal>
#include <sys/types.h>

namespace {

struct OpenedMainWindow {
    std::unique_ptr<MainWindow> window;
    explicit OpenedMainWindow(const QString &appDir)
    {
        FrmMain = new MainWindow;
        window.reset(FrmMain);
        AppDir = appDir;
    }
    ~OpenedMainWindow()
    {
        window.reset();
        FrmMain = nullptr;
    }
    MainWindow *operator->() const { return window.get(); }
};

QString folderWithDat(QTemporaryDir &dir)
{
    QDir(dir.path()).mkpath(QStringLiteral("dat"));
    return dir.path() + QLatin1Char('/');
}

// A folder with dat/help.html, the program's own help page.
QString withHelpPage(QTemporaryDir &dir)
{
    const QString appDir = folderWithDat(dir);
    QFile::copy(QStringLiteral(":/dat/help.html"), appDir + QStringLiteral("dat/help.html"));
    return appDir;
}

// While one lives, the desktop has no program to open a page with: no program on the path
// and no BROWSER.
class NoBrowser {
public:
    NoBrowser() : path_(qgetenv("PATH")), browser_(qgetenv("BROWSER"))
    {
        qputenv("PATH", empty_.path().toLocal8Bit());
        qunsetenv("BROWSER");
    }
    ~NoBrowser()
    {
        qputenv("PATH", path_);
        if (!browser_.isEmpty())
            qputenv("BROWSER", browser_);
    }

private:
    QTemporaryDir empty_;
    QByteArray path_, browser_;
};

// The open help window, or null.
HelpWindow *openHelp()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *help = qobject_cast<HelpWindow *>(w); help && help->isVisible())
            return help;
    return nullptr;
}

QList<HelpWindow *> helpWindows()
{
    QList<HelpWindow *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *help = qobject_cast<HelpWindow *>(w))
            found << help;
    return found;
}

QTextBlock firstHeading(QTextDocument *doc)
{
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0)
            return b;
    return {};
}

QTextBlock blockWithText(QTextDocument *doc, const QString &text)
{
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.text().trimmed() == text)
            return b;
    return {};
}

// A cursor inside the text of the first link to `href`.
QTextCursor linkIn(QTextDocument *doc, const QString &href)
{
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isAnchor() && f.charFormat().anchorHref() == href && f.length() > 1) {
                QTextCursor c(doc);
                c.setPosition(f.position() + f.length() / 2);
                return c;
            }
        }
    return {};
}

// Where a block's top lies in the browser's view, in pixels from the view's top.
qreal shownAt(QTextBrowser *browser, const QTextBlock &block)
{
    const QRectF r = browser->document()->documentLayout()->blockBoundingRect(block);
    return r.top() - browser->verticalScrollBar()->value();
}

void writeSettings(const QString &appDir, const QByteArray &text)
{
    QFile f(appDir + QStringLiteral("dat/set.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

int setting(const QString &appDir, const char *key)
{
    return forms::IniFile(appDir + QStringLiteral("dat/set.ini")).readInteger("winpos", key, -99999);
}

// The program itself, copied into a folder with dat/ (so that it keeps its placement in
// that dat/set.ini), run with SIGTERM blocked until it has set up its handler: a signal sent
// right after the start is then taken by the program and not by the default action.
class ProgramRun {
public:
    ProgramRun(const QString &appDir, const QString &runtimeDir)
    {
        const QString copy = appDir + QStringLiteral("qovari");
        QFile::remove(copy);
        QFile::copy(QStringLiteral(QOVARI_PROGRAM), copy);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.setChildProcessModifier([] {
            sigset_t set;
            sigemptyset(&set);
            sigaddset(&set, SIGTERM);
            sigprocmask(SIG_BLOCK, &set, nullptr);
        });
        process_.start(copy, {});
    }
    ~ProgramRun()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(60000);
        }
    }
    bool started() { return process_.waitForStarted(60000); }
    // Sends SIGTERM and waits for the program to end; true when it ended by itself with 0.
    bool terminate()
    {
        ::kill(pid_t(process_.processId()), SIGTERM);
        return process_.waitForFinished(180000) && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }

private:
    QProcess process_;
};

QDateTime modified(const QString &appDir)
{
    return QFileInfo(appDir + QStringLiteral("dat/set.ini")).lastModified();
}

// Dates the settings file back, so that a write shows as a new time.
void backdate(const QString &appDir)
{
    QFile f(appDir + QStringLiteral("dat/set.ini"));
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void appDirOfExecutable_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("dir");
        QTest::newRow("nested") << "/opt/Tools/Reader/qovari"
                                << "/opt/Tools/Reader/";
        QTest::newRow("root") << "/qovari"
                              << "/";
        QTest::newRow("chinese") << "/home/用户/面相/qovari"
                                 << "/home/用户/面相/";
    }
    void appDirOfExecutable()
    {
        QFETCH(QString, exe);
        QFETCH(QString, dir);
        QCOMPARE(appDirOf(exe), dir);
        QCOMPARE(appDirOf(exe) + QStringLiteral("dat/help.html"), dir + QStringLiteral("dat/help.html"));
    }

    void startUp()
    {
        QTemporaryDir tmp;
        OpenedMainWindow w(folderWithDat(tmp));
        QCOMPARE(w->windowTitle(), QStringLiteral("Qovari面相手相V1.0"));
        QCOMPARE(appDirOf(QCoreApplication::applicationFilePath()), QCoreApplication::applicationDirPath() + "/");
        QCOMPARE(child<QTabWidget>(w, "PageControl1")->count(), 2);
        QCOMPARE(child<QTabWidget>(w, "PageControl1")->tabText(0), QStringLiteral("面相识别"));
        QCOMPARE(child<QTabWidget>(w, "PageControl1")->tabText(1), QStringLiteral("手相识别"));
        QVERIFY(!child<QTabWidget>(w, "PageControl1")->tabIcon(0).isNull() &&
                !child<QTabWidget>(w, "PageControl1")->tabIcon(1).isNull());
        QCOMPARE(child<QTabWidget>(w, "PageControl1")->currentIndex(), 0);
        QStringList face, palm;
        for (int i = 0; i < child<QComboBox>(w, "CboSel")->count(); ++i)
            face << child<QComboBox>(w, "CboSel")->itemText(i);
        for (int i = 0; i < child<QComboBox>(w, "CbohSel")->count(); ++i)
            palm << child<QComboBox>(w, "CbohSel")->itemText(i);
        QCOMPARE(face, QStringList({"十种面型", "上停-额", "上停-耳", "中停-眉", "中停-眼", "中停-鼻", "中停-颧", "下停-人中",
                                    "下停-法令", "下停-口", "下停-下巴", "面上的痣与墨", "面上纹线"}));
        QCOMPARE(palm, QStringList({"手型", "指甲", "生命线", "智慧线", "感情线", "命运线", "太阳线", "婚姻线"}));
        QCOMPARE(child<QComboBox>(w, "CboSel")->currentIndex(), 0);
        QCOMPARE(child<QComboBox>(w, "CbohSel")->currentIndex(), 0);
        QVERIFY(child<panes::ResultPane>(w, "RedtMian")->document()->isEmpty());
        QVERIFY(child<panes::ResultPane>(w, "RedtPalm")->document()->isEmpty());
        QCOMPARE(child<QLabel>(w, "Label1")->text(), QStringLiteral("十二命宫"));
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QStringLiteral("流年部位"));
        QCOMPARE(child<QLabel>(w, "Label3")->text(), QStringLiteral("知人善用"));
        QVERIFY(child<QLabel>(w, "Label1")->font().underline());
        QCOMPARE(child<QLabel>(w, "Label1")->cursor().shape(), Qt::PointingHandCursor);

        // The face diagram fills its box: it is drawn at the box's size, so that the box shows
        // it pixel for pixel; the palm diagram is drawn at its own size and its lowest rows
        // are cut off by its box.
        QCOMPARE(child<forms::PictureBox>(w, "Image1")->mode(), forms::PictureBox::Mode::Stretch);
        QCOMPARE(child<forms::PictureBox>(w, "Image1")->picture().size(), QSize(401, 478));
        QCOMPARE(child<forms::PictureBox>(w, "Image1")->size(), QSize(401, 478));
        if (child<forms::PictureBox>(w, "Image1")->devicePixelRatioF() == 1)
            QCOMPARE(child<forms::PictureBox>(w, "Image1")->grab().toImage().convertToFormat(QImage::Format_RGB32),
                     child<forms::PictureBox>(w, "Image1")->picture().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(child<forms::PictureBox>(w, "Image2")->mode(), forms::PictureBox::Mode::Clip);
        QCOMPARE(child<forms::PictureBox>(w, "Image2")->picture().size(), QSize(401, 489));
        QCOMPARE(child<forms::PictureBox>(w, "Image2")->size(), QSize(401, 481));
        // Both diagrams also come drawn at twice their size, for scaled screens; the icons at
        // 16, 32 and 48 pixels.
        QCOMPARE(child<forms::PictureBox>(w, "Image1")->sharpPicture().size(), QSize(802, 956));
        QCOMPARE(child<forms::PictureBox>(w, "Image2")->sharpPicture().size(), QSize(802, 978));
        // The face diagram is a drawing of few colours: one byte a pixel, on its palette.
        QCOMPARE(child<forms::PictureBox>(w, "Image1")->picture().format(), QImage::Format_Indexed8);
        QCOMPARE(child<forms::PictureBox>(w, "Image1")->sharpPicture().format(), QImage::Format_Indexed8);
        // The palm diagram's sharp drawing, kept only to be shown: three bytes a pixel.
        QCOMPARE(child<forms::PictureBox>(w, "Image2")->sharpPicture().format(), QImage::Format_RGB888);
        for (int tab = 0; tab < 2; ++tab)
            QCOMPARE(child<QTabWidget>(w, "PageControl1")->tabIcon(tab).availableSizes(),
                     (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
        for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)})
            QVERIFY(w->windowIcon().availableSizes().contains(size));
    }

    // A picture box given a source reads it once, when the picture is first painted or
    // read; a picture set later replaces it unread; a source that fails is not asked again.
    void pictureSourceReadOnce()
    {
        QImage red(4, 3, QImage::Format_RGB32);
        red.fill(Qt::red);
        int reads = 0;
        const auto source = [&] { return std::make_unique<CountingSource>(red, &reads); };

        QWidget window;
        window.resize(100, 100);
        auto *box = new forms::PictureBox(&window, forms::PictureBox::Mode::Stretch);
        box->setGeometry(0, 0, 50, 50);
        box->setPictureSource(source());
        QCOMPARE(reads, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(reads, 1);  // painted
        QCOMPARE(box->picture(), red);
        box->repaint();
        QCOMPARE(reads, 1);

        forms::PictureBox hidden(nullptr, forms::PictureBox::Mode::Clip);
        hidden.setPictureSource(source());
        QImage blue(2, 2, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        hidden.setPicture(blue);
        QCOMPARE(hidden.picture(), blue);
        QCOMPARE(reads, 1);

        forms::PictureBox sized(nullptr, forms::PictureBox::Mode::AutoSize);
        sized.setPictureSource(source());
        QCOMPARE(reads, 2);  // sizes itself at once
        QCOMPARE(sized.size(), red.size());

        int failures = 0;
        forms::PictureBox failing(nullptr, forms::PictureBox::Mode::Clip);
        failing.setPictureSource(std::make_unique<CountingSource>(QImage(), &failures, true));
        QVERIFY_THROWS_EXCEPTION(base::Error, failing.picture());
        QVERIFY(failing.picture().isNull());
        QCOMPARE(failures, 1);
    }

    // The standard keys: F1 opens the help, Ctrl+S saves and Ctrl+P prints the shown tab's
    // report from anywhere in the window, Ctrl+W closes the help window and a chart, Ctrl+Q
    // closes the program's window and keeps its placement.
    void standardKeys()
    {
        QTemporaryDir tmp, saved;
        const QString dir = withHelpPage(tmp);
        OpenedMainWindow w(dir);
        w->show();
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());

        QTest::keyClick(w.window.get(), Qt::Key_F1);
        QVERIFY(openHelp());
        HelpWindow *help = openHelp();
        help->activateWindow();
        QTRY_VERIFY(help->isActiveWindow());
        QTest::keyClick(child<QTextBrowser>(help, "Browser"), Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!openHelp());

        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
        child<panes::ResultPane>(w, "RedtMian")->setReport(QStringLiteral("面相的报告"));
        child<panes::ResultPane>(w, "RedtPalm")->setReport(QStringLiteral("手相的报告"));
        // Ctrl+S with the keyboard in the chooser, not in the pane: the face report.
        child<QComboBox>(w, "CboSel")->setFocus();
        forms::SaveChooser::setNextFileName(saved.filePath(QStringLiteral("面")), 2);
        {
            ModalDriver driver;
            QString text;
            driver.acceptMessage(&text);
            QTest::keyClick(child<QComboBox>(w, "CboSel"), Qt::Key_S, Qt::ControlModifier);
            QVERIFY(driver.done());
            QCOMPARE(text, QStringLiteral("已保存！"));
        }
        QFile face(saved.filePath(QStringLiteral("面.txt")));
        QVERIFY(face.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(face.readAll()).trimmed(), QStringLiteral("面相的报告"));
        // On the palm tab the same key saves the palm report.
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
        child<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
        child<panes::ResultPane>(w, "RedtPalm")->setFocus();
        forms::SaveChooser::setNextFileName(saved.filePath(QStringLiteral("手")), 2);
        {
            ModalDriver driver;
            driver.acceptMessage();
            QTest::keyClick(child<panes::ResultPane>(w, "RedtPalm"), Qt::Key_S, Qt::ControlModifier);
            QVERIFY(driver.done());
        }
        QFile palm(saved.filePath(QStringLiteral("手.txt")));
        QVERIFY(palm.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(palm.readAll()).trimmed(), QStringLiteral("手相的报告"));
        // Ctrl+P asks before printing; the chooser cancelled, nothing is printed.
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
        int chooserRuns = 0;
        forms::PrintChooser::setTestHook([&](QPrinter &) {
            ++chooserRuns;
            return false;
        });
        {
            ModalDriver driver;
            QString question;
            driver.acceptMessage(&question);
            QTest::keyClick(child<panes::ResultPane>(w, "RedtPalm"), Qt::Key_P, Qt::ControlModifier);
            QVERIFY(driver.done());
            QCOMPARE(question, QStringLiteral("准备开始打印吗?"));
        }
        forms::PrintChooser::setTestHook({});
        QCOMPARE(chooserRuns, 1);
        // Ctrl+Z and Ctrl+Shift+Z in the pane.
        QTest::keyClicks(child<panes::ResultPane>(w, "RedtPalm"), QStringLiteral("abc"));
        QVERIFY(child<panes::ResultPane>(w, "RedtPalm")->toPlainText().contains(QStringLiteral("abc")));
        QTest::keyClick(child<panes::ResultPane>(w, "RedtPalm"), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!child<panes::ResultPane>(w, "RedtPalm")->toPlainText().contains(QStringLiteral("abc")));
        QTest::keyClick(child<panes::ResultPane>(w, "RedtPalm"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(child<panes::ResultPane>(w, "RedtPalm")->toPlainText().contains(QStringLiteral("abc")));

        // Ctrl+W closes a reference chart too.
        child<QTabWidget>(w, "PageControl1")->setCurrentIndex(0);
        {
            ModalDriver driver;
            bool closedByKey = false;
            driver.then<PalaceChart>([&](PalaceChart *chart) {
                chart->activateWindow();
                QTest::keyClick(chart, Qt::Key_W, Qt::ControlModifier);
                closedByKey = !chart->isVisible();
                if (!closedByKey)
                    chart->close();
            });
            child<forms::LinkLabel>(w, "Label1")->click();  // returns once the chart is closed
            QVERIFY(driver.done());
            QVERIFY(closedByKey);
            QVERIFY(driver.unexpectedMessages().isEmpty());
        }

        // Ctrl+Q: the window closes and its placement is written.
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
        QTest::keyClick(w.window.get(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(QFileInfo::exists(dir + QStringLiteral("dat/set.ini")));
    }

    // 关于 Qovari: the version, the licence, the packages and where the settings are kept.
    void aboutBox()
    {
        QTemporaryDir tmp;
        const QString dir = folderWithDat(tmp);
        OpenedMainWindow w(dir);
        QCOMPARE(child<QAction>(w, "HmnuAbout")->text(), QStringLiteral("关于 Qovari"));
        QCOMPARE(child<QMenu>(w, "Hmnu")->actions().indexOf(child<QAction>(w, "HmnuAbout")),
                 child<QMenu>(w, "Hmnu")->actions().indexOf(child<QAction>(w, "HmnuRhelp")) + 1);
        QCOMPARE(child<QAction>(w, "HmnuRhelp")->shortcut(), QKeySequence(Qt::Key_F1));
        ModalDriver driver;
        QString text, title;
        driver.acceptMessage(&text, &title);
        child<QAction>(w, "HmnuAbout")->trigger();
        QVERIFY(driver.done());
        QCOMPARE(title, QStringLiteral("关于 Qovari"));
        for (const QString &part : {QStringLiteral("版本 1.0"), QStringLiteral("许可证"), QStringLiteral("Qt 6."),
                                    QStringLiteral("libjpeg-turbo"), QStringLiteral("libpng"), QStringLiteral("dlib 19."),
                                    QStringLiteral("OpenCC"), QDir::toNativeSeparators(dir + QStringLiteral("dat/set.ini"))})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in:\n") + text));
    }

    // At the designed size every control is where it was laid out; a larger or maximised
    // window gives its extra room to the result pane, and the start button stays under it.
    void extraRoomGoesToThePane()
    {
        QTemporaryDir tmp;
        OpenedMainWindow w(folderWithDat(tmp));
        w->show();
        w->setClientSize(MainWindow::kClientSize.width(), MainWindow::kClientSize.height());
        QTRY_COMPARE(w->client()->size(), MainWindow::kClientSize);
        QCOMPARE(child<panes::ResultPane>(w, "RedtMian")->geometry(), QRect(408, 48, 305, 393));
        QCOMPARE(child<QPushButton>(w, "BtnStart")->geometry(), QRect(416, 448, 81, 25));
        QCOMPARE(child<QTabWidget>(w, "PageControl1")->geometry(), QRect(3, 1, 729, 513));
        const QSize designed = child<panes::ResultPane>(w, "RedtMian")->size();
        const QRect diagram = child<forms::PictureBox>(w, "Image1")->geometry();

        w->setState(forms::MainForm::State::Maximised);
        QTRY_VERIFY(w->client()->width() > MainWindow::kClientSize.width() + 100);
        for (panes::ResultPane *pane : {child<panes::ResultPane>(w, "RedtMian"), child<panes::ResultPane>(w, "RedtPalm")}) {
            QTRY_VERIFY(pane->width() > designed.width() && pane->height() > designed.height());
            QCOMPARE(pane->width() - designed.width(), w->client()->width() - MainWindow::kClientSize.width());
        }
        QCOMPARE(child<QPushButton>(w, "BtnStart")->y(),
                 child<panes::ResultPane>(w, "RedtMian")->geometry().bottom() + 1 + (448 - 441));
        QCOMPARE(child<forms::PictureBox>(w, "Image1")->geometry(), diagram);
        QVERIFY(child<QTabWidget>(w, "PageControl1")->geometry().right() < w->client()->width());

        w->setState(forms::MainForm::State::Normal);
        w->setClientSize(MainWindow::kClientSize.width(), MainWindow::kClientSize.height());
        QTRY_COMPARE(child<panes::ResultPane>(w, "RedtMian")->size(), designed);
        w->close();
    }

    // The help page as the window shows it: no space where a line of the page's source breaks
    // between two Chinese characters, key names at the size of the text around them, and a
    // window whose page and buttons a screen reader can name.
    void helpPageAsShown()
    {
        QTemporaryDir tmp;
        OpenedMainWindow w(withHelpPage(tmp));
        child<QAction>(w, "HmnuRhelp")->trigger();
        HelpWindow *help = openHelp();
        QVERIFY(help);
        QTextDocument *doc = child<QTextBrowser>(help, "Browser")->document();
        static const QRegularExpression spaced(
            QStringLiteral("[\\x{4e00}-\\x{9fff}\\x{3001}\\x{3002}\\x{ff0c}\\x{ff1a}\\x{ff1b}\\x{ff09}\\x{201d}]\\s+"
                           "[\\x{4e00}-\\x{9fff}\\x{ff08}\\x{201c}]"));
        int keys = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const QRegularExpressionMatch m = spaced.match(b.text());
            QVERIFY2(!m.hasMatch(), qPrintable(m.captured(0) + QStringLiteral(" in: ") + b.text()));
            qreal textSize = 0;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (it.fragment().text() == QStringLiteral("Esc") || it.fragment().text() == QStringLiteral("Tab")) {
                    ++keys;
                    QVERIFY(!f.fontFixedPitch());
                    if (textSize > 0)
                        QCOMPARE(QFontInfo(f.font()).pixelSize(), qRound(textSize));
                } else if (textSize == 0 && !it.fragment().text().trimmed().isEmpty()) {
                    textSize = QFontInfo(f.font()).pixelSize();
                }
            }
        }
        QVERIFY(keys > 5);

        QVERIFY(qobject_cast<QDialog *>(help));
        QVERIFY(!child<QTextBrowser>(help, "Browser")->accessibleName().isEmpty());
        int buttons = 0;
        for (QAbstractButton *button : help->findChildren<QAbstractButton *>())
            if (button->objectName().startsWith(QLatin1String("Btn"))) {  // not the find field's own clear button
                ++buttons;
                QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
            }
        QCOMPARE(buttons, 7);
        help->close();
    }

    // A missing help page does nothing and shows nothing.
    void helpPageMissing()
    {
        QTemporaryDir tmp;
        OpenedMainWindow w(tmp.path() + QLatin1Char('/'));  // no dat folder at all
        QVERIFY(!QFileInfo::exists(helpPagePath()));
        ModalDriver driver;
        child<QAction>(w, "HmnuRhelp")->trigger();
        QTest::qWait(50);
        QVERIFY(!w->findChild<HelpWindow *>());
        QVERIFY(helpWindows().isEmpty());
        QVERIFY(driver.unexpectedMessages().isEmpty());
    }

    // 软件帮助 shows the page in the program's own window, with no browser on the machine:
    // the page's first heading at the top, the page's title as the window's. The main window
    // stays usable, and a second 软件帮助 brings the same window to the front.
    void helpWindowShowsPage()
    {
        NoBrowser noBrowser;
        QTemporaryDir tmp;
        OpenedMainWindow w(withHelpPage(tmp));
        w->show();
        ModalDriver driver;
        child<QAction>(w, "HmnuRhelp")->trigger();
        HelpWindow *help = w->findChild<HelpWindow *>();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(help->isWindow());
        QVERIFY(!help->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(help->objectName(), QStringLiteral("HelpWindow"));
        QCOMPARE(child<QTextBrowser>(help, "Browser")->source(), QUrl::fromLocalFile(helpPagePath()));
        QCOMPARE(help->windowTitle(), QStringLiteral("Qovari面相手相V1.0 软件帮助"));

        const QTextBlock heading = firstHeading(child<QTextBrowser>(help, "Browser")->document());
        QCOMPARE(heading.text(), QStringLiteral("Qovari面相手相V1.0"));
        QCOMPARE(heading.blockFormat().headingLevel(), 1);
        QCOMPARE(child<QTextBrowser>(help, "Browser")->verticalScrollBar()->value(), 0);
        QVERIFY(shownAt(child<QTextBrowser>(help, "Browser"), heading) >= 0);
        QVERIFY(shownAt(child<QTextBrowser>(help, "Browser"), heading) <
                child<QTextBrowser>(help, "Browser")->viewport()->height() / 4);

        // Scrolled away, a second 软件帮助 brings the same window back as it was.
        child<QTextBrowser>(help, "Browser")->verticalScrollBar()->setValue(400);
        w->activateWindow();
        child<QAction>(w, "HmnuRhelp")->trigger();
        QCOMPARE(w->findChild<HelpWindow *>(), help);
        QCOMPARE(helpWindows().size(), 1);
        QCOMPARE(child<QTextBrowser>(help, "Browser")->verticalScrollBar()->value(), 400);
        QTRY_VERIFY(help->isActiveWindow());

        // Once closed, the next 软件帮助 opens a new window at the top of the page.
        help->close();
        QTRY_VERIFY(!w->findChild<HelpWindow *>());
        child<QAction>(w, "HmnuRhelp")->trigger();
        QVERIFY(w->findChild<HelpWindow *>());
        QCOMPARE(child<QTextBrowser>(w->findChild<HelpWindow *>(), "Browser")->verticalScrollBar()->value(), 0);
        QCOMPARE(helpWindows().size(), 1);
        QVERIFY(driver.unexpectedMessages().isEmpty());
    }

    // A link of the contents, clicked or chosen with Tab and Enter, scrolls its section's
    // heading to the top of the view; back returns to the top of the page and forward to the
    // section again (not to the link in the contents that the keyboard chose).
    void helpContentsLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("first section") << "#intro"
                                       << "1. 软件简介" << false;
        QTest::newRow("sub-section") << "#pdf"
                                     << "8.3 打印成 PDF 文件" << false;
        QTest::newRow("help window") << "#helpwin"
                                     << "10. 帮助窗口" << false;
        QTest::newRow("by keyboard") << "#main"
                                     << "2. 主窗口" << true;
    }
    void helpContentsLink()
    {
        QFETCH(QString, link);
        QFETCH(QString, section);
        QFETCH(bool, keyboard);
        QTemporaryDir tmp;
        OpenedMainWindow w(withHelpPage(tmp));
        child<QAction>(w, "HmnuRhelp")->trigger();
        HelpWindow *help = w->findChild<HelpWindow *>();
        QVERIFY(help);
        QTextBrowser *browser = child<QTextBrowser>(help, "Browser");
        QVERIFY(!child<QToolButton>(help, "BtnBack")->isEnabled());

        const QTextCursor entry = linkIn(browser->document(), link);
        QVERIFY(!entry.isNull());
        if (keyboard) {
            QApplication::setActiveWindow(help);
            QVERIFY(QTest::qWaitForWindowActive(help));
            browser->setFocus();
            // The link the keyboard has chosen: the one the selection starts in.
            const auto chosen = [browser] {
                QTextCursor c(browser->document());
                c.setPosition(browser->textCursor().selectionStart() + 1);
                return c.charFormat().anchorHref();
            };
            for (int i = 0; i < 40 && chosen() != link; ++i)
                QTest::keyClick(browser, Qt::Key_Tab);
            QCOMPARE(chosen(), link);
            QTest::keyClick(browser, Qt::Key_Return);
        } else {
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(entry).center());
        }
        const QTextBlock heading = blockWithText(browser->document(), section);
        QVERIFY(heading.isValid());
        QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
        QVERIFY2(qAbs(shownAt(browser, heading)) <= 40, qPrintable(QString::number(shownAt(browser, heading))));
        QCOMPARE(browser->source().fragment(), link.mid(1));

        QVERIFY(child<QToolButton>(help, "BtnBack")->isEnabled());
        QTest::mouseClick(child<QToolButton>(help, "BtnBack"), Qt::LeftButton);
        QTRY_COMPARE(browser->verticalScrollBar()->value(), 0);
        QVERIFY(child<QToolButton>(help, "BtnForward")->isEnabled());
        QTest::mouseClick(child<QToolButton>(help, "BtnForward"), Qt::LeftButton);
        QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
        QVERIFY(qAbs(shownAt(browser, heading)) <= 40);
    }

    // Ctrl+F opens the find bar; what is typed is found and scrolled into view, Enter finds
    // the next one, starting over at the top after the last; a word the page lacks is told.
    // Esc closes the find bar, and then the window.
    void helpFind()
    {
        QTemporaryDir tmp;
        OpenedMainWindow w(withHelpPage(tmp));
        child<QAction>(w, "HmnuRhelp")->trigger();
        HelpWindow *help = w->findChild<HelpWindow *>();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTextBrowser *browser = child<QTextBrowser>(help, "Browser");
        QVERIFY(!child<QWidget>(help, "FindBar")->isVisible());

        QTest::keyClick(browser, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(child<QWidget>(help, "FindBar")->isVisible());
        QVERIFY(child<QLineEdit>(help, "FindEdit")->hasFocus());
        const QString word = QStringLiteral("查找");
        typeText(child<QLineEdit>(help, "FindEdit"), word);
        QCOMPARE(browser->textCursor().selectedText(), word);
        const int first = browser->textCursor().selectionStart();
        QVERIFY(browser->verticalScrollBar()->value() > 0);
        const QRect shown = browser->cursorRect();
        QVERIFY(shown.top() >= 0 && shown.bottom() < browser->viewport()->height());

        // Enter: the next one, until the search starts over at the first.
        QList<int> found{first};
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(child<QLineEdit>(help, "FindEdit"), Qt::Key_Return);
            QCOMPARE(browser->textCursor().selectedText(), word);
            if (browser->textCursor().selectionStart() == first)
                break;
            QVERIFY(browser->textCursor().selectionStart() > found.last());
            found << browser->textCursor().selectionStart();
        }
        QCOMPARE(browser->textCursor().selectionStart(), first);
        QVERIFY(found.size() >= 2);
        QVERIFY(child<QLabel>(help, "FindStatus")->text().isEmpty());

        child<QLineEdit>(help, "FindEdit")->clear();
        typeText(child<QLineEdit>(help, "FindEdit"), QStringLiteral("没有这个词语"));
        QVERIFY(child<QLabel>(help, "FindStatus")->text().contains(QStringLiteral("找不到")));
        QCOMPARE(browser->textCursor().selectionStart(), first);

        QTest::keyClick(child<QLineEdit>(help, "FindEdit"), Qt::Key_Escape);
        QVERIFY(!child<QWidget>(help, "FindBar")->isVisible());
        QVERIFY(help->isVisible());
        QTest::keyClick(browser, Qt::Key_Escape);
        QTRY_VERIFY(!w->findChild<HelpWindow *>());
    }

    // After a link has moved the view, finding starts in the view, not above it.
    void helpFindStartsInView()
    {
        QTemporaryDir tmp;
        OpenedMainWindow w(withHelpPage(tmp));
        child<QAction>(w, "HmnuRhelp")->trigger();
        HelpWindow *help = w->findChild<HelpWindow *>();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTextBrowser *browser = child<QTextBrowser>(help, "Browser");
        const QTextCursor entry = linkIn(browser->document(), QStringLiteral("#keys"));
        QVERIFY(!entry.isNull());
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(entry).center());
        const QTextBlock heading = blockWithText(browser->document(), QStringLiteral("12. 键盘操作"));
        QTRY_VERIFY(qAbs(shownAt(browser, heading)) <= 40);

        QTest::keyClick(browser, Qt::Key_F, Qt::ControlModifier);
        typeText(child<QLineEdit>(help, "FindEdit"), QStringLiteral("查找"));
        QCOMPARE(browser->textCursor().selectedText(), QStringLiteral("查找"));
        QVERIFY(browser->textCursor().selectionStart() > heading.position());
    }

    // "在浏览器中打开" hands the page to the desktop; where the desktop cannot open it, a
    // message says so and the help window stays.
    void helpOpenInBrowser_data()
    {
        QTest::addColumn<bool>("browser");
        QTest::newRow("a browser") << true;
        QTest::newRow("no browser") << false;
    }
    void helpOpenInBrowser()
    {
        QFETCH(bool, browser);
        NoBrowser noBrowser;
        OpenRecorder recorder;
        if (browser)
            QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        QTemporaryDir tmp;
        OpenedMainWindow w(withHelpPage(tmp));
        child<QAction>(w, "HmnuRhelp")->trigger();
        HelpWindow *help = w->findChild<HelpWindow *>();
        QVERIFY(help);
        QString text;
        ModalDriver driver;
        if (!browser)
            driver.acceptMessage(&text);
        QTest::mouseClick(child<QToolButton>(help, "BtnBrowser"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QVERIFY2(driver.done(), driver.report());
        QTest::qWait(50);
        QVERIFY(driver.unexpectedMessages().isEmpty());
        if (browser) {
            QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(helpPagePath())});
        } else {
            QVERIFY(recorder.opened.isEmpty());
            QVERIFY2(text.contains(QStringLiteral("无法在浏览器中打开")) && text.contains(helpPagePath()), qPrintable(text));
        }
        QVERIFY(help->isVisible());
    }

    void firstStartDefaults()
    {
        QTemporaryDir tmp;
        const QString dir = folderWithDat(tmp);
        {
            OpenedMainWindow w(dir);
            w->show();
            QVERIFY(w->placementFile());
            QCOMPARE(w->outerBounds(), QRect(10, 10, 400, 400));
            QCOMPARE(w->state(), forms::MainForm::State::Normal);
            w->close();
            QVERIFY(!w->placementFile());
        }
        QCOMPARE(setting(dir, "left"), 10);
        QCOMPARE(setting(dir, "top"), 10);
        QCOMPARE(setting(dir, "width"), 400);
        QCOMPARE(setting(dir, "height"), 400);
        QCOMPARE(setting(dir, "state"), 0);
    }

    // Closed maximised: the state is stored and the normal bounds of the earlier close kept;
    // the next start opens maximised and restores to those bounds.
    void maximisedAndMinimised()
    {
        QTemporaryDir tmp;
        const QString dir = folderWithDat(tmp);
        writeSettings(dir, "[winpos]\nleft=50\ntop=60\nwidth=700\nheight=560\nstate=0\n");
        {
            OpenedMainWindow w(dir);
            w->show();
            QCOMPARE(w->outerBounds(), QRect(50, 60, 700, 560));
            w->setState(forms::MainForm::State::Maximised);
            w->close();
        }
        QCOMPARE(setting(dir, "state"), 2);
        QCOMPARE(setting(dir, "left"), 50);
        QCOMPARE(setting(dir, "width"), 700);
        {
            OpenedMainWindow w(dir);
            w->show();
            QCOMPARE(w->state(), forms::MainForm::State::Maximised);
            w->setState(forms::MainForm::State::Normal);
            // The normal bounds come back; the window system may count the frame into the
            // restored size once more, which is no business of the program's.
            const QMargins m = w->windowHandle()->frameMargins();
            QTRY_COMPARE(w->outerBounds().topLeft(), QPoint(50, 60));
            QVERIFY(qAbs(w->outerBounds().width() - 700) <= m.left() + m.right());
            QVERIFY(qAbs(w->outerBounds().height() - 560) <= m.top() + m.bottom());
            w->setState(forms::MainForm::State::Minimised);
            w->close();
        }
        QCOMPARE(setting(dir, "state"), 1);
        {
            OpenedMainWindow w(dir);
            w->show();
            QCOMPARE(w->state(), forms::MainForm::State::Minimised);
        }
    }

    // SIGTERM (a logout, `kill`) quits the program the ordinary way: it ends with 0, and
    // the placement is written as the close box writes it.
    void terminationSignalKeepsPlacement()
    {
        QTemporaryDir tmp, runtime;
        const QString dir = folderWithDat(tmp);
        writeSettings(dir, "[winpos]\nleft=70\ntop=90\nwidth=99999\nheight=600\nstate=0\n");
        backdate(dir);
        const QDateTime before = modified(dir);
        ProgramRun run(dir, runtime.path());
        QVERIFY(run.started());
        QVERIFY(run.terminate());
        QVERIFY(modified(dir) > before);
        QCOMPARE(setting(dir, "left"), 70);
        QCOMPARE(setting(dir, "top"), 90);
        // The width as it was applied: within the screens.
        QVERIFY(setting(dir, "width") > 0 && setting(dir, "width") < 99999);
        QCOMPARE(setting(dir, "height"), 600);
        QCOMPARE(setting(dir, "state"), 0);
    }

    // A second instance opens one title bar further down and right than the first, not on
    // top of it; the first keeps its place.
    void secondInstanceOffset()
    {
        QTemporaryDir first, second, runtime;
        const QString dirs[] = {folderWithDat(first), folderWithDat(second)};
        for (const QString &dir : dirs)
            writeSettings(dir, "[winpos]\nleft=200\ntop=150\nwidth=760\nheight=580\nstate=0\n");
        ProgramRun one(dirs[0], runtime.path());
        QVERIFY(one.started());
        // The first holds its slot once a lock file is in the runtime folder.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(runtime.path()).entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty(), 120000);
        {
            ProgramRun two(dirs[1], runtime.path());
            QVERIFY(two.started());
            QVERIFY(two.terminate());
        }
        QVERIFY(one.terminate());
        QCOMPARE(setting(dirs[0], "left"), 200);
        QCOMPARE(setting(dirs[0], "top"), 150);
        const int step = setting(dirs[1], "left") - 200;
        QVERIFY2(step >= 24, qPrintable(QString::number(step)));
        QCOMPARE(setting(dirs[1], "top") - 150, step);
        QCOMPARE(setting(dirs[1], "width"), 760);
    }

    void storedValues_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("hex left") << QByteArray("[winpos]\nleft=0x20\n") << QRect(32, 10, 400, 400);
        QTest::newRow("letters") << QByteArray("[winpos]\nleft=abc\n") << QRect(10, 10, 400, 400);
        QTest::newRow("leading zero") << QByteArray("[winpos]\nleft=010\n") << QRect(10, 10, 400, 400);
        QTest::newRow("negative left") << QByteArray("[winpos]\nleft=-1280\ntop=20\nwidth=800\nheight=600\n")
                                       << QRect(-1280, 20, 800, 600);
    }
    void storedValues()
    {
        QFETCH(QByteArray, file);
        QFETCH(QRect, bounds);
        QTemporaryDir tmp;
        const QString dir = folderWithDat(tmp);
        writeSettings(dir, file);
        {
            OpenedMainWindow w(dir);
            w->show();
            QCOMPARE(w->outerBounds(), bounds);
            w->close();
        }
        // What was applied is what the next start finds.
        QCOMPARE(setting(dir, "left"), bounds.left());
        QCOMPARE(setting(dir, "width"), bounds.width());
    }

    // Settings that cannot be written: the window still closes, and nothing is written.
    void unwritableSettings()
    {
        QTemporaryDir tmp;
        {
            OpenedMainWindow w(tmp.path() + QLatin1Char('/'));  // no dat folder
            w->show();
            QVERIFY(w->close());
            QVERIFY(!w->isVisible());
            QVERIFY(!w->placementFile());
        }
        QVERIFY(!QFile::exists(tmp.filePath(QStringLiteral("dat/set.ini"))));

        const QString dir = folderWithDat(tmp);
        QDir(dir).mkpath(QStringLiteral("dat/set.ini"));  // a folder where the file should be
        {
            OpenedMainWindow w(dir);
            w->show();
            QVERIFY(w->close());
            QVERIFY(!w->isVisible());
        }
        QVERIFY(QFileInfo(dir + QStringLiteral("dat/set.ini")).isDir());
    }

    // "鉴别" opens the chosen feature's dialog in browse mode, fresh each time; nothing is
    // read from it and the panes keep their content.
    void lookupOpensForeheadDialog()
    {
        QTemporaryDir tmp;
        OpenedMainWindow w(folderWithDat(tmp));
        child<panes::ResultPane>(w, "RedtMian")->setPlainText(QStringLiteral("脸上的旧报告"));
        child<panes::ResultPane>(w, "RedtPalm")->setPlainText(QStringLiteral("手上的旧报告"));
        child<QComboBox>(w, "CboSel")->setCurrentIndex(1);
        QString reading;
        int openings = 0;
        ModalDriver driver;
        for (int run = 0; run < 2; ++run) {
            driver
                .then<ForeheadDialog>([&](ForeheadDialog *d) {
                    ++openings;
                    QCOMPARE(Frm1_e, d);
                    QVERIFY(!d->guidedMode());
                    QCOMPARE(child<forms::RadioGroup>(d, "Rdo")->currentIndex(), 0);  // fresh: the default option
                    pick(d, 5);
                    clickButton(child<QPushButton>(d, "BitBtn1"));
                })
                .acceptMessage(&reading)
                .then<ForeheadDialog>([](ForeheadDialog *d) { clickButton(child<QPushButton>(d, "BitBtn2")); });
        }
        clickButton(child<QPushButton>(w, "BtoSel"));
        clickButton(child<QPushButton>(w, "BtoSel"));
        QVERIFY2(driver.done(), driver.report());
        QCOMPARE(openings, 2);
        QCOMPARE(reading, content::ReadingText(205).toUnicode());
        QVERIFY(!Frm1_e);
        QCOMPARE(child<QComboBox>(w, "CboSel")->currentIndex(), 1);
        QCOMPARE(child<panes::ResultPane>(w, "RedtMian")->toPlainText(), QStringLiteral("脸上的旧报告"));
        QCOMPARE(child<panes::ResultPane>(w, "RedtPalm")->toPlainText(), QStringLiteral("手上的旧报告"));
    }

    void lookupOutsideTableDoesNothing()
    {
        QTemporaryDir tmp;
        OpenedMainWindow w(folderWithDat(tmp));
        ModalDriver driver;
        child<QComboBox>(w, "CboSel")->setCurrentIndex(-1);
        clickButton(child<QPushButton>(w, "BtoSel"));
        child<QComboBox>(w, "CbohSel")->setCurrentIndex(-1);
        clickButton(child<QPushButton>(w, "BtohSel"));
        QTest::qWait(30);
        QVERIFY(driver.unexpectedMessages().isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QOVARI_TEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
