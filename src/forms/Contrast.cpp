#include "forms/Contrast.h"

#include <QApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace forms {

namespace {

// The sRGB curve: ((channel + 0.055) / 1.055) to the power 2.4 above its linear foot. The
// power is taken without std::pow, whose code and tables (some 200 KiB of the process) the
// first paint would read in for this alone: b^2.4 = b^2 * y with y = b^0.4, the root of
// y^5 = b^2, found by Newton's method from 1 (above it) to within a few units in the last place.
qreal linear(qreal channel)
{
    if (channel <= 0.04045)
        return channel / 12.92;
    const qreal base = (channel + 0.055) / 1.055;
    const qreal square = base * base;
    qreal y = 1;
    for (int i = 0; i < 100; ++i) {
        const qreal next = (4 * y + square / ((y * y) * (y * y))) / 5;
        if (next >= y)
            break;
        y = next;
    }
    return square * y;
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Keeps a widget's wanted text colour and applies it again when the palette changes.
class TextColour : public QObject {
public:
    TextColour(QWidget *widget, const QColor &wanted) : QObject(widget), widget_(widget), wanted_(wanted)
    {
        setObjectName(QStringLiteral("forms_TextColour"));
        widget->installEventFilter(this);
        apply();
    }
    // A role of QPalette::NoRole means `wanted` itself.
    void setWanted(const QColor &wanted, QPalette::ColorRole role, const QColor &backdrop)
    {
        wanted_ = wanted;
        role_ = role;
        backdrop_ = backdrop;
        widget_->setProperty("backdrop", backdrop.isValid() ? QVariant(backdrop) : QVariant());
        apply();
    }

protected:
    // A palette change reaches the widget after Qt has resolved its new palette; the change
    // this makes itself is not taken up again.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!applying_ && (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange))
            apply();
        return false;
    }

private:
    void apply()
    {
        applying_ = true;
        // The backgrounds are the widget's (inherited or its own); the palette's own text
        // colours, towards which an unreadable colour moves, are those of its parent.
        const QPalette around = widget_->parentWidget() ? widget_->parentWidget()->palette() : QApplication::palette(widget_);
        QPalette pal = widget_->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QColor windowText = around.color(group, QPalette::WindowText), text = around.color(group, QPalette::Text);
            const QColor wanted = role_ == QPalette::NoRole ? wanted_ : around.color(group, role_);
            if (wanted.isValid() && group != QPalette::Disabled && backdrop_.isValid()) {
                // On a backdrop of its own, moved towards black or white, whichever reads on it.
                windowText = readableColor(wanted, backdrop_, QColor());
            } else if (wanted.isValid() && group != QPalette::Disabled) {
                windowText = readableColor(wanted, pal.color(group, QPalette::Window), windowText);
                text = readableColor(wanted, pal.color(group, QPalette::Base), text);
            }
            pal.setColor(group, QPalette::WindowText, windowText);
            pal.setColor(group, QPalette::Text, text);
        }
        widget_->setPalette(pal);
        applying_ = false;
    }

    QWidget *widget_;
    QColor wanted_;
    QPalette::ColorRole role_ = QPalette::NoRole;
    QColor backdrop_;
    bool applying_ = false;
};

}  // namespace

qreal relativeLuminance(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

qreal contrastRatio(const QColor &a, const QColor &b)
{
    const qreal la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableColor(const QColor &wanted, const QColor &background, const QColor &towards, qreal ratio)
{
    if (contrastRatio(wanted, background) >= ratio)
        return wanted;
    QColor target = towards;
    if (!target.isValid() || contrastRatio(target, background) < ratio)
        target =
            contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background) ? QColor(Qt::black) : QColor(Qt::white);
    // The smallest step towards the target that reaches the ratio (bisection on the mix).
    qreal low = 0, high = 1;
    for (int i = 0; i < 20; ++i) {
        const qreal mid = (low + high) / 2;
        if (contrastRatio(mix(wanted, target, mid), background) >= ratio)
            high = mid;
        else
            low = mid;
    }
    return mix(wanted, target, high);
}

void setTextColor(QWidget *widget, const QColor &wanted)
{
    setTextColorOn(widget, wanted, QColor());
}

namespace {

void keepTextColour(QWidget *widget, const QColor &wanted, QPalette::ColorRole role, const QColor &backdrop)
{
    auto *kept = widget->findChild<TextColour *>(QStringLiteral("forms_TextColour"), Qt::FindDirectChildrenOnly);
    if (!kept)
        kept = new TextColour(widget, QColor());
    kept->setWanted(wanted, role, backdrop);
}

}  // namespace

void setTextColorOn(QWidget *widget, const QColor &wanted, const QColor &backdrop)
{
    keepTextColour(widget, wanted, QPalette::NoRole, backdrop);
}

void setTextRole(QWidget *widget, QPalette::ColorRole role)
{
    keepTextColour(widget, QColor(), role, QColor());
}

void setTextRoleOn(QWidget *widget, QPalette::ColorRole role, const QColor &backdrop)
{
    keepTextColour(widget, QColor(), role, backdrop);
}

}  // namespace forms
