// The program's start as bench_startup measures it: the same steps as main() (application
// object, title, main window, shown). At the end of the main window's first paint it writes
// the monotonic clock in nanoseconds to standard output and quits.
#include "app/MainWindow.h"
#include "base/Constants.h"
#include "forms/Application.h"

#include <QEvent>

#include <cstdio>
#include <ctime>

using namespace app;

namespace {

void reportPainted()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    std::printf("%lld\n", ts.tv_sec * 1000000000LL + ts.tv_nsec);
    std::fflush(stdout);
    QApplication::quit();
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // Queued, so that it runs once the whole frame (the children too) has been painted.
            QMetaObject::invokeMethod(qApp, &reportPainted, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool reported_ = false;
};

}  // namespace

int main(int argc, char **argv)
{
    forms::Application app(argc, argv);
    forms::Application::setTitle(base::appTitle());
    FrmMain = new MainWindow;
    FirstPaint watch;
    FrmMain->installEventFilter(&watch);
    FrmMain->show();
    app.exec();
    delete FrmMain;
    return 0;
}
