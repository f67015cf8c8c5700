// Colours that stay readable on any palette. A colour the design fixes for a text (the blue
// of a caption, the red of a title) is drawn as it is where it reaches WCAG's contrast of
// 4.5:1 against the background it is drawn on, and otherwise moved towards the palette's own
// text colour just far enough, so that a dark theme keeps it readable and near its hue.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace forms {

inline constexpr qreal kMinContrast = 4.5;

// WCAG 2 relative luminance (0 black to 1 white) and the contrast ratio of two colours
// (1 to 21), both of opaque colours.
qreal relativeLuminance(const QColor &c);
qreal contrastRatio(const QColor &a, const QColor &b);

// `wanted` when it reaches `ratio` against `background`; otherwise `wanted` mixed towards
// `towards` (or, when that is not readable either, towards black or white, whichever
// contrasts more with the background) in the smallest step that reaches the ratio.
QColor readableColor(const QColor &wanted, const QColor &background, const QColor &towards, qreal ratio = kMinContrast);

// Draws the widget's text in `wanted` made readable: WindowText against the palette's Window
// and Text against its Base. Applied again whenever the application's palette changes (a
// theme switched while the program runs). An invalid colour gives the palette's own back.
void setTextColor(QWidget *widget, const QColor &wanted);

// The same for a text drawn over a picture rather than the window: readable on `backdrop`,
// the picture's colour under it, whatever the palette (kept as the property "backdrop").
void setTextColorOn(QWidget *widget, const QColor &wanted, const QColor &backdrop);

// The same with the colour of a palette role (QPalette::Link for the design's blue captions
// and links), read again whenever the palette changes.
void setTextRole(QWidget *widget, QPalette::ColorRole role);
void setTextRoleOn(QWidget *widget, QPalette::ColorRole role, const QColor &backdrop);

}  // namespace forms
