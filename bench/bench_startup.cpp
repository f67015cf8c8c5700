// Start-up until the main window's first paint, against a bare Qt Widgets program that shows
// one empty window, both built in this tree and started as new processes on the offscreen
// platform. The figure is the ratio of the two medians.
//   build/bench/bench_startup [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double medianMs(const QString &program, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("/tmp"));
        p.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        p.start(program, {});
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) {
            std::fprintf(stderr, "%s did not finish\n", qPrintable(program));
            return -1;
        }
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QString dir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const double bare = medianMs(dir + QStringLiteral("bench_startup_bare"), runs);
    const double qovari = medianMs(dir + QStringLiteral("bench_startup_qovari"), runs);
    if (bare <= 0 || qovari <= 0)
        return 1;
    std::printf("bare Qt window to first paint:   %8.1f ms (median of %d)\n", bare, runs);
    std::printf("Qovari main window to first paint: %6.1f ms (median of %d)\n", qovari, runs);
    std::printf("ratio: %.2f\n", qovari / bare);
    return 0;
}
