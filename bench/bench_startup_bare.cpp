// The yardstick of bench_startup: a bare Qt Widgets program that shows one empty window and
// ends at its first paint.
#include <QApplication>
#include <QWidget>

namespace {
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override { QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection); }
};
}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Window w;
    w.resize(743, 521);
    w.show();
    return app.exec();
}
