// The INI file of the window placement: the integer rule, reading defaults, and writes that
// keep the rest of the file and never leave it torn.
#include "TestKit.h"

#include "base/Error.h"
#include "forms/IniFile.h"

#include <QTemporaryDir>

using forms::IniFile;

namespace {
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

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
        ini.writeInteger("winpos", "left", -1280);
        ini.writeInteger("winpos", "state", 2);
        ini.writeInteger("extra", "k", 0);
        QCOMPARE(readFile(path), QByteArray("[other]\nx=1\n\n[winpos]\nleft=-1280\nstate=2\n[extra]\nk=0\n"));
        QCOMPARE(ini.readInteger("winpos", "left", 0), -1280);

        IniFile fresh(dir.filePath(QStringLiteral("new.ini")));
        fresh.writeInteger("winpos", "left", 10);
        QCOMPARE(readFile(fresh.path()), QByteArray("[winpos]\nleft=10\n"));
    }

    // A file that cannot be written raises the error and leaves what was there.
    void unwritable()
    {
        QTemporaryDir dir;
        IniFile missingFolder(dir.filePath(QStringLiteral("nodat/set.ini")));
        QVERIFY_THROWS_EXCEPTION(base::Error, missingFolder.writeInteger("winpos", "left", 1));
        QVERIFY(!QFile::exists(missingFolder.path()));

        // A folder in the file's place cannot be replaced.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("set.ini")));
        IniFile blocked(dir.filePath(QStringLiteral("set.ini")));
        QVERIFY_THROWS_EXCEPTION(base::Error, blocked.writeInteger("winpos", "left", 1));
        QVERIFY(QFileInfo(blocked.path()).isDir());
    }
};

QOVARI_TEST_MAIN(IniTest)
#include "test_ini.moc"
