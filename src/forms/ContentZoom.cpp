/*
 * Scales a window's content between fixed zoom steps. It records each tracked widget's design
 * geometry and font once, then rescales from those records on every change, so rounding never
 * builds up. The constructor records the content, its direct children and the children of plain
 * group boxes, then installs window shortcuts and wheel filters. setFactor finds the view-centre
 * point in design pixels, calls apply, and scrolls so that point is centred again. scrollClient
 * moves a window's controls into a scroll area before building the zoom.
 */
#include "ContentZoom.h"

#include "Controls.h"

#include <QApplication>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// This tolerance lets a step that equals the current factor up to rounding count as reached.
constexpr qreal kEpsilon = 0.001;

QFont scaled(QFont font, qreal factor)
{
    // Pixel sizes are rounded and kept at 1 or more, point sizes scale exactly, and a font with
    // neither size comes back unchanged.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor))));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

QRect scaled(const QRect &r, qreal factor)
{
    // The edges are scaled, not the width and height, so controls that touch at design size still
    // touch; left 3, width 5 at 1.5 gives left 5 and right 12 (width 7), not a rounded 7.5.
    const int left = int(std::lround(r.left() * factor)), top = int(std::lround(r.top() * factor));
    const int right = int(std::lround((r.left() + r.width()) * factor));
    const int bottom = int(std::lround((r.top() + r.height()) * factor));
    return {left, top, right - left, bottom - top};
}

}  // namespace

const QList<qreal> &ContentZoom::steps()
{
    static const QList<qreal> all = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
    return all;
}

ContentZoom::ContentZoom(QScrollArea *area, QWidget *content) : QObject(content), area_(area), content_(content)
{
    setObjectName(QStringLiteral("ContentZoom"));
    // Without a scroll area the content and its direct children record no geometry, so only their
    // fonts scale; children of a plain group box always keep their geometry.
    record(content, area != nullptr);
    for (QWidget *child : content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        record(child, area != nullptr);
        // A plain group box holds controls placed by hand; other controls place their own.
        if (child->metaObject() == &QGroupBox::staticMetaObject)
            for (QWidget *inner : child->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                record(inner, true);
    }

    QWidget *window = content->window();
    // Each shortcut belongs to the window with window context, so it works whichever widget in the
    // window has focus.
    auto shortcut = [this, window](const QKeySequence &keys, void (ContentZoom::*step)()) {
        auto *s = new QShortcut(keys, window);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, step);
    };
    shortcut(QKeySequence::ZoomIn, &ContentZoom::zoomIn);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &ContentZoom::zoomIn);  // + without Shift
    shortcut(QKeySequence::ZoomOut, &ContentZoom::zoomOut);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &ContentZoom::reset);

    // Ctrl+wheel zooms wherever the pointer is over the content, before a text box would
    // zoom its own text or the view would scroll.
    content->installEventFilter(this);
    // Every descendant gets the filter, not just the recorded ones, so Ctrl+wheel anywhere in the
    // content zooms.
    for (QWidget *w : content->findChildren<QWidget *>())
        w->installEventFilter(this);
    if (area)
        area->viewport()->installEventFilter(this);
}

void ContentZoom::record(QWidget *widget, bool geometry)
{
    Design d;
    d.widget = widget;
    // A null rect marks a widget whose geometry apply leaves alone.
    d.geometry = geometry ? widget->geometry() : QRect();
    d.font = widget->font();
    // Only fonts set on the widget itself, or the content's font, are scaled; the other widgets
    // inherit an already scaled font, so no font is scaled twice.
    d.ownFont = widget == content_ || widget->testAttribute(Qt::WA_SetFont);
    designs_.append(d);
}

void ContentZoom::setFactor(qreal factor)
{
    // The factor is clamped to 1.0 to 3.0; a change below kEpsilon, or a destroyed content,
    // returns without emitting zoomed.
    factor = std::clamp(factor, steps().first(), steps().last());
    if (std::abs(factor - factor_) < kEpsilon || !content_)
        return;
    // The point at the centre of the view, in design pixels.
    QPointF centre;
    if (area_) {
        const QSize view = area_->viewport()->size();
        // The scroll offset plus half the view, divided by the old factor: offset 200, a view 400
        // wide and factor 2 give design x 200.
        centre = (QPointF(area_->horizontalScrollBar()->value(), area_->verticalScrollBar()->value()) +
                  QPointF(view.width(), view.height()) / 2) /
                 factor_;
    }
    factor_ = factor;
    apply();
    if (area_) {
        const QSize view = area_->viewport()->size();
        // The same design point is centred again: design x 200 at 1.5 with a view 400 wide gives a
        // scroll value of 100, and the scroll bar clamps values outside its range.
        area_->horizontalScrollBar()->setValue(int(std::lround(centre.x() * factor_ - view.width() / 2.0)));
        area_->verticalScrollBar()->setValue(int(std::lround(centre.y() * factor_ - view.height() / 2.0)));
    }
    emit zoomed(factor_);
}

void ContentZoom::zoomIn()
{
    // Takes the first step above the current factor, so 1.3 goes to 1.5; at 3.0 nothing happens.
    for (qreal step : steps())
        if (step > factor_ + kEpsilon) {
            setFactor(step);
            return;
        }
}

void ContentZoom::zoomOut()
{
    // Searches down from the top for the first step below the current factor, so 1.3 goes to 1.25;
    // at 1.0 nothing happens.
    for (auto it = steps().rbegin(); it != steps().rend(); ++it)
        if (*it < factor_ - kEpsilon) {
            setFactor(*it);
            return;
        }
}

void ContentZoom::apply()
{
    // Each widget is set from its recorded design, not from its current state, and widgets
    // destroyed since then are skipped.
    for (const Design &d : std::as_const(designs_)) {
        QWidget *w = d.widget;
        if (!w)
            continue;
        if (d.ownFont)
            w->setFont(scaled(d.font, factor_));
        // A picture knows its zoom before its box is resized, for what it draws over itself.
        if (auto *box = qobject_cast<PictureBox *>(w))
            box->setZoom(factor_);
        if (!d.geometry.isNull()) {
            if (w == content_)
                w->setFixedSize(scaled(d.geometry, factor_).size());
            else
                w->setGeometry(scaled(d.geometry, factor_));
        }
    }
    if (area_)
        area_->widget()->updateGeometry();
}

bool ContentZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Wheel angles add up, so small high-resolution deltas zoom one step per 120 units;
            // four deltas of 30 zoom in once.
            wheelAngle_ += wheel->angleDelta().y();
            while (wheelAngle_ >= 120) {
                wheelAngle_ -= 120;
                zoomIn();
            }
            while (wheelAngle_ <= -120) {
                wheelAngle_ += 120;
                zoomOut();
            }
            // The event is consumed even when no full 120 was reached, so Ctrl+wheel never scrolls
            // a view or zooms a text box's own text.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

ContentZoom *ContentZoom::scrollClient(QWidget *window, const QSize &clientSize)
{
    auto *area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("ScrollBox"));
    area->setFrameShape(QFrame::NoFrame);
    // The content keeps its own fixed size rather than stretching to the view, so scroll bars
    // appear when it is zoomed.
    area->setWidgetResizable(false);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The controls keep the keyboard as before; the view follows the focused one.
    area->setFocusPolicy(Qt::NoFocus);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("Client"));
    content->setFixedSize(clientSize);
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // The scroll area itself and any child windows stay on the window.
        if (child == area || child->isWindow())
            continue;
        // Reparenting hides a widget, so its earlier visibility is put back.
        const bool hidden = child->isHidden();
        child->setParent(content);
        child->setHidden(hidden);
    }
    area->setWidget(content);
    // When focus moves to a control inside the content, the view scrolls to show it, with no
    // margin.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget *, QWidget *now) {
        if (now && area->widget() && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now, 0, 0);
    });
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    // The zoom is parented to the content, so it is deleted along with it.
    return new ContentZoom(area, content);
}

}  // namespace forms
