// Holds a top-level window to outer bounds, frame included. Qt places a window's frame
// with move() but sizes its client area with resize(), and the frame margins are known
// only once the window manager has framed the window, which no event of its own announces.
// The fitter sizes the window at once with the margins known then, and again whenever the
// margins turn out different: at the events that framing brings (a move, a resize, the
// activation) and a few times during the first seconds after showing.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace forms {

class FrameFitter : public QObject {
    Q_OBJECT
public:
    explicit FrameFitter(QWidget *window);

    // Places the window so that its frame covers `outer`. Until the window is framed, the
    // frame is taken to be `estimate`.
    void fit(const QRect &outer, const QMargins &estimate = QMargins());
    // Lets the window go: nothing is re-applied any more.
    void release() { outer_ = QRect(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();
    void refit();

    QWidget *window_;
    QRect outer_;
    QMargins estimate_;
    QMargins applied_;  // the frame margins the client size was computed with
};

}  // namespace forms
