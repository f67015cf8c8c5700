// A switch of the display's script with the main window, the eyebrow dialog and the three
// reference charts open: the time from the menu's choice until every window has painted
// again, for each switch in turn. The user opens the menu and looks 400 ms before choosing, as
// the converters open meanwhile.
//   build/bench/bench_script [rounds]
#include "app/MainWindow.h"
#include "base/Constants.h"
#include "charts/AnnualChart.h"
#include "charts/PalaceChart.h"
#include "charts/PeopleGuide.h"
#include "dialogs/face/EyebrowDialog.h"
#include "forms/Application.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::Application app(argc, argv);
    forms::Application::setTitle(base::appTitle());
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    app::MainWindow main;
    dialogs::EyebrowDialog eyebrow;
    charts::PalaceChart palace;
    charts::AnnualChart annual;
    charts::PeopleGuide guide;
    const QList<QWidget *> windows{&main, &eyebrow, &palace, &annual, &guide};
    for (QWidget *w : windows) {
        w->show();
        w->grab();
    }
    // The user opens the menu, then chooses: the converters open meanwhile.
    QMenu *menu = main.findChild<QMenu *>(QStringLiteral("Lmnu"));
    emit menu->aboutToShow();
    QElapsedTimer looking;
    looking.start();
    while (looking.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const char *const choices[] = {"LmnuTW", "LmnuHK", "LmnuCN"};
    std::printf("switch            ms (menu choice to every window painted)\n");
    for (int round = 0; round < rounds; ++round)
        for (const char *name : choices) {
            QAction *action = main.findChild<QAction *>(QString::fromLatin1(name));
            QElapsedTimer timer;
            timer.start();
            action->trigger();
            QCoreApplication::processEvents();  // the choice is stored
            const double switched = timer.nsecsElapsed() / 1e6;
            for (QWidget *w : windows)
                w->grab();
            std::printf("%-8s round %d  %6.1f  (converted in %.1f)\n", name + 4, round + 1, timer.nsecsElapsed() / 1e6, switched);
        }
    return 0;
}
