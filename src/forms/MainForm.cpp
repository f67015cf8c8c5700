#include "MainForm.h"

#include "Controls.h"
#include "Form.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

namespace forms {

MainForm::MainForm(QWidget *parent) : QMainWindow(parent), client_(new QWidget(this))
{
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void MainForm::setClientSize(int width, int height)
{
    const int menu = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    resize(width, height + menu);
}

void MainForm::setOuterBounds(const QRect &bounds)
{
    pendingOuter_ = bounds;
    move(bounds.topLeft());
    applyOuterSize();
}

void MainForm::applyOuterSize()
{
    QMargins m;
    if (QWindow *w = windowHandle())
        m = w->frameMargins();
    appliedMargins_ = m;
    resize(std::max(1, pendingOuter_.width() - m.left() - m.right()),
           std::max(1, pendingOuter_.height() - m.top() - m.bottom()));
}

MainForm::State MainForm::state() const
{
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized)
        return State::Minimised;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return State::Maximised;
    return State::Normal;
}

void MainForm::setState(State state)
{
    switch (state) {
    case State::Normal: setWindowState(Qt::WindowNoState); break;
    case State::Minimised: setWindowState(Qt::WindowMinimized); break;
    case State::Maximised: setWindowState(Qt::WindowMaximized); break;
    }
}

void MainForm::setVisible(bool visible)
{
    if (visible && !shown_) {
        shown_ = true;
        runHandler(onShow);
    }
    QMainWindow::setVisible(visible);
}

bool MainForm::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool result = QMainWindow::event(event);
    // Once framed, the frame margins are known: size the client so that the frame has the
    // outer size asked for. Only in the normal state, and only until the margins are known.
    if (!pendingOuter_.isNull() &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate)) {
        QWindow *w = windowHandle();
        if (w && w->frameMargins() != appliedMargins_ && state() == State::Normal) {
            move(pendingOuter_.topLeft());
            applyOuterSize();
        }
    }
    return result;
}

void MainForm::closeEvent(QCloseEvent *event)
{
    runHandler(onClose);
    pendingOuter_ = QRect();
    event->accept();
}

void MainForm::keyPressEvent(QKeyEvent *event)
{
    if (!pressFocusedButton(this, event))
        QMainWindow::keyPressEvent(event);
}

}  // namespace forms
