// The program's start as bench_startup measures it: the same steps as main() (application
// object, title, main window, shown), ending at the main window's first paint.
#include "base/Constants.h"
#include "app/MainWindow.h"
#include "forms/Application.h"

#include <QEvent>

namespace {
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
        return false;
    }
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
