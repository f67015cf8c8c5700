// Program start: the application object with its title, the main window, the message loop.
#include "app/DataPaths.h"
#include "app/MainWindow.h"
#include "app/ScriptSetting.h"
#include "base/Constants.h"
#include "forms/Application.h"

#include <memory>

int main(int argc, char **argv)
{
    forms::Application app(argc, argv);
    forms::Application::setTitle(base::appTitle());
    app::setIdentity();  // after the title, which also names the application
    app::startDisplayScript();  // the settings file's folder follows the identity
    std::unique_ptr<app::MainWindow> window;
    try {
        window = std::make_unique<app::MainWindow>();
        app::FrmMain = window.get();
        window->show();
        app.exec();
    } catch (...) {
        // An error of the start-up itself: shown, then the program ends.
        forms::Application::showException(std::current_exception());
    }
    app::FrmMain = nullptr;
    return 0;
}
