// The INI file of the window placement: the integer rule, reading defaults, and writes that
// keep the rest of the file and never leave it torn.
#include "FileKit.h"
#include "LayerTestMain.h"

#include "base/Error.h"
#include "forms/IniFile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using forms::IniFile;

class IniTest : public QObject {
    Q_OBJECT
private slots:
    void integerRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << "120" << true << 120;
        QTest::newRow("negative") << "-1280" << true << -1280;
        QTest::newRow("leading zero is decimal") << "010" << true << 10;
        QTest::newRow("hex") << "0x20" << true << 32;
        QTest::newRow("hex capital") << "0X1F" << true << 31;
        QTest::newRow("bare 0x") << "0x" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("trailing junk") << "12px" << false << 0;
        QTest::newRow("hex junk") << "0xZZ" << false << 0;
        QTest::newRow("too big") << "99999999999" << false << 0;
    }
    void integerRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        int v = -7;
        QCOMPARE(IniFile::parseInteger(text, &v), ok);
        QCOMPARE(v, ok ? value : -7);
    }

    void readsWithDefaults()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set.ini"));
        IniFile ini(path);
        QCOMPARE(ini.readInteger("winpos", "left", 10), 10);  // no file
        writeFile(path, "; comment\n[other]\nleft=5\n[WinPos]\r\n Left = 0x20 \r\ntop=abc\nwidth=-3\n");
        QCOMPARE(ini.readInteger("winpos", "left", 10), 32);
        QCOMPARE(ini.readInteger("winpos", "top", 10), 10);
        QCOMPARE(ini.readInteger("winpos", "width", 400), -3);
        QCOMPARE(ini.readInteger("winpos", "height", 400), 400);
        QCOMPARE(ini.readInteger("nosection", "left", 7), 7);
    }

    void writesKeepTheRest()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set.ini"));
        writeFile(path, "[other]\nx=1\n\n[winpos]\nleft=3\n");
        IniFile ini(path);
        ini.writeIntegers("winpos", {{"left", -1280}});
        ini.writeIntegers("winpos", {{"state", 2}});
        ini.writeIntegers("extra", {{"k", 0}});
        QCOMPARE(readFile(path), QByteArray("[other]\nx=1\n\n[winpos]\nleft=-1280\nstate=2\n[extra]\nk=0\n"));
        QCOMPARE(ini.readInteger("winpos", "left", 0), -1280);

        IniFile fresh(dir.filePath(QStringLiteral("new.ini")));
        fresh.writeIntegers("winpos", {{"left", 10}});
        QCOMPARE(readFile(fresh.path()), QByteArray("[winpos]\nleft=10\n"));
    }

    // A file that cannot be written raises the error and leaves what was there.
    void unwritable()
    {
        QTemporaryDir dir;
        IniFile missingFolder(dir.filePath(QStringLiteral("nodat/set.ini")));
        QVERIFY_THROWS_EXCEPTION(base::Error, missingFolder.writeIntegers("winpos", {{"left", 1}}));
        QVERIFY(!QFile::exists(missingFolder.path()));

        // A folder in the file's place cannot be replaced.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("set.ini")));
        IniFile blocked(dir.filePath(QStringLiteral("set.ini")));
        QVERIFY_THROWS_EXCEPTION(base::Error, blocked.writeIntegers("winpos", {{"left", 1}}));
        QVERIFY(QFileInfo(blocked.path()).isDir());
    }

    // A file that is too large or not a regular file is not read (the defaults count) and
    // not written over; opening a FIFO does not wait for a writer.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("make");  // "size:N", "fifo", "device link", "file link", "dangling link"
        QTest::addColumn<bool>("read");
        QTest::newRow("64 KB: read") << "size:65536" << true;
        QTest::newRow("64 KB + 1: refused") << "size:65537" << false;
        QTest::newRow("1 MB: refused") << "size:1048576" << false;
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("link to a device") << "device link" << false;
        QTest::newRow("link to a settings file") << "file link" << false;
        QTest::newRow("dangling link") << "dangling link" << false;
    }
    void refusedFiles()
    {
        QFETCH(QString, make);
        QFETCH(bool, read);
        QTemporaryDir dir, elsewhere;
        const QString path = dir.filePath(QStringLiteral("set.ini"));
        QByteArray content;
        if (make.startsWith(QLatin1String("size:"))) {
            content = paddedSettings(make.mid(5).toLongLong(), "[winpos]\nleft=123\n");
            QCOMPARE(content.size(), make.mid(5).toLongLong());
            writeFile(path, content);
        } else if (make == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (make == QLatin1String("file link")) {
            // A link to a small file, as someone may plant one to have it written over.
            content = "[winpos]\nleft=123\n";
            writeFile(elsewhere.filePath(QStringLiteral("victim.txt")), content);
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("victim.txt")), path));
        } else if (make == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("made.ini")), path));
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        }
        const QString kind = kindOf(path);

        IniFile ini(path);
        QElapsedTimer clock;
        clock.start();
        {
            FifoWatchdog watchdog(path);
            QCOMPARE(ini.readInteger("winpos", "left", 10), read ? 123 : 10);
            QVERIFY2(!watchdog.fired, "reading blocked on the FIFO");
        }
        QVERIFY(clock.elapsed() < 4000);
        if (read) {
            ini.writeIntegers("winpos", {{"left", 7}});
            QCOMPARE(IniFile(path).readInteger("winpos", "left", 10), 7);
            return;
        }
        QVERIFY_THROWS_EXCEPTION(base::Error, ini.writeIntegers("winpos", {{"left", 7}}));
        QVERIFY_THROWS_EXCEPTION(base::Error, ini.writeIntegers("winpos", {{"left", 1}, {"state", 0}}));
        QCOMPARE(kindOf(path), kind);
        if (!content.isEmpty())
            QCOMPARE(readFile(path), content);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{QStringLiteral("set.ini")});
        // Nothing was made where a link leads.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 make == QLatin1String("file link") ? QStringList{QStringLiteral("victim.txt")} : QStringList());
    }

    // A write whose result would be too large to read back is not made.
    void writeThatWouldBeTooLarge()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set.ini"));
        const QByteArray content = paddedSettings(IniFile::MaxFileSize - 4, "[winpos]\nleft=1\n");
        writeFile(path, content);
        IniFile ini(path);
        QCOMPARE(ini.readInteger("winpos", "left", 10), 1);
        QVERIFY_THROWS_EXCEPTION(base::Error, ini.writeIntegers("winpos", {{"left", 2}, {"width", 1000}}));
        QCOMPARE(readFile(path), content);
        ini.writeIntegers("winpos", {{"left", 2}});  // same length: still fits
        QCOMPARE(readFile(path).size(), content.size());
    }

    // The file is opened once for any number of reads, is written by one rename for all keys
    // of a write, and is read again only when it changed on disk.
    void readOnceWrittenOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set.ini"));
        QByteArray original = paddedSettings(60000, "[winpos]\nleft=11\ntop=12\nwidth=500\nheight=600\nstate=0\n");
        writeFile(path, original);
        FileWatch watch(dir.path(), QStringLiteral("set.ini"));
        QVERIFY(watch.valid());
        IniFile ini(path);
        for (int round = 0; round < 3; ++round)
            for (const char *key : {"left", "top", "width", "height", "state"})
                QVERIFY(ini.readInteger("winpos", key, -1) >= 0);
        watch.collect();
        QCOMPARE(watch.opens, 1);

        watch.reset();
        ini.writeIntegers("winpos", {{"left", 1}, {"top", 2}, {"width", 3}, {"height", 4}, {"state", 2}});
        QCOMPARE(ini.readInteger("winpos", "state", -1), 2);
        watch.collect();
        QCOMPARE(watch.opens, 0);
        QCOMPARE(watch.writes, 0);   // never written in place
        QCOMPARE(watch.renames, 1);  // one new file renamed over it
        QCOMPARE(readFile(path), original.replace("[winpos]\nleft=11\ntop=12\nwidth=500\nheight=600\nstate=0\n",
                                                  "[winpos]\nleft=1\ntop=2\nwidth=3\nheight=4\nstate=2\n"));

        // Changed by someone else: read anew.
        writeFile(path, "[winpos]\nleft=99\n");
        QCOMPARE(ini.readInteger("winpos", "left", -1), 99);
    }

    // Lines of the file other than the written keys keep their bytes: line ends, bytes that
    // are not UTF-8, spacing; new lines take the file's line end.
    void otherLinesKeptByteForByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set.ini"));
        const QByteArray before =
            "; \xB0\xA1 GB2312 comment\r\n[Other]\r\n  k = v \r\n[winpos]\r\nLEFT=3\r\n\r\n[tail]\r\nz=\xFF\r\n";
        writeFile(path, before);
        IniFile ini(path);
        ini.writeIntegers("winpos", {{"left", -7}, {"state", 1}});
        QCOMPARE(readFile(path), QByteArray("; \xB0\xA1 GB2312 comment\r\n[Other]\r\n  k = v \r\n[winpos]\r\nleft=-7\r\n"
                                            "state=1\r\n\r\n[tail]\r\nz=\xFF\r\n"));
        QCOMPARE(ini.readInteger("WINPOS", "Left", 0), -7);
    }
};

QOVARI_FORMS_TEST_MAIN(IniTest)
#include "test_ini.moc"
