// Start-up until the main window's first paint, against its floor: a bare Qt Widgets program
// that shows one line of Song text in the program's font, so that loading the font is in the
// floor too. Both are built in this tree and started as new processes on the offscreen
// platform, in turns (floor, program, floor, program, ...) so that a change in the machine's
// load falls on both alike. Each child writes the monotonic clock at the end of its first
// paint; the time is counted from just before its start. Peak memory is the child's maximum
// resident set as the kernel reports it when the child ends.
// The program runs twice per turn: in a Simplified display and in 繁體（台灣） (its first start
// on a desktop in zh_TW, with a settings folder of its own), so the cost of the traditional
// display shows beside the floor.
//   build/bench/bench_startup [runs]
#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Run {
    double ms = -1;     // start to the end of the first paint
    long maxRssKb = 0;  // peak resident memory
};

long long monotonicNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

Run runOnce(const std::string &program, const char *language = "C.UTF-8", const char *configHome = nullptr)
{
    Run run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    const long long start = monotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        // Qt's notes on standard error (no runtime folder, no size hints offscreen) are not
        // the bench's business; a child that fails is caught by its exit status.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDERR_FILENO);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // The desktop's language for messages decides the display on a first start.
        unsetenv("LC_ALL");
        setenv("LC_MESSAGES", language, 1);
        if (configHome)
            setenv("XDG_CONFIG_HOME", configHome, 1);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        return run;
    }
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return run;
    const long long painted = std::atoll(text.c_str());
    if (painted <= start)
        return run;
    run.ms = double(painted - start) / 1e6;
    run.maxRssKb = usage.ru_maxrss;
    return run;
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const QString dir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const std::string floorProgram = (dir + QStringLiteral("bench_startup_bare")).toStdString();
    const std::string qovariProgram = (dir + QStringLiteral("bench_startup_qovari")).toStdString();

    // Settings folders of the bench's own, empty: each run is a first start.
    char simplifiedHome[] = "/tmp/bench_startup_cn_XXXXXX";
    char traditionalHome[] = "/tmp/bench_startup_tw_XXXXXX";
    if (!mkdtemp(simplifiedHome) || !mkdtemp(traditionalHome))
        return 1;

    std::vector<double> floorMs, qovariMs, twMs;
    std::vector<long> floorKb, qovariKb, twKb;
    for (int i = 0; i < runs; ++i) {
        const Run a = runOnce(floorProgram);
        const Run b = runOnce(qovariProgram, "zh_CN.UTF-8", simplifiedHome);
        const Run c = runOnce(qovariProgram, "zh_TW.UTF-8", traditionalHome);
        if (a.ms < 0 || b.ms < 0 || c.ms < 0) {
            std::fprintf(stderr, "%s did not reach its first paint\n", a.ms < 0 ? floorProgram.c_str() : qovariProgram.c_str());
            return 1;
        }
        floorMs.push_back(a.ms);
        qovariMs.push_back(b.ms);
        twMs.push_back(c.ms);
        floorKb.push_back(a.maxRssKb);
        qovariKb.push_back(b.maxRssKb);
        twKb.push_back(c.maxRssKb);
    }
    const double fMs = median(floorMs), qMs = median(qovariMs), tMs = median(twMs);
    const long fKb = median(floorKb), qKb = median(qovariKb), tKb = median(twKb);
    // Paired: the traditional run against the Simplified one of the same turn.
    std::vector<double> extra;
    for (int i = 0; i < runs; ++i)
        extra.push_back(twMs[size_t(i)] - qovariMs[size_t(i)]);
    std::printf("medians of %d runs each, in turns\n", runs);
    std::printf("                      first paint    peak memory\n");
    std::printf("floor (Song text)     %8.1f ms    %8.1f MiB\n", fMs, fKb / 1024.0);
    std::printf("Qovari main window    %8.1f ms    %8.1f MiB\n", qMs, qKb / 1024.0);
    std::printf("ratio                 %8.2f       %8.2f\n", qMs / fMs, double(qKb) / double(fKb));
    std::printf("Qovari in zh_TW       %8.1f ms    %8.1f MiB\n", tMs, tKb / 1024.0);
    std::printf("zh_TW over Simplified %+8.1f ms (median of the turns' differences)\n", median(extra));
    std::filesystem::remove_all(simplifiedHome);
    std::filesystem::remove_all(traditionalHome);
    return 0;
}
