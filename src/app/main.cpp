// Program start: the application object with its title, the main window, the message loop.
#include "app/DataPaths.h"
#include "app/MainWindow.h"
#include "app/SessionEnd.h"
#include "base/Constants.h"
#include "forms/Application.h"

#include <memory>

int main(int argc, char **argv)
{
    forms::Application app(argc, argv);
    forms::Application::setTitle(base::appTitle());
    app::setIdentity();  // after the title, which also names the application
    // SIGTERM (a logout, `kill`) quits as the menu does: the placement is kept.
    app::quitOnTerminationSignals();
    std::unique_ptr<app::MainWindow> window;
    try {
        window = std::make_unique<app::MainWindow>();
        app::FrmMain = window.get();
        // A second instance opens one title bar lower and to the right of the first.
        window->setPlacementOffset(app::instanceNumber());
        window->show();
        app.exec();
    } catch (...) {
        // An error of the start-up itself: shown, then the program ends.
        forms::Application::showException(std::current_exception());
    }
    app::FrmMain = nullptr;
    return 0;
}
