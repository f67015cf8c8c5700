/*
 * Turns a Label into a link that works by mouse and keyboard: the constructor sets an underlined
 * face, the link colour role, a pointing-hand cursor and Tab focus. The mouse and key handlers
 * both go through click(), which emits clicked(). paintEvent draws the plain label first, then
 * adds a dotted frame only while the label has the focus.
 */
#include "LinkLabel.h"

#include "Accessible.h"
#include "Fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace forms {

LinkLabel::LinkLabel(QWidget *parent, const QString &caption, int pixelSize) : Label(parent, caption)
{
    installAccessibleFactory();
    QFont f = songFont(pixelSize);
    f.setUnderline(true);
    setFont(f);
    setColorRole(QPalette::Link);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);  // by the keyboard; a click opens without taking the focus
}

void LinkLabel::click()
{
    emit clicked();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left-button release inside the label counts, so pressing and then dragging off before
    // releasing does not click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
    Label::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Return, Enter or Space with no modifier other than the keypad flag, so keypad Enter counts
    // but Shift+Space goes on to Label.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        // A held key repeats, but it clicks only once per press; the repeats are still swallowed.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    Label::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    Label::paintEvent(event);
    if (!hasFocus())
        return;
    // A dotted frame in the link's colour around its text.
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // Shrunk by one pixel so the one-pixel pen's right and bottom edges fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace forms
