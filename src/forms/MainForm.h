// The main form: a top-level window with a menu bar and a client area, which a derived
// window prepares before it first shows and when it closes, and whose outer bounds
// (frame included) can be read and set as the settings file stores them.
#pragma once

#include "FrameFitter.h"

#include <QMainWindow>

namespace forms {

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(QWidget *parent = nullptr);

    // The client area: the central widget, under the menu bar.
    QWidget *client() const { return client_; }
    void setClientSize(int width, int height);

    // Outer bounds in screen pixels, frame included. Setting them places the frame and sizes
    // the client so that the frame comes out at the given size (see FrameFitter).
    QRect outerBounds() const { return frameGeometry(); }
    void setOuterBounds(const QRect &bounds);

    enum class State { Normal = 0, Minimised = 1, Maximised = 2 };
    State state() const;
    void setState(State state);

protected:
    // Run before the window first becomes visible, and when it closes; an error that leaves
    // them is shown by the general error display.
    virtual void aboutToShowFirst() {}
    virtual void aboutToClose() {}

    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *client_;
    FrameFitter *fitter_;
    bool shown_ = false;
};

}  // namespace forms
