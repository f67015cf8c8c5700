// The window driver of the GUI tests: a step that waits in vain names itself and the window
// that was showing, and a step whose check fails closes the window it was given, so that the
// test ends with its message instead of waiting for CTest's time-out.
#include "TestKit.h"

#include <QDialog>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

// Run only in a child process of DriverTest (QOVARI_DRIVER_FAILING set): a test that fails
// inside a driver's step, as a faulty GUI test would.
class FailingStep : public QObject {
    Q_OBJECT
private slots:
    void checkFailsInsideAStep()
    {
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("Failing"));
        ModalDriver driver;
        driver.then<QDialog>(QStringLiteral("the check"), [](QDialog *) { QVERIFY2(false, "the step's own check"); });
        dialog.exec();  // returns only because the failed step closes the dialog
        qInfo("driver: %s", driver.report());
        QVERIFY2(driver.done(), driver.report());
    }
};

class DriverTest : public QObject {
    Q_OBJECT
private slots:
    void stepWaitingInVainNamesItselfAndWhatShowed()
    {
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("Waiting"));
        dialog.setWindowTitle(QStringLiteral("等待"));
        ModalDriver driver;
        driver.then<QMessageBox>(QStringLiteral("the question"), [](QMessageBox *) {}).within(300);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^the question: no QMessageBox")));
        // The driver closes the dialog once the step has waited its time.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(!driver.done());
        const QString report = QString::fromLocal8Bit(driver.report());
        QVERIFY2(report.contains(
                     QStringLiteral("the question: no QMessageBox came within 300 ms (showing: QDialog \"Waiting\" (等待))")),
                 qPrintable(report));
    }

    // With no window at all the step still ends, and later steps are dropped with it.
    void stepWaitingWithoutAnyWindow()
    {
        ModalDriver driver;
        driver.acceptMessage().within(100).then<QDialog>(QStringLiteral("the form"), [](QDialog *) {});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^message box 1: no QMessageBox")));
        QTRY_VERIFY_WITH_TIMEOUT(QString::fromLocal8Bit(driver.report()).contains(QStringLiteral("no QMessageBox")), 30000);
        QCOMPARE(QString::fromLocal8Bit(driver.report()),
                 QStringLiteral("message box 1: no QMessageBox came within 100 ms (showing: no modal window)"));
        QVERIFY(!driver.done());
    }

    // The failing test runs in a child process: it must end by itself, failed, with the
    // step's message and the driver's account of it.
    void failingStepClosesItsWindow()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QOVARI_DRIVER_FAILING"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY2(child.waitForFinished(300000), "the failing test did not end");
        const QString out = QString::fromLocal8Bit(child.readAll());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() != 0, qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("the step's own check")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("driver: the check: a check failed in QDialog \"Failing\"")), qPrintable(out));
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", QOVARI_TEST_PLATFORM);
    forms::Application app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    if (qEnvironmentVariableIsSet("QOVARI_DRIVER_FAILING")) {
        FailingStep failing;
        return QTest::qExec(&failing, argc, argv);
    }
    DriverTest tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "test_driver.moc"
