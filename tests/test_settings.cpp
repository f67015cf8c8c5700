// The main window and its settings file: read once when shown, written once when closed, and
// a FIFO in the file's place never blocks the start.
#include "FileKit.h"
#include "TestKit.h"

#include "app/MainWindow.h"

#include <QTemporaryDir>

#include <memory>

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    // The main window reads the settings once when shown and writes them once when closed.
    void mainWindowReadsOnceWritesOnce()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("dat")));
        const QString path = dir.filePath(QStringLiteral("dat/set.ini"));
        writeFile(path, "[winpos]\nleft=40\ntop=30\nwidth=700\nheight=560\nstate=0\n[other]\nx=1\n");
        FileWatch watch(dir.filePath(QStringLiteral("dat")), QStringLiteral("set.ini"));
        {
            FrmMain = new MainWindow;
            std::unique_ptr<MainWindow> w(FrmMain);
            AppDir = dir.path() + QLatin1Char('/');
            w->show();
            watch.collect();
            QCOMPARE(watch.opens, 1);
            watch.reset();
            QVERIFY(w->close());
            w.reset();
            FrmMain = nullptr;
        }
        watch.collect();
        QCOMPARE(watch.opens, 0);
        QCOMPARE(watch.renames, 1);
        QCOMPARE(readFile(path), QByteArray("[winpos]\nleft=40\ntop=30\nwidth=700\nheight=560\nstate=0\n[other]\nx=1\n"));
    }

    // A FIFO or a link in the settings file's place: the main window comes up with the
    // defaults at once and closes, and the FIFO or the link and the file it leads to are
    // still there as they were.
    void mainWindowWithRefusedFile_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("FIFO") << false;
        QTest::newRow("link to a file") << true;
    }
    void mainWindowWithRefusedFile()
    {
        QFETCH(bool, link);
        QTemporaryDir dir, elsewhere;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("dat")));
        const QString path = dir.filePath(QStringLiteral("dat/set.ini"));
        const QString target = elsewhere.filePath(QStringLiteral("set.ini"));
        const QByteArray content = "[winpos]\nleft=300\ntop=200\nwidth=600\nheight=500\nstate=0\n";
        if (link) {
            writeFile(target, content);
            QVERIFY(QFile::link(target, path));
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        FifoWatchdog watchdog(path);
        {
            FrmMain = new MainWindow;
            std::unique_ptr<MainWindow> w(FrmMain);
            AppDir = dir.path() + QLatin1Char('/');
            w->show();
            QCOMPARE(w->outerBounds(), QRect(10, 10, 400, 400));
            w->setOuterBounds(QRect(40, 30, 500, 450));
            QVERIFY(w->close());
            w.reset();
            FrmMain = nullptr;
        }
        QVERIFY2(!watchdog.fired, "the start blocked on the FIFO");
        QCOMPARE(kindOf(path), link ? QStringLiteral("link") : QStringLiteral("fifo"));
        if (link) {
            QCOMPARE(QFile::symLinkTarget(path), target);
            QCOMPARE(readFile(target), content);
            QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList{QStringLiteral("set.ini")});
        }
        QCOMPARE(QDir(dir.filePath(QStringLiteral("dat")))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("set.ini")});
    }
};

QOVARI_TEST_MAIN(SettingsTest)
#include "test_settings.moc"
