// A form: a top-level window with a modal result, as the program's windows expect.
//
// - showModal() runs the window modally and returns its modal result.
// - A button with a modal result first sets the form's, then runs its click handler; when
//   the handler returns and the result is not none, the modal loop ends. A handler may set
//   the result back to none to keep the form open.
// - The close box is Cancel; Esc presses the form's cancel button (if it has one).
// - Enter presses the focused button and no other.
#pragma once

#include <QDialog>
#include <QList>

#include <initializer_list>

class QKeyEvent;

namespace forms {

enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

// Enter or Return presses the focused push button of `window`, and no other; returns true
// when it did. Qt would otherwise press an "auto-default" button from anywhere.
bool pressFocusedButton(QWidget *window, QKeyEvent *event);

class Form : public QDialog {
    Q_OBJECT
public:
    enum class Border {
        Dialog,     // fixed size, close box only
        Sizeable,   // resizable frame with close and minimise boxes
    };

    explicit Form(QWidget *owner = nullptr);

    int showModal();
    int modalResult() const { return modalResult_; }
    void setModalResult(int result) { modalResult_ = result; }

    void setCaption(const QString &caption) { setWindowTitle(caption); }
    void setBorder(Border border);
    // Sets the client area; with the dialog border the size is then fixed.
    void setClientSize(int width, int height);
    // The order in which Tab walks the controls; the first one takes the focus at opening.
    void setTabOrderList(std::initializer_list<QWidget *> order);
    void setTabOrderList(const QList<QWidget *> &order);
    // Esc closes the form (as Cancel) even without a cancel button; for reference windows.
    void setCloseOnEscape(bool on) { closeOnEscape_ = on; }

    // Ends the modal loop with the current modal result if it is not none. Buttons call
    // this after their click handler has run.
    void closeIfResultSet();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    int modalResult_ = mrNone;
    Border border_ = Border::Dialog;
    QWidget *firstInTabOrder_ = nullptr;
    bool closeOnEscape_ = false;
    bool placed_ = false;
};

}  // namespace forms
