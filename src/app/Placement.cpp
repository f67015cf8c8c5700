#include "Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace app {

namespace {

// A rectangle in 64-bit coordinates, right and bottom exclusive.
struct Span {
    qint64 left, top, right, bottom;
    static Span of(const QRect &r) { return {r.x(), r.y(), qint64(r.x()) + r.width(), qint64(r.y()) + r.height()}; }
    qint64 width() const { return right - left; }
    qint64 height() const { return bottom - top; }
};

// Distance between two ranges on one axis (0 when they overlap).
qint64 gap(qint64 a0, qint64 a1, qint64 b0, qint64 b1)
{
    if (a1 <= b0)
        return b0 - a1;
    if (b1 <= a0)
        return a0 - b1;
    return 0;
}

// Puts [pos, pos + size) inside [low, high) as far as it fits; the start wins if it does not.
qint64 keepInside(qint64 pos, qint64 size, qint64 low, qint64 high)
{
    return std::max(low, std::min(pos, high - size));
}

}  // namespace

QRect limitPlacement(qint64 left, qint64 top, qint64 width, qint64 height, const PlacementLimits &limits)
{
    QList<Span> screens;
    for (const QRect &r : limits.screens)
        if (r.isValid())
            screens << Span::of(r);
    if (screens.isEmpty())
        screens << Span{0, 0, 1024, 768};

    Span desktop = screens.first();
    for (const Span &s : std::as_const(screens))
        desktop = {std::min(desktop.left, s.left), std::min(desktop.top, s.top), std::max(desktop.right, s.right),
                   std::max(desktop.bottom, s.bottom)};

    const qint64 minWidth = std::max(1, limits.minimum.width());
    const qint64 minHeight = std::max(1, limits.minimum.height());
    const qint64 w = std::clamp(width, minWidth, std::max(minWidth, desktop.width()));
    const qint64 h = std::clamp(height, minHeight, std::max(minHeight, desktop.height()));

    // The title bar: the top strip of the frame, as wide as the window.
    const qint64 bar = std::clamp<qint64>(limits.titleBarHeight, 1, h);
    const qint64 grip = std::clamp<qint64>(limits.grip, 1, w);
    for (const Span &s : std::as_const(screens)) {
        const qint64 across = std::min(left + w, s.right) - std::max(left, s.left);
        if (across >= std::min(grip, s.width()) && top >= s.top && top + bar <= s.bottom)
            return QRect(int(left), int(top), int(w), int(h));
    }

    // Off every screen: onto the nearest one (the first of equally near ones).
    const Span *nearest = nullptr;
    qint64 best = 0;
    for (const Span &s : std::as_const(screens)) {
        const qint64 dx = gap(left, left + w, s.left, s.right);
        const qint64 dy = gap(top, top + bar, s.top, s.bottom);
        const qint64 d = dx + dy;  // each below 2^33: no overflow
        if (!nearest || d < best) {
            nearest = &s;
            best = d;
        }
    }
    const qint64 x = keepInside(left, w, nearest->left, nearest->right);
    const qint64 y = keepInside(top, h, nearest->top, nearest->bottom);
    return QRect(int(x), int(y), int(w), int(h));
}

PlacementLimits currentPlacementLimits(const QWidget *window, const QSize &minimum)
{
    PlacementLimits limits;
    for (const QScreen *screen : QGuiApplication::screens())
        limits.screens << screen->availableGeometry();
    limits.minimum = minimum;
    // The frame's title bar once the window is framed; until then a common height.
    if (const QWindow *handle = window->windowHandle(); handle && handle->frameMargins().top() > 0)
        limits.titleBarHeight = handle->frameMargins().top();
    return limits;
}

}  // namespace app
