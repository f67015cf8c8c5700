// Program start: the application object with its title, the main window, the message loop.
#include "app/Untmain.h"
#include "forms/Application.h"

int main(int argc, char **argv)
{
    forms::Application app(argc, argv);
    forms::Application::setTitle(QStringLiteral("Qovari面相手相V1.0"));
    try {
        FrmMain = new TFrmMain;
        FrmMain->show();
        app.exec();
    } catch (...) {
        // An error of the start-up itself: shown, then the program ends.
        forms::Application::showException(std::current_exception());
    }
    delete FrmMain;
    FrmMain = nullptr;
    return 0;
}
