// Saving when the disk is full: a report saved over an existing file through the pane's save
// command, and the settings file written when the main window closes. The disk is made full
// for a child process of this test (run as this same program with a role argument) by a
// limit on the size of the files it may write (RLIMIT_FSIZE, with SIGXFSZ ignored), so that
// its writes fail with EFBIG as on a full disk, without root and without a small file system.
// The old file must stay as it was byte for byte, no temporary file may be left, the save
// must name the file in its error and never say "已保存！", and the settings write stays silent.
#include "TestKit.h"

#include "app/MainWindow.h"
#include "forms/Choosers.h"
#include "forms/RichEdit.h"
#include "panes/ResultPane.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>

#include <csignal>
#include <cstdio>
#include <memory>

#include <sys/resource.h>

namespace {

// What the child may write to a file, in bytes: less than any report or settings file below.
constexpr rlim_t kFileSizeLimit = 48;

const QByteArray kOldReport = "{\\rtf1 the old report, which must survive a failed save}\n";
const QByteArray kOldSettings = "; kept by hand\n[winpos]\nleft=50\ntop=60\nwidth=700\nheight=560\nstate=0\n"
                                "[other]\nkey=value\n";

QString report(bool large)
{
    QString text = QStringLiteral("面相综合分析：\n★面型：国字面：脸型方正，为人刚直。\n★额头：天庭饱满。\n");
    // Past the 16 KB that Qt's file device buffers: the write itself fails, not only the
    // final flush.
    while (large && text.toUtf8().size() < 200 * 1024)
        text += QStringLiteral("★眉毛：眉清目秀，聪明过人。ASCII text {with braces} \\ 100%\n");
    return text;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// ---- the child's roles --------------------------------------------------------------

// Picks the filter (from 0), types the path and presses 保存 in Qt's file dialog.
void chooseFile(QFileDialog *dialog, int filter, const QString &path)
{
    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QPushButton *save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
    if (!combo || !edit || !save) {
        dialog->reject();
        return;
    }
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < filter; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    edit->setText(path);
    save->click();
}

// Each message box that appeared, one per line, line feeds written as "\n".
void printMessages(const QStringList &messages)
{
    for (QString m : messages)
        std::printf("MESSAGE %s\n", m.replace(QLatin1Char('\n'), QStringLiteral("\\n")).toUtf8().constData());
}

// Saves a report as RTF or text over `path` through the pane's save command, answering Yes
// to the question whether to replace it.
int childSave(const QString &kind, const QString &size, const QString &path)
{
    forms::RichEdit pane;
    pane.setReport(report(size == QLatin1String("large")));
    QTextCursor c(pane.document());
    c.setPosition(0);
    c.setPosition(5, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.mergeCharFormat(bold);

    forms::SaveChooser dlgsave;
    ModalDriver driver;
    QStringList messages;
    const auto record = [&messages](QMessageBox *box) {
        messages << box->text();
        for (QAbstractButton *b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::YesRole || box->buttonRole(b) == QMessageBox::AcceptRole) {
                b->click();
                return;
            }
        box->buttons().first()->click();
    };
    const int filter = kind == QLatin1String("txt") ? 1 : 0;
    driver.then<QFileDialog>([&](QFileDialog *d) { chooseFile(d, filter, path); })
        .then<QMessageBox>(record)
        .then<QMessageBox>(record);
    panes::saveReport(nullptr, &pane, dlgsave);
    QTest::qWait(50);
    printMessages(messages + driver.unexpectedMessages());
    std::printf("DONE %d\n", driver.done() ? 1 : 0);
    return 0;
}

// Shows the main window with `appDir`, moves it, and closes it: the close writes the
// placement.
int childSettings(const QString &appDir)
{
    ModalDriver driver;
    bool closed = false;
    {
        FrmMain = new MainWindow;
        std::unique_ptr<MainWindow> w(FrmMain);
        AppDir = appDir;
        w->show();
        w->setOuterBounds(QRect(120, 90, 640, 480));
        QTest::qWait(20);
        closed = w->close() && !w->isVisible() && !w->placementFile();
        w.reset();
        FrmMain = nullptr;
    }
    QTest::qWait(50);
    printMessages(driver.unexpectedMessages());
    std::printf("DONE %d\n", closed ? 1 : 0);
    return 0;
}

int childMain(int argc, char **argv)
{
    forms::Application app(argc, argv);
    forms::Application::setTitle(QStringLiteral("Qovari面相手相V1.0"));
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--save"))
        return childSave(args[2], args[3], args[4]);
    if (args.size() == 3 && args[1] == QLatin1String("--settings"))
        return childSettings(args[2]);
    return 2;
}

// ---- the parent ---------------------------------------------------------------------

struct ChildResult {
    bool finished = false;
    int exitCode = -1;
    QStringList messages;
    bool done = false;
    QString errors;
};

// Runs this program in a role, with the file size limit (a full disk) unless `roomy`.
ChildResult runChild(const QStringList &args, bool roomy = false)
{
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments(args);
    if (!roomy)
        p.setChildProcessModifier([] {
            // Between fork and exec: only async-signal-safe calls. An ignored signal stays
            // ignored across exec, so a write past the limit fails with EFBIG instead of
            // ending the child.
            const struct rlimit limit = {kFileSizeLimit, kFileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::signal(SIGXFSZ, SIG_IGN);
        });
    p.start();
    ChildResult r;
    r.finished = p.waitForFinished(120000);
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("MESSAGE ")))
            r.messages << line.mid(8).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        else if (line == QLatin1String("DONE 1"))
            r.done = true;
    }
    r.errors = QString::fromUtf8(p.readAllStandardError()).right(2000);
    return r;
}

}  // namespace

class FullDiskTest : public QObject {
    Q_OBJECT
private slots:
    // The save chooser here is Qt's own dialog, driven through its widgets.
    void initTestCase() { forms::SaveChooser::setWidgetDialogForTests(true); }

    void saveOverExistingReport_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("name");
        QTest::newRow("small RTF") << "rtf"
                                   << "small"
                                   << "报告.rtf";
        QTest::newRow("large RTF") << "rtf"
                                   << "large"
                                   << "报告.rtf";
        QTest::newRow("small text") << "txt"
                                    << "small"
                                    << "报告.txt";
        QTest::newRow("large text") << "txt"
                                    << "large"
                                    << "报告.txt";
    }
    void saveOverExistingReport()
    {
        QFETCH(QString, kind);
        QFETCH(QString, size);
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString target = dir.filePath(name);
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kOldReport);
        }

        const ChildResult r = runChild({QStringLiteral("--save"), kind, size, target});
        QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.errors));
        QVERIFY2(r.done, qPrintable(r.messages.join(QLatin1Char('|')) + r.errors));

        QCOMPARE(readFile(target), kOldReport);
        QCOMPARE(entries(dir.path()), QStringList{name});
        // The question whether to replace the file, then the error, which names the file.
        QCOMPARE(r.messages.size(), 2);
        QVERIFY2(r.messages[0].contains(name), qPrintable(r.messages[0]));
        const QString &error = r.messages[1];
        QVERIFY2(error.contains(QStringLiteral("无法写入文件")), qPrintable(error));
        QVERIFY2(error.contains(target), qPrintable(error));
        QVERIFY(!r.messages.contains(QStringLiteral("已保存！")));
    }

    // The same saves with room on the disk succeed: the child's roles do what they should.
    void saveWithRoomSucceeds_data() { saveOverExistingReport_data(); }
    void saveWithRoomSucceeds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, size);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString target = dir.filePath(name);
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kOldReport);
        }
        const ChildResult r = runChild({QStringLiteral("--save"), kind, size, target}, true);
        QVERIFY2(r.finished && r.exitCode == 0 && r.done, qPrintable(r.errors));
        QCOMPARE(r.messages.size(), 2);
        QCOMPARE(r.messages[1], QStringLiteral("已保存！"));
        const QByteArray saved = readFile(target);
        QVERIFY(saved.size() > qsizetype(kFileSizeLimit));
        if (kind == QLatin1String("txt"))
            QCOMPARE(saved, report(size == QLatin1String("large")).chopped(1).toUtf8() + '\n');
        else
            QVERIFY(saved.startsWith("{\\rtf1\\ansi"));
        QCOMPARE(entries(dir.path()), QStringList{name});
    }

    // The main window's close on a full disk: nothing said, the window closes, and the
    // settings file is as it was.
    void settingsOnFullDisk()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("dat")));
        const QString ini = dir.filePath(QStringLiteral("dat/set.ini"));
        {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kOldSettings);
        }
        const ChildResult r = runChild({QStringLiteral("--settings"), dir.path() + QLatin1Char('/')});
        QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.errors));
        QVERIFY2(r.done, "the main window did not close");
        QVERIFY2(r.messages.isEmpty(), qPrintable(r.messages.join(QLatin1Char('|'))));
        QCOMPARE(readFile(ini), kOldSettings);
        QCOMPARE(entries(dir.filePath(QStringLiteral("dat"))), QStringList{QStringLiteral("set.ini")});

        // With room, the same close writes the new placement and keeps the rest.
        const ChildResult roomy = runChild({QStringLiteral("--settings"), dir.path() + QLatin1Char('/')}, true);
        QVERIFY2(roomy.finished && roomy.exitCode == 0 && roomy.done, qPrintable(roomy.errors));
        const QByteArray now = readFile(ini);
        QVERIFY2(now.contains("left=120\ntop=90\nwidth=640\nheight=480\nstate=0\n"), now.constData());
        QVERIFY(now.startsWith("; kept by hand\n[winpos]\n"));
        QVERIFY(now.endsWith("[other]\nkey=value\n"));
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QOVARI_TEST_PLATFORM);
    if (argc > 1 && (qstrcmp(argv[1], "--save") == 0 || qstrcmp(argv[1], "--settings") == 0))
        return childMain(argc, argv);
    forms::Application app(argc, argv);
    forms::Application::setTitle(QStringLiteral("Qovari面相手相V1.0"));
    FullDiskTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "test_full_disk.moc"
