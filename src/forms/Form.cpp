/*
 * Gives a QDialog a modal result of its own: showModal() clears it, runs exec() and falls back to
 * mrCancel, while reject() and the close box end the loop with whatever result is set, or Cancel.
 * Buttons set the result and then call closeIfResultSet(). Key handling bypasses QDialog's default
 * buttons: Esc goes to a visible, enabled cancel BitBtn or, when allowed, closes the form, and
 * Enter presses only the focused button. At its first show the form centres itself on the primary
 * screen and focuses the first widget of its tab list.
 */
#include "base/Constants.h"
#include "Form.h"

#include "Controls.h"
#include "Fonts.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace forms {

bool pressFocusedButton(QWidget *window, QKeyEvent *event)
{
    const int key = event->key();
    // Only the keypad flag is masked out, so keypad Enter counts; Shift or Ctrl with Enter is left
    // to the caller.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto *button = qobject_cast<QPushButton *>(window->focusWidget());
    // A hidden or disabled focused button is not clicked, and false tells the caller to pass the
    // key on.
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

Form::Form(QWidget *owner) : QDialog(owner)
{
    setFont(songFont(base::kDefaultFontPixels));
    setSizeGripEnabled(false);
    setBorder(Border::Dialog);
}

void Form::setBorder(Border border)
{
    border_ = border;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border == Border::Sizeable)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
}

void Form::setClientSize(int width, int height)
{
    // The dialog border sets minimum and maximum to this size; the sizeable border only resizes.
    if (border_ == Border::Dialog)
        setFixedSize(width, height);
    else
        resize(width, height);
}

void Form::setTabOrderList(std::initializer_list<QWidget *> order)
{
    setTabOrderList(QList<QWidget *>(order));
}

void Form::setTabOrderList(const QList<QWidget *> &order)
{
    QWidget *previous = nullptr;
    for (QWidget *w : order) {
        // Only the first widget of the first non-empty list is kept, so a later call reorders Tab
        // but not the opening focus.
        if (!firstInTabOrder_)
            firstInTabOrder_ = w;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

int Form::showModal()
{
    // The result comes from modalResult_, not from exec()'s return, so accept() without a result
    // set still yields mrCancel.
    modalResult_ = mrNone;
    exec();
    if (modalResult_ == mrNone)
        modalResult_ = mrCancel;
    return modalResult_;
}

void Form::closeIfResultSet()
{
    // A form that is not visible is not ended, and its result stays for the next run.
    if (modalResult_ != mrNone && isVisible())
        done(modalResult_);
}

void Form::showEvent(QShowEvent *event)
{
    if (!placed_) {
        // The flag makes the placement and focus happen once; later shows keep where the user
        // moved the form.
        placed_ = true;
        // Opens centred on the screen.
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // For example, an available area of 1920x1040 centred at (960,520) and a 400x300
            // client rect centred at (199,149) give (761,371).
            move(area.center() - rect().center());
        }
        if (firstInTabOrder_)
            firstInTabOrder_->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        for (BitBtn *b : findChildren<BitBtn *>())
            if (b->isCancel() && b->isVisible() && b->isEnabled()) {
                b->click();
                return;
            }
        if (closeOnEscape_) {
            close();
            return;
        }
        // Ignoring the key passes Esc to the parent; nothing here closes the form.
        event->ignore();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!pressFocusedButton(this, event))
            event->ignore();
        return;
    }
    // Everything else as a plain widget would: no default-button magic of QDialog.
    QWidget::keyPressEvent(event);
}

void Form::reject()
{
    // QDialog calls this for Esc and the close box; both mean Cancel.
    if (modalResult_ == mrNone)
        modalResult_ = mrCancel;
    // A result set earlier, say mrOk, is kept rather than overwritten with Cancel.
    done(modalResult_);
}

void Form::closeEvent(QCloseEvent *event)
{
    // Only a visible form is ended; closing a hidden one just accepts the event.
    if (isVisible()) {
        if (modalResult_ == mrNone)
            modalResult_ = mrCancel;
        done(modalResult_);
    }
    event->accept();
}

}  // namespace forms
