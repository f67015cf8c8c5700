// Keeping the main window's stored placement within reason before it is applied. A hand-
// edited or damaged settings file can hold any integers: a size far beyond the screens, a
// position on no screen, values whose sum overflows. The limits: the size at most that of
// the available virtual desktop and at least the smallest usable one; the position such that
// the title bar can be reached on some screen. Values within the limits come back unchanged.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

namespace app {

struct PlacementLimits {
    QList<QRect> screens;     // the available geometry of each screen; the first is the primary
    QSize minimum;            // the smallest outer size whose title bar and buttons can be used
    int titleBarHeight = 24;  // the height of the frame's title bar
    int grip = 48;            // how much of the title bar's width must lie on one screen
};

// The outer bounds to apply for the stored left, top, width and height (taken as 64-bit, so
// that no sum of them overflows):
// - the width and height are clamped to [minimum, size of the screens' bounding rectangle];
// - the position is kept if the title bar lies on a screen with at least `grip` pixels of its
//   width (or all of it, when narrower) and its whole height; otherwise the window is moved
//   onto the screen nearest to where its title bar was, as far inside it as its size allows.
// Without any screen, one of 1024 × 768 at the origin stands in.
QRect limitPlacement(qint64 left, qint64 top, qint64 width, qint64 height, const PlacementLimits &limits);

// The limits of the screens as they are now, for a window that is about to be shown.
PlacementLimits currentPlacementLimits(const QWidget *window, const QSize &minimum);

}  // namespace app
