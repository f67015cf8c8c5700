// Program start: the application object with its title, the main window, the message loop.
#include "app/DataPaths.h"
#include "app/MeasureCommand.h"
#include "app/MainWindow.h"
#include "app/ScriptSetting.h"
#include "app/SessionEnd.h"
#include "base/Constants.h"
#include "forms/Application.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

int main(int argc, char **argv)
{
    if (const std::optional<int> code = app::runMeasureCommand(argc, argv))
        return *code;
    forms::Application app(argc, argv);
    forms::Application::setTitle(base::appTitle());
    app::setIdentity();         // after the title, which also names the application
    app::startDisplayScript();  // the settings file's folder follows the identity
    // SIGTERM (a logout, `kill`) quits as the menu does: the placement is kept.
    app::quitOnTerminationSignals();
    std::unique_ptr<app::MainWindow> window;
    try {
        window = std::make_unique<app::MainWindow>();
        app::FrmMain = window.get();
        // A second instance opens one title bar lower and to the right of the first.
        window->setPlacementOffset(app::instanceNumber());
        window->show();
        // qovari --photo FILE: the photo window on that photo, over the main window.
        const QStringList args = QCoreApplication::arguments();
        const qsizetype photoArg = args.indexOf(QStringLiteral("--photo"));
        if (photoArg > 0 && photoArg + 1 < args.size()) {
            const QString photo = args[photoArg + 1];
            QTimer::singleShot(0, window.get(), [&window, photo] { window->openPhoto(photo); });
        }
        app.exec();
    } catch (...) {
        // An error of the start-up itself: shown, then the program ends.
        forms::Application::showException(std::current_exception());
    }
    app::FrmMain = nullptr;
    return 0;
}
