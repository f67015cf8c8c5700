/*
 * A top-level window whose central widget is the client area, with frame placement handed to the
 * FrameFitter made alongside it. The derived window's hooks run through runHandler:
 * aboutToShowFirst from setVisible, aboutToClose from closeEvent. shown_ makes the first hook run
 * once, before Qt shows the window.
 */
#include "MainForm.h"

#include "Controls.h"
#include "Dialog.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace forms {

MainForm::MainForm(QWidget *parent) : QMainWindow(parent), client_(new QWidget(this)), fitter_(new FrameFitter(this))
{
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
    // The flags omit the maximise button; only minimise and close are offered.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void MainForm::setClientSize(int width, int height)
{
    // Adds the menu bar's hinted height, e.g. client 400×300 with a 22-pixel menu bar resizes to
    // 400×322.
    const int menu = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    resize(width, height + menu);
}

void MainForm::setOuterBounds(const QRect &bounds)
{
    fitter_->fit(bounds);
}

MainForm::State MainForm::state() const
{
    const Qt::WindowStates s = windowState();
    // Minimised is tested first, so a minimised window that keeps its maximised flag still reports
    // Minimised.
    if (s & Qt::WindowMinimized)
        return State::Minimised;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return State::Maximised;
    return State::Normal;
}

void MainForm::setState(State state)
{
    switch (state) {
    case State::Normal:
        setWindowState(Qt::WindowNoState);
        break;
    case State::Minimised:
        setWindowState(Qt::WindowMinimized);
        break;
    case State::Maximised:
        setWindowState(Qt::WindowMaximized);
        break;
    }
}

void MainForm::setVisible(bool visible)
{
    if (visible && !shown_) {
        // Set before the hook runs, so a show from inside the hook does not run it again.
        shown_ = true;
        runHandler([this] { aboutToShowFirst(); });
    }
    QMainWindow::setVisible(visible);
}

void MainForm::closeEvent(QCloseEvent *event)
{
    runHandler([this] { aboutToClose(); });
    fitter_->release();
    // The close is always accepted; the hook cannot cancel it.
    event->accept();
}

void MainForm::keyPressEvent(QKeyEvent *event)
{
    // The base class sees the key only when pressFocusedButton reports it as not handled.
    if (!pressFocusedButton(this, event))
        QMainWindow::keyPressEvent(event);
}

}  // namespace forms
