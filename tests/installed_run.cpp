// The main window as an installed program meets its user. test_install.sh copies this
// program beside an installed or copied qovari executable, so that the folder of the
// running executable is the real one, and runs it as an ordinary user with a fresh home.
// The script names what it expects in two variables:
//   QOVARI_EXPECT_SETTINGS  the placement file the window reads and writes
//   QOVARI_EXPECT_HELP      the help page the help command shows
#include "TestKit.h"

#include "app/DataPaths.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "base/Constants.h"
#include "forms/IniFile.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace {

// A main window as the program's start creates it.
struct StartedWindow {
    MainWindow window;
    StartedWindow() { FrmMain = &window; }
    ~StartedWindow() { FrmMain = nullptr; }
};

QString expected(const char *name)
{
    return QDir::cleanPath(qEnvironmentVariable(name));
}

}  // namespace

class InstalledRunTest : public QObject {
    Q_OBJECT
private slots:
    // A first start at the default placement; a close in a new size writes it to the expected
    // file, creating its folder; the next start comes back in that size.
    void placementKeptBetweenRuns()
    {
        const QString settings = expected("QOVARI_EXPECT_SETTINGS");
        QVERIFY(QDir::isAbsolutePath(settings));
        QVERIFY(!QFileInfo::exists(settings));
        const QRect moved(140, 90, 820, 610);
        {
            StartedWindow started;
            MainWindow &w = started.window;
            QCOMPARE(AppDir, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
            w.show();
            QVERIFY(w.placementFile());
            QCOMPARE(QDir::cleanPath(w.placementFile()->path()), settings);
            QCOMPARE(w.outerBounds(), QRect(10, 10, 400, 400));
            w.setOuterBounds(moved);
            QVERIFY(w.close());
        }
        QVERIFY(QFileInfo(settings).isFile());
        const forms::IniFile ini(settings);
        QCOMPARE(ini.readInteger("winpos", "left", -1), moved.left());
        QCOMPARE(ini.readInteger("winpos", "top", -1), moved.top());
        QCOMPARE(ini.readInteger("winpos", "width", -1), moved.width());
        QCOMPARE(ini.readInteger("winpos", "height", -1), moved.height());
        QCOMPARE(ini.readInteger("winpos", "state", -1), 0);
        {
            StartedWindow started;
            started.window.show();
            QCOMPARE(started.window.outerBounds(), moved);
            QVERIFY(started.window.close());
        }
    }

    // Help → 软件帮助 shows the expected page in the help window, and its browser button
    // hands that page to the desktop.
    void helpCommandFindsPage()
    {
        const QString help = QFileInfo(expected("QOVARI_EXPECT_HELP")).canonicalFilePath();
        QVERIFY2(!help.isEmpty(), "the expected help page is missing");
        OpenRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        {
            StartedWindow started;
            child<QAction>(&started.window, "HmnuRhelp")->trigger();
            auto *helpWindow = started.window.findChild<HelpWindow *>(QStringLiteral("HelpWindow"));
            QVERIFY(helpWindow);
            QCOMPARE(QFileInfo(helpWindow->pagePath()).canonicalFilePath(), help);
            QVERIFY(!child<QTextBrowser>(helpWindow, "Browser")->toPlainText().isEmpty());
            helpWindow->openInBrowser();
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(recorder.opened.size(), 1);
        QCOMPARE(QFileInfo(recorder.opened.first().toLocalFile()).canonicalFilePath(), help);
    }
};

// As the program's own start: the application object, its title and its identity.
int main(int argc, char **argv)
{
    forms::Application app(argc, argv);
    forms::Application::setTitle(base::appTitle());
    app::setIdentity();
    InstalledRunTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "installed_run.moc"
