// Program start: the application object with its title, then the first window.
#include "dialogs/U1_er.h"
#include "forms/Application.h"

#include <QIcon>

#include "content/Pictures.h"

int main(int argc, char **argv)
{
    forms::Application app(argc, argv);
    forms::Application::setTitle(QStringLiteral("Qovari面相手相V1.0"));
    try {
        // Until the main window is in place, the forehead dialog is the program's window,
        // opened in browse mode.
        Frm1_e = new TFrm1_e(nullptr);
        Frm1_e->GuidedMode = false;
        Frm1_e->showModal();
        delete Frm1_e;
        Frm1_e = nullptr;
    } catch (...) {
        forms::Application::showException(std::current_exception());
    }
    return 0;
}
