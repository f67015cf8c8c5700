// The floor of bench_startup: a bare Qt Widgets program that shows one line of text in the
// program's font (宋体, 12 pixels, through the program's substitution of an installed Song
// face), so that it loads the font as the program does. The line is the program's title:
// Chinese with Latin letters, as the main window's first paint shows both (its menu
// "帮助(H)"), and each script costs a font lookup of its own. At the end of its first paint
// it writes the monotonic clock in nanoseconds to standard output and quits.
#include "base/Constants.h"
#include "forms/Application.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

void reportPainted()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    std::printf("%lld\n", ts.tv_sec * 1000000000LL + ts.tv_nsec);
    std::fflush(stdout);
    QApplication::quit();
}

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawText(16, 24, base::appTitle());
        if (!reported_) {
            reported_ = true;
            // Queued, so that it runs once the whole frame has been painted.
            QMetaObject::invokeMethod(qApp, &reportPainted, Qt::QueuedConnection);
        }
    }

private:
    bool reported_ = false;
};

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    forms::installFonts();
    Window w;
    w.resize(743, 521);
    w.show();
    return app.exec();
}
