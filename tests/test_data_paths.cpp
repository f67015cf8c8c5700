// Where the program keeps its settings and finds its help page: beside the executable for
// a portable run, in the user's config folder and the data folders for an installed one;
// and the identity that names those folders and matches the window to its desktop entry.
#include "TestKit.h"

#include "app/DataPaths.h"
#include "app/MainWindow.h"
#include "forms/IniFile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

void touch(const QString &path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// Points the user's config and data folders and the system's data folders into `root`,
// and restores the test's own when it goes.
class Folders {
public:
    explicit Folders(const QString &root)
    {
        for (const char *name : kNames)
            saved_ << qgetenv(name);
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data-home")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", (root + QStringLiteral("/data-dirs")).toLocal8Bit());
    }
    ~Folders()
    {
        for (int i = 0; i < 3; ++i)
            qputenv(kNames[i], saved_[i]);
    }

private:
    static constexpr const char *kNames[3] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
    QList<QByteArray> saved_;
};

}  // namespace

class DataPathsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { app::setIdentity(); }

    // The application name names the window class and the program's folders; the desktop
    // file name is the application id.
    void identity()
    {
        QTemporaryDir tmp;
        Folders folders(tmp.path());
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("qovari"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.qovari.Qovari"));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                 tmp.path() + QStringLiteral("/config/qovari"));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                 tmp.path() + QStringLiteral("/data-home/qovari"));
    }

    // A writable dat folder beside the executable keeps the settings there; anything else
    // (no dat, a file named dat) puts them in the user's config folder, which is created.
    void settingsFile_data()
    {
        QTest::addColumn<QString>("dat");  // "folder", "file" or "none"
        QTest::addColumn<bool>("portable");
        QTest::newRow("writable dat folder") << "folder" << true;
        QTest::newRow("no dat") << "none" << false;
        QTest::newRow("a file named dat") << "file" << false;
    }
    void settingsFile()
    {
        QFETCH(QString, dat);
        QFETCH(bool, portable);
        QTemporaryDir tmp;
        Folders folders(tmp.path());
        const QString appDir = tmp.path() + QStringLiteral("/bin/");
        QVERIFY(QDir().mkpath(appDir));
        if (dat == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(appDir + QStringLiteral("dat")));
        else if (dat == QLatin1String("file"))
            touch(appDir + QStringLiteral("dat"));
        QCOMPARE(app::isPortable(appDir), portable);
        const QString config = tmp.path() + QStringLiteral("/config/qovari");
        if (portable) {
            QCOMPARE(app::settingsFile(appDir), appDir + QStringLiteral("dat/set.ini"));
            QVERIFY(!QFileInfo::exists(config));
        } else {
            QCOMPARE(app::settingsFile(appDir), config + QStringLiteral("/set.ini"));
            QVERIFY(QFileInfo(config).isDir());
        }
    }

    // The help page: a portable run's own (even when missing), else the user's and the
    // system's data folders, else the installed prefix relative to the executable, else a
    // page in a dat folder; nothing when there is none.
    void helpPage_data()
    {
        QTest::addColumn<QStringList>("pages");  // help pages that exist, under the temporary root
        QTest::addColumn<bool>("datFolder");
        QTest::addColumn<QString>("expected");  // under the temporary root; empty for none
        const QString home = QStringLiteral("data-home/qovari/help.html");
        const QString dirs = QStringLiteral("data-dirs/qovari/help.html");
        const QString share = QStringLiteral("share/qovari/help.html");
        const QString beside = QStringLiteral("bin/dat/help.html");
        QTest::newRow("portable") << QStringList{beside, home, dirs, share} << true << beside;
        QTest::newRow("portable without a page") << QStringList{home, dirs, share} << true << beside;
        QTest::newRow("user's data folder first") << QStringList{home, dirs, share} << false << home;
        QTest::newRow("system's data folders") << QStringList{dirs, share} << false << dirs;
        QTest::newRow("relative to the executable") << QStringList{share} << false << share;
        QTest::newRow("none") << QStringList{} << false << QString();
    }
    void helpPage()
    {
        QFETCH(QStringList, pages);
        QFETCH(bool, datFolder);
        QFETCH(QString, expected);
        QTemporaryDir tmp;
        Folders folders(tmp.path());
        const QString appDir = tmp.path() + QStringLiteral("/bin/");
        QVERIFY(QDir().mkpath(appDir));
        if (datFolder)
            QVERIFY(QDir().mkpath(appDir + QStringLiteral("dat")));
        for (const QString &page : pages)
            touch(tmp.filePath(page));
        QCOMPARE(app::helpPage(appDir), expected.isEmpty() ? QString() : tmp.filePath(expected));
    }

    // An installed run whose config folder cannot be made: the window still closes and
    // nothing is written anywhere.
    void unwritableConfigFolder()
    {
        QTemporaryDir tmp;
        touch(tmp.filePath(QStringLiteral("home")));
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", tmp.filePath(QStringLiteral("home/config")).toLocal8Bit());
        {
            MainWindow w;
            FrmMain = &w;
            AppDir = tmp.path() + QStringLiteral("/bin/");  // no dat folder
            w.show();
            QVERIFY(w.placementFile());
            QCOMPARE(w.placementFile()->path(), tmp.filePath(QStringLiteral("home/config/qovari/set.ini")));
            QVERIFY(w.close());
            QVERIFY(!w.isVisible());
            QVERIFY(!w.placementFile());
            FrmMain = nullptr;
        }
        qputenv("XDG_CONFIG_HOME", saved);
        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"home"});
    }
};

QOVARI_TEST_MAIN(DataPathsTest)
#include "test_data_paths.moc"
