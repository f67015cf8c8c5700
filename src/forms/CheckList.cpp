/*
 * Draws and drives a list of fixed-height text lines, each with a tick box, and at most one
 * highlighted line. It keeps the texts, a parallel vector of ticks and the highlight index. The
 * mouse and key handlers go through setChecked and highlightByUser, so only user input emits
 * highlighted, while any real tick change emits toggled. lineRect and boxRect supply the geometry
 * that both painting and hit-testing use, so changing one changes both. Each change repaints and,
 * when a screen reader is active, sends an accessibility event that names the line as the child.
 */
#include "CheckList.h"

#include "text/Script.h"

#include "Accessible.h"
#include "Controls.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace forms {

namespace {
constexpr int kBoxLeft = 2;  // box's left edge within a line
constexpr int kTextGap = 4;  // between the box and the text

// Tells a screen reader about something that happened to one line of the list.
void announce(CheckList *list, int line, QAccessible::Event type)
{
    // Out-of-range lines, including -1 for no highlight, are dropped, so callers can pass an old
    // or new index without checking it first.
    if (!QAccessible::isActive() || line < 0 || line >= list->count())
        return;
    QAccessibleEvent event(list, type);
    event.setChild(line);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

CheckList::CheckList(QWidget *parent) : QFrame(parent)
{
    installAccessibleFactory();
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void CheckList::setLines(const QStringList &lines)
{
    lines_ = lines;
    // All ticks are reset and the highlight is cleared, because old indexes would now point at
    // other texts; no toggled or accessibility event is sent for this.
    checked_.assign(size_t(lines.size()), false);
    index_ = -1;
    update();
}

bool CheckList::isChecked(int line) const
{
    // An out-of-range line reads as unticked instead of indexing past the vector.
    return line >= 0 && line < count() && checked_[size_t(line)];
}

void CheckList::setChecked(int line, bool on)
{
    // Setting a tick to the value it already has does nothing, so toggled fires only on a real
    // change.
    if (line < 0 || line >= count() || checked_[size_t(line)] == on)
        return;
    checked_[size_t(line)] = on;
    update();
    emit toggled(line, on);
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        // Only the checked flag is marked in the state-change event, and setChild limits it to the
        // one line.
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        event.setChild(line);
        QAccessible::updateAccessibility(&event);
    }
}

void CheckList::setCurrentIndex(int line)
{
    const int old = index_;
    // Any out-of-range value clears the highlight; with 3 lines, 5 gives -1.
    index_ = line >= 0 && line < count() ? line : -1;
    update();
    // The list repaints even when the index is unchanged, but it sends no events then.
    if (index_ == old)
        return;
    // The old line is deselected before the new one is selected; announce ignores -1 on either
    // side.
    announce(this, old, QAccessible::SelectionRemove);
    announce(this, index_, QAccessible::SelectionAdd);
    if (hasFocus())
        announce(this, index_, QAccessible::Focus);
}

void CheckList::setLineHeight(int height)
{
    // The height is kept at 1 or more because lineAt divides by it.
    lineHeight_ = std::max(1, height);
    update();
}

QRect CheckList::lineRect(int line) const
{
    const QRect area = contentsRect();
    return {area.left(), area.top() + line * lineHeight_, area.width(), lineHeight_};
}

QRect CheckList::boxRect(int line) const
{
    const QRect r = lineRect(line);
    // The box side is at most 10, and 2 less than the line height on short lines, centred
    // vertically; with height 12 the side is 10, placed 1 pixel down.
    const int side = std::min(10, lineHeight_ - 2);
    return {r.left() + kBoxLeft, r.top() + (lineHeight_ - side) / 2, side, side};
}

int CheckList::lineAt(const QPoint &pos) const
{
    const QRect area = contentsRect();
    if (!area.contains(pos))
        return -1;
    const int line = (pos.y() - area.top()) / lineHeight_;
    return line < count() ? line : -1;
}

void CheckList::highlightByUser(int line)
{
    // A -1 line (a click below the list) leaves the highlight as it is, but highlighted still
    // fires.
    if (line >= 0)
        setCurrentIndex(line);
    emit highlighted(line);
}

void CheckList::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    // Focus is taken for any left click, even one on the frame outside the lines.
    setFocus(Qt::MouseFocusReason);
    const QPoint pos = event->position().toPoint();
    if (!contentsRect().contains(pos))
        return;
    // A click below the last line highlights nothing new but is still a click.
    const int line = lineAt(pos);
    // The tick area runs from the line's left edge to the text gap, so a click left of the box
    // also toggles; with the box's right edge at x 12, any x below 16 counts.
    if (line >= 0 && pos.x() < boxRect(line).right() + kTextGap)
        setChecked(line, !isChecked(line));
    highlightByUser(line);
}

void CheckList::keyPressEvent(QKeyEvent *event)
{
    // Any modifier other than the keypad flag hands the key to the base class, so Ctrl or Shift
    // combinations do not move the highlight.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QFrame::keyPressEvent(event);
        return;
    }
    const int last = count() - 1;
    int target = -2;  // -2: not a key that moves the highlight
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        target = index_ < 0 ? 0 : std::max(0, index_ - 1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        target = index_ < 0 ? 0 : std::min(last, index_ + 1);
        break;
    case Qt::Key_Home:
    case Qt::Key_PageUp:
        target = 0;
        break;
    case Qt::Key_End:
    case Qt::Key_PageDown:
        target = last;
        break;
    case Qt::Key_Space:
        // Ticks the highlighted line; the highlight stays, so no click.
        if (index_ >= 0)
            setChecked(index_, !isChecked(index_));
        return;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    if (last >= 0 && target != index_)
        highlightByUser(target);
}

void CheckList::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    // Repaints so the focus frame around the highlighted text appears.
    update();
    // The screen reader hears the list take the focus after this handler; the highlighted
    // line is announced after that, so that the reader lands on it.
    if (QAccessible::isActive() && index_ >= 0)
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Focus may have left before the queued call runs, so it is checked again here.
                if (hasFocus())
                    announce(this, index_, QAccessible::Focus);
            },
            Qt::QueuedConnection);
}

void CheckList::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    // Repaints so the focus frame disappears.
    update();
}

void CheckList::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    // Clipping keeps lines that run past the contents from drawing over the frame.
    p.setClipRect(contentsRect());
    const QPalette &pal = palette();
    for (int i = 0; i < count(); ++i) {
        const QRect line = lineRect(i);
        const QRect box = boxRect(i);

        QStyleOptionButton check;
        check.initFrom(this);
        check.rect = box;
        // The widget's focus state is removed so that no box draws a focus mark; focus is shown
        // around the text instead.
        check.state = (check.state & ~QStyle::State_HasFocus) | (isChecked(i) ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, &p, this);

        // The text area starts 4 pixels right of the box and runs to the line's right edge; only
        // this area gets the highlight fill.
        const QRect text(box.right() + kTextGap, line.top(), line.right() - box.right() - kTextGap, line.height());
        const bool highlighted = i == index_;
        if (highlighted)
            p.fillRect(text, pal.brush(QPalette::Highlight));
        p.setPen(pal.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
        // The text is inset by one pixel and passed through text::toDisplay rather than drawn raw.
        p.drawText(text.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text::toDisplay(lines_[i]));
        if (highlighted && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = text;
            focus.backgroundColor = pal.color(QPalette::Highlight);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
}

}  // namespace forms
