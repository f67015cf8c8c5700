/*
 * Keeps a top-level window's frame on given outer bounds. fit() stores the bounds and an estimated
 * frame and calls apply(), which moves the window and sizes the client area by the real margins
 * or, while none are known, by the estimate. The event filter calls refit() on show, on timers
 * during the first seconds, and after each move, resize or activation, and refit() re-applies only
 * when the margins differ from those last used.
 */
#include "FrameFitter.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace forms {

namespace {
QMargins frameOf(QWidget *window)
{
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}
}  // namespace

FrameFitter::FrameFitter(QWidget *window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
}

void FrameFitter::fit(const QRect &outer, const QMargins &estimate)
{
    outer_ = outer;
    estimate_ = estimate;
    apply();
}

void FrameFitter::apply()
{
    // For example, outer 800x600 and margins 8,31,8,8 give a client area of 784x561; each side is
    // at least 1.
    applied_ = frameOf(window_);
    const QMargins m = applied_.isNull() ? estimate_ : applied_;
    const QRect outer = outer_;
    window_->move(outer.topLeft());
    window_->resize(std::max(1, outer.width() - m.left() - m.right()), std::max(1, outer.height() - m.top() - m.bottom()));
}

// Only in the normal state: a maximised or minimised window keeps what the system gives it.
void FrameFitter::refit()
{
    if (outer_.isNull() || !window_->isVisible() ||
        (window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // Re-applying only on changed margins stops apply()'s own move and resize events from looping
    // back here.
    if (frameOf(window_) != applied_)
        apply();
}

bool FrameFitter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
            refit();
            // The step is 25 ms below 500 ms and 250 ms from there on, so 31 timers run from 0 to
            // 3000 ms.
            for (int ms = 0; ms <= 3000; ms += ms < 500 ? 25 : 250)
                QTimer::singleShot(ms, this, [this] { refit(); });
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            // After the window's own handling of the event.
            QTimer::singleShot(0, this, [this] { refit(); });
            break;
        default:
            break;
        }
    }
    // The event is never consumed; the window handles it as usual.
    return QObject::eventFilter(watched, event);
}

}  // namespace forms
