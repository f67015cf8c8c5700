// Speed of the search as the user types: each query below is typed one character at a
// time, and every keystroke's search over all texts (192 readings, the descriptions and
// verses, the guide, the 100 annual entries, the help page's sections) is timed; then the
// same keystrokes in the search window, with its results rebuilt, laid out and painted.
// Prints the median, the 95th percentile and the worst keystroke of each, in milliseconds,
// of the wall time and of the thread's CPU time (which a busy machine's other work, taking
// the processor away mid-keystroke, does not inflate).
// Run: build/bench/bench_search [rounds]
#include "app/SearchWindow.h"
#include "forms/Application.h"
#include "readings/SearchIndex.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Typical queries: few and many results, two words, full-width forms, a word not found.
const char *const kQueries[] = {"悬针", "印堂 二十八", "财运", "主", "眉 兄弟", "ＰＤＦ", "天中", "乾坤挪移", "生命线 长"};

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Figures {
    double median, p95, worst;
};

Figures figures(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back()};
}

void print(const char *what, const Figures &f, size_t keystrokes)
{
    std::printf("%-36s %5zu keystrokes  median %.3f ms  95%% %.3f ms  worst %.3f ms\n", what, keystrokes, f.median, f.p95,
                f.worst);
}

// Every prefix of every query, as the field holds it after each keystroke.
std::vector<QString> keystrokes()
{
    std::vector<QString> typed;
    for (const char *q : kQueries) {
        const QString query = QString::fromUtf8(q);
        for (qsizetype n = 1; n <= query.size(); ++n)
            typed.push_back(query.left(n));
    }
    return typed;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::Application app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

    QElapsedTimer clock;
    clock.start();
    std::vector<readings::SearchEntry> entries = readings::programSearchEntries();
    QFile page(QStringLiteral(QOVARI_HELP_PAGE));
    if (page.open(QIODevice::ReadOnly)) {
        auto help = readings::helpSearchEntries(QString::fromUtf8(page.readAll()));
        entries.insert(entries.end(), help.begin(), help.end());
    }
    const readings::SearchIndex index(std::move(entries));
    qsizetype characters = 0;
    for (const auto &e : index.entries())
        characters += e.folded.size();
    std::printf("index: %zu texts, %lld characters, built in %.1f ms\n", index.entries().size(),
                static_cast<long long>(characters), clock.nsecsElapsed() / 1e6);

    const std::vector<QString> typed = keystrokes();
    std::vector<double> searchMs, windowMs, searchCpu, windowCpu;
    size_t hits = 0;
    for (int round = 0; round < rounds; ++round)
        for (const QString &query : typed) {
            const double cpu = threadCpuMs();
            clock.restart();
            hits += index.search(query).size();
            searchMs.push_back(clock.nsecsElapsed() / 1e6);
            searchCpu.push_back(threadCpuMs() - cpu);
        }
    print("search over all texts, wall", figures(searchMs), searchMs.size());
    print("search over all texts, CPU", figures(searchCpu), searchCpu.size());

    app::SearchWindow window(index);
    window.show();
    QCoreApplication::processEvents();
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("SearchEdit"));
    auto *list = window.findChild<QListView *>(QStringLiteral("ResultList"));
    for (int round = 0; round < std::max(1, rounds / 5); ++round)
        for (const QString &query : typed) {
            const double cpu = threadCpuMs();
            clock.restart();
            field->setText(query);
            list->viewport()->repaint();
            windowMs.push_back(clock.nsecsElapsed() / 1e6);
            windowCpu.push_back(threadCpuMs() - cpu);
        }
    print("keystroke in the window, wall", figures(windowMs), windowMs.size());
    print("keystroke in the window, CPU", figures(windowCpu), windowCpu.size());
    std::printf("(%zu results in all)\n", hits);
    return 0;
}
