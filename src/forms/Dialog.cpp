/*
 * Gives the program's dialogs their common behaviour: the font and title-bar buttons, a client
 * size fixed or only initial by border, an explicit tab order whose first widget takes the focus,
 * centring on first show, and keys where Escape rejects and Return or Enter presses only the
 * focused push button.
 */
#include "Dialog.h"

#include "Fonts.h"
#include "base/Constants.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace forms {

// Returns false and leaves the key alone for any other key, any modifier but the keypad's, or a
// focus that is not a visible, enabled push button.
bool pressFocusedButton(QWidget *window, QKeyEvent *event)
{
    const int key = event->key();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto *button = qobject_cast<QPushButton *>(window->focusWidget());
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

Dialog::Dialog(QWidget *owner) : QDialog(owner)
{
    setFont(songFont(base::kDefaultFontPixels));
    setSizeGripEnabled(false);
    setBorder(Border::Dialog);
}

void Dialog::setBorder(Border border)
{
    border_ = border;
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border == Border::Sizeable)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
}

void Dialog::setClientSize(int width, int height)
{
    // A Dialog border fixes the window at this size; any other only starts at it.
    if (border_ == Border::Dialog)
        setFixedSize(width, height);
    else
        resize(width, height);
}

void Dialog::setTabOrderList(std::initializer_list<QWidget *> order)
{
    setTabOrderList(QList<QWidget *>(order));
}

void Dialog::setTabOrderList(const QList<QWidget *> &order)
{
    QWidget *previous = nullptr;
    for (QWidget *w : order) {
        // Only the first widget ever passed is kept, across calls.
        if (!firstInTabOrder_)
            firstInTabOrder_ = w;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void Dialog::showEvent(QShowEvent *event)
{
    if (!placed_) {
        placed_ = true;
        // Opens centred on its owner's window, or on the screen without one.
        QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        // A hidden owner counts as none.
        if (owner && owner->isVisible()) {
            move(owner->frameGeometry().center() - rect().center());
        } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
            move(screen->availableGeometry().center() - rect().center());
        }
        if (firstInTabOrder_)
            firstInTabOrder_->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void Dialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // An ignored key goes on to the parent widget.
        if (!pressFocusedButton(this, event))
            event->ignore();
        return;
    }
    // Everything else as a plain widget would: no default-button magic of QDialog.
    QWidget::keyPressEvent(event);
}

}  // namespace forms
