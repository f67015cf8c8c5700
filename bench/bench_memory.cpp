// Memory over many lookups: opens every feature dialog of both tabs through the single
// feature lookup, as a user does: selects the first form (its picture loads), presses OK
// (the reading's message box opens and is closed) and closes the dialog. Round after round;
// prints the resident memory after the first round and after the last, and the heap in
// use (not rounded to pages), so that growth per lookup shows.
//   build/bench/bench_memory [rounds]     (1000 rounds by default; offscreen unless
//                                           QT_QPA_PLATFORM says otherwise)
#include "dialogs/OptionDialog.h"
#include "forms/Application.h"
#include "forms/CheckList.h"
#include "forms/Controls.h"
#include "readings/FeatureTable.h"
#include "readings/GuidedReading.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

using namespace dialogs;
using namespace readings;

namespace {

// Resident set size in KB, from /proc/self/status.
long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

long heapInUseKb()
{
    return long(mallinfo2().uordblks / 1024);
}

void closeActiveModal()
{
    if (QWidget *w = QApplication::activeModalWidget())
        w->close();
}

// Runs inside the dialog's modal loop: selects the first form, presses OK, closes.
void useDialog()
{
    QWidget *w = QApplication::activeModalWidget();
    if (!w)
        return;
    if (auto *od = qobject_cast<OptionDialog *>(w)) {
        QRadioButton *b = od->findChild<forms::RadioGroup *>(QStringLiteral("Rdo"))->button(1);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    } else if (auto *list = w->findChild<forms::CheckList *>()) {
        QTest::mouseClick(list, Qt::LeftButton, {}, list->boxRect(1).center());
    }
    if (auto *ok = w->findChild<QAbstractButton *>(QStringLiteral("BitBtn1"))) {
        QTimer::singleShot(0, closeActiveModal);  // the reading's message box
        ok->click();
    }
    if (QApplication::activeModalWidget() == w)
        w->close();
}

// The offscreen platform warns at every message box; the figures matter here, not that.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int round()
{
    int lookups = 0;
    for (const auto *rows : {&faceFeatures(), &palmFeatures()})
        for (int i = 0; i < int(rows->size()); ++i, ++lookups) {
            QTimer::singleShot(0, useDialog);
            lookUpFeature(*rows, i);
        }
    return lookups;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int rounds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 1000;
    qInstallMessageHandler(quiet);
    forms::Application app(argc, argv);
    forms::Application::setTitle(QStringLiteral("Qovari面相手相V1.0"));

    const int perRound = round();
    const long firstRss = residentKb(), firstHeap = heapInUseKb();
    std::printf("after round 1 (%d lookups): resident %ld KB, heap in use %ld KB\n", perRound, firstRss, firstHeap);
    std::fflush(stdout);
    for (int r = 2; r <= rounds; ++r) {
        round();
        if (r % 100 == 0) {
            std::printf("  after round %d: resident %ld KB, heap in use %ld KB\n", r, residentKb(), heapInUseKb());
            std::fflush(stdout);
        }
    }
    const long lastRss = residentKb(), lastHeap = heapInUseKb();
    const double lookups = double(rounds - 1) * perRound;
    std::printf("after round %d (%d lookups): resident %ld KB, heap in use %ld KB\n", rounds, rounds * perRound, lastRss,
                lastHeap);
    std::printf("growth per lookup after the first round: resident %.2f KB, heap %.2f KB\n", (lastRss - firstRss) / lookups,
                (lastHeap - firstHeap) / lookups);
    return 0;
}
