// The base of the program's windows: a QDialog with the keyboard and placement that the
// windows expect and Qt's dialogs do not give.
//
// - exec() runs the window modally; accept() and reject() end it. A handler that keeps
//   the window open simply does not call accept().
// - Esc and the close box are Cancel (reject()).
// - Enter presses the focused button and no other (Qt would press an "auto-default" button
//   from anywhere).
// - The window opens centred on its owner, or on the screen without one.
#pragma once

#include <QDialog>
#include <QList>

#include <initializer_list>

class QKeyEvent;
class QPushButton;

namespace forms {

// Enter or Return presses the focused push button of `window`, and no other; returns true
// when it did.
bool pressFocusedButton(QWidget *window, QKeyEvent *event);

class Dialog : public QDialog {
    Q_OBJECT
public:
    enum class Border {
        Dialog,    // fixed size, close box only
        Sizeable,  // resizable frame with close and minimise boxes
    };

    explicit Dialog(QWidget *owner = nullptr);

    void setBorder(Border border);
    // Sets the client area; with the dialog border the size is then fixed.
    void setClientSize(int width, int height);
    // The order in which Tab walks the controls; the first one takes the focus at opening.
    void setTabOrderList(std::initializer_list<QWidget *> order);
    void setTabOrderList(const QList<QWidget *> &order);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Border border_ = Border::Dialog;
    QWidget *firstInTabOrder_ = nullptr;
    bool placed_ = false;
};

}  // namespace forms
