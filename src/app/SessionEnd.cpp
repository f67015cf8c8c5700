#include "app/SessionEnd.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace app {

namespace {

int signalPipe[2] = {-1, -1};

// Only what is safe in a signal handler: one write, errno kept.
extern "C" void noteSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

}  // namespace

void quitOnTerminationSignals()
{
    if (signalPipe[0] >= 0)
        return;
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;  // without the pipe the signals keep their default action
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char buffer[16];
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {}
        QCoreApplication::quit();
    });

    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t set;
    sigemptyset(&set);
    for (const int s : kSignals) {
        ::sigaction(s, &action, nullptr);
        sigaddset(&set, s);
    }
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

int instanceNumber()
{
    static int number = -1;
    if (number >= 0)
        return number;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // The locks stay held, and are released by the system when the process ends.
    static std::unique_ptr<QLockFile> held;
    for (int slot = 0; slot < 64; ++slot) {
        auto lock = std::make_unique<QLockFile>(
            QStringLiteral("%1/%2-instance-%3.lock").arg(folder, QCoreApplication::applicationName()).arg(slot));
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            held = std::move(lock);
            return number = slot;
        }
        if (lock->error() != QLockFile::LockFailedError)
            break;  // the folder cannot hold locks: count this as the first instance
    }
    return number = 0;
}

}  // namespace app
