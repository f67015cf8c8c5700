/*
 * Gives the form layer's check list, link label and picture box their screen-reader interfaces.
 * installAccessibleFactory registers a factory with Qt once; Qt then asks it for an interface by
 * class name. The check list's interface makes one item interface per line on first request,
 * registers it with QAccessible and keeps its id until the list's interface is destroyed. Press
 * actions on labels and pictures are queued through clickLater rather than run during the
 * accessibility call.
 */
#include "Accessible.h"

#include "CheckList.h"
#include "Controls.h"
#include "LinkLabel.h"
#include "text/Script.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace forms {

namespace {

// Runs a widget's click once the accessibility call has returned: the click may open a
// modal window, and the screen reader's request must not wait for it to close.
template <typename W>
void clickLater(W *widget)
{
    // The queued call runs on a later pass of the event loop; the QPointer skips the click when
    // the widget was deleted in between.
    QMetaObject::invokeMethod(
        widget,
        [w = QPointer<W>(widget)] {
            if (w)
                w->click();
        },
        Qt::QueuedConnection);
}

}  // namespace

// ---- CheckList ----------------------------------------------------------------------

// One line of a check list: a check box with the line's text, ticked or not, selected and
// focused when highlighted; "Toggle" ticks or unticks it as the space bar does, "SetFocus"
// highlights it as a click on its text does. A check box rather than a list item, so that a
// screen reader says "not checked" too: Qt 6.4 does not pass the checkable state of a list
// item on to AT-SPI.
class CheckListItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The line is fixed for the item's life; if the list shrinks below it, isValid turns false.
    CheckListItemAccessible(CheckList *list, int line) : list_(list), line_(line) {}

    // The QPointer is null once the list is deleted, which makes every call below treat the item
    // as invalid.
    bool isValid() const override { return list_ && line_ < list_->count(); }
    // A line has no QObject of its own.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(list_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    // Only the Name is given: the line's text passed through text::toDisplay.
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return text::toDisplay(list_->lines().at(line_));
    }
    void setText(QAccessible::Text, const QString &) override {}

    // The line's rectangle in the list, moved to screen coordinates.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect line = list_->lineRect(line_);
        return {list_->mapToGlobal(line.topLeft()), line.size()};
    }

    QAccessible::Role role() const override { return QAccessible::CheckBox; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        s.checkable = true;
        s.checked = list_->isChecked(line_);
        s.selected = list_->currentIndex() == line_;
        // Focused only when this line is current and the list itself has focus.
        s.focused = s.selected && list_->hasFocus();
        s.disabled = !list_->isEnabled();
        s.invisible = !list_->isVisible();
        return s;
    }

    // Only the action interface is offered.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction(), setFocusAction()}; }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        // Only Toggle has a key binding.
        return action == toggleAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }
    void doAction(const QString &action) override
    {
        // Actions do nothing on a stale item or a disabled list.
        if (!isValid() || !list_->isEnabled())
            return;
        if (action == toggleAction()) {
            list_->setChecked(line_, !list_->isChecked(line_));
        } else if (action == setFocusAction()) {
            list_->setFocus(Qt::OtherFocusReason);
            list_->highlightByUser(line_);
        }
    }

private:
    QPointer<CheckList> list_;
    int line_;
};

namespace {

// The check list: a list whose children are its lines. The items are made on first request
// and kept, so that a screen reader finds the same item again under the same id.
class CheckListAccessible : public QAccessibleWidget {
public:
    explicit CheckListAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::List) {}
    // Deletes the registered item interfaces; ids of 0 are slots never asked for.
    ~CheckListAccessible() override
    {
        for (QAccessible::Id id : ids_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    CheckList *list() const { return static_cast<CheckList *>(widget()); }

    int childCount() const override { return list()->count(); }

    // Grows the id cache on demand, e.g. a first request for child 5 makes six slots, five of them
    // 0, and registers an item only in slot 5.
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= list()->count())
            return nullptr;
        if (size_t(index) >= ids_.size())
            ids_.resize(size_t(index) + 1, 0);
        QAccessible::Id &id = ids_[size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new CheckListItemAccessible(list(), index));
        return QAccessible::accessibleInterface(id);
    }

    // Searches only the items already made; a line never asked for gives -1.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        for (size_t i = 0; i < ids_.size(); ++i)
            if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == child)
                return int(i);
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = list()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < list()->count(); ++i)
            if (list()->lineRect(i).contains(at) && list()->contentsRect().contains(at))
                return child(i);
        return nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        // With the list focused, its current line is the focus child; otherwise QAccessibleWidget
        // decides.
        if (list()->hasFocus() && list()->currentIndex() >= 0)
            return child(list()->currentIndex());
        return QAccessibleWidget::focusChild();
    }

private:
    // Mutable because child(), a const method, fills the cache.
    mutable std::vector<QAccessible::Id> ids_;
};

// ---- LinkLabel ----------------------------------------------------------------------

class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Link) {}

    LinkLabel *label() const { return static_cast<LinkLabel *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // Without an accessible name, the label's own text is read as its name.
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    // Press comes first, ahead of the base widget's actions.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Return"), QStringLiteral("Space")}
                                       : QAccessibleWidget::keyBindingsForAction(action);
    }
    // Press is handled here even when the label is disabled, and then does nothing; other actions
    // go to the base widget.
    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            if (label()->isEnabled())
                clickLater(label());
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// ---- PictureBox ---------------------------------------------------------------------

// A picture: a graphic named after what it shows; one that opens something when clicked is
// a button with a press action.
class PictureBoxAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureBoxAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Graphic) {}

    PictureBox *box() const { return static_cast<PictureBox *>(widget()); }

    // A clickable picture is reported as a button, any other as a graphic.
    QAccessible::Role role() const override { return box()->isClickable() ? QAccessible::Button : QAccessible::Graphic; }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The image description is the widget's accessible name.
    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return box()->size(); }
    QPoint imagePosition() const override { return box()->mapToGlobal(QPoint(0, 0)); }

    // Press is offered only while the picture is clickable.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (box()->isClickable())
            names.prepend(pressAction());
        return names;
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Return"), QStringLiteral("Space")}
                                       : QAccessibleWidget::keyBindingsForAction(action);
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            if (box()->isClickable() && box()->isEnabled())
                clickLater(box());
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// Keys are class names with their namespace; non-widgets and other classes get nullptr, leaving
// them to Qt's own interfaces.
QAccessibleInterface *factory(const QString &key, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (key == QLatin1String("forms::CheckList"))
        return new CheckListAccessible(w);
    if (key == QLatin1String("forms::LinkLabel"))
        return new LinkLabelAccessible(w);
    if (key == QLatin1String("forms::PictureBox"))
        return new PictureBoxAccessible(w);
    return nullptr;
}

}  // namespace

void installAccessibleFactory()
{
    // A function-local static is initialised once, so later calls install nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

}  // namespace forms
