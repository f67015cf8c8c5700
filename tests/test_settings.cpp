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

    // A FIFO in the settings file's place: the main window comes up with the defaults at once
    // and closes, and the FIFO is still there.
    void mainWindowWithFifo()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("dat")));
        const QString path = dir.filePath(QStringLiteral("dat/set.ini"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        FifoWatchdog watchdog(path);
        {
            FrmMain = new MainWindow;
            std::unique_ptr<MainWindow> w(FrmMain);
            AppDir = dir.path() + QLatin1Char('/');
            w->show();
            QCOMPARE(w->outerBounds(), QRect(10, 10, 400, 400));
            QVERIFY(w->close());
            w.reset();
            FrmMain = nullptr;
        }
        QVERIFY2(!watchdog.fired, "the start blocked on the FIFO");
        QCOMPARE(kindOf(path), QStringLiteral("fifo"));
    }
};

QOVARI_TEST_MAIN(SettingsTest)
#include "test_settings.moc"
