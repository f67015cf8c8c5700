// Drawing helpers for the face pictures: skin, soft shading, eyes, brows, the nose
// seen from the front, the outline of a face, hair, and lettering with leader lines.
// Everything draws in picture coordinates (pixels, origin top-left).
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace facekit {

// The palette: warm skin, dark-brown ink, near-black hair.
QColor ink();
QColor skin();
QColor skinLight();
QColor skinShade();
QColor hairColour();

// Fills an area with skin, lit from `light` (brighter there, darker towards the edges).
void fillSkin(QPainter &p, const QPainterPath &area, const QPointF &light);
void fillSkin(QPainter &p, const QRectF &area, const QPointF &light);

// A soft blob of colour that fades out towards the edge of the ellipse `r`
// (shadows, highlights, blush).
void softSpot(QPainter &p, const QRectF &r, const QColor &colour);

// A soft band along a path, `width` wide, fading out at the sides (shadow lines of the
// nose bridge, brow ridges, creases).
void softStroke(QPainter &p, const QPainterPath &path, qreal width, const QColor &colour);

struct Eye {
    QPointF centre;           // midpoint between the two corners
    qreal width = 56;         // corner to corner
    qreal opening = 18;       // height of the lid gap at its widest
    int outward = 1;          // +1: outer corner to the right in the picture, -1: to the left
    qreal lift = 0;           // outer corner raised by this much (negative: lowered)
    qreal irisRadius = 9;
    QPointF look;             // iris centre offset from `centre`, picture coordinates
    QColor irisColour = QColor(92, 62, 40);
    qreal crease = 1;         // strength of the lid crease above the eye, 0 for none
    bool lashes = true;
    qreal sparkle = 1;        // strength of the catch-light, 0 for a dull eye
    qreal lidWeight = 1;      // thickness factor of the upper lid line
    QColor tint = QColor(0, 0, 0, 0);  // eye shadow around the eye (transparent: none)
    bool wet = false;         // glistening lower rim and a second catch-light
};
void drawEye(QPainter &p, const Eye &e);

struct Brow {
    enum class Hair {
        Fine,    // neat hairs lying along the brow
        Arrow,   // the hairs of the head stand up and point like arrows
        Messy,   // hairs in every direction, strays around the brow
    };
    QPointF head;             // inner end (towards the nose)
    QPointF tail;             // outer end
    qreal arch = 6;           // rise of the brow above the straight line head-tail
    qreal peak = 0.6;         // where the arch is highest, 0 at the head, 1 at the tail
    qreal headWidth = 8;      // thickness at the head, at the peak and at the tail
    qreal bodyWidth = 7;
    qreal tailWidth = 2;
    QColor colour = QColor(48, 36, 30);
    Hair hair = Hair::Fine;
    qreal density = 1;        // factor on the number of hairs
    qreal gloss = 0;          // sheen along the brow, 0..1
    qreal gapFrom = -1;       // a break in the brow between these fractions (none if < 0)
    qreal gapTo = -1;
    unsigned seed = 1;
};
void drawBrow(QPainter &p, const Brow &b);
// A fine brow from `head` to `tail`: the arch, the thickness at head, peak and tail, and
// the seed of its hairs.
Brow browFrom(const QPointF &head, const QPointF &tail, qreal arch, qreal headWidth,
              qreal bodyWidth, qreal tailWidth, unsigned seed);

// An eye seen from the side: the white from the front corner to the back corner under
// the lid's curve (through `top`) and over the lower rim's (through `bottom`), the iris
// clipped to it, and the inked lid line reaching a pixel past both corners.
struct ProfileEye {
    QPointF front, top, back, bottom;
    QPointF iris;
    qreal irisRx, irisRy;
    qreal lidWidth;
};
void drawProfileEye(QPainter &p, const ProfileEye &e);

// The nose seen from the front.
struct Nose {
    qreal x = 0;              // centre line
    qreal root = 0;           // top, between the eyes
    qreal tip = 100;          // lowest point of the tip
    qreal wing = 22;          // half width across the nostril wings
    qreal bridge = 7;         // half width of the bridge
    qreal bend = 0;           // the bridge bows sideways by this much in the middle
    qreal kink = 0;           // S-shaped crookedness (sideways, first up then down)
    qreal dip = 0;            // a sunken saddle in the bridge, 0..1
    qreal nostrils = 0.25;    // how much of the nostrils shows, 0..1 (1: turned up and open)
    qreal uneven = 0;         // a bridge of uneven height: a bony rise above a low stretch, 0..1
    qreal rightWing = 1;      // size of the wing and nostril on the picture's right against the left
};
void drawNose(QPainter &p, const Nose &n);

// Closed lips seen from the front: `width` from corner to corner.
void drawMouth(QPainter &p, const QPointF &centre, qreal width);

// An egg-shaped face in `box`: the crown at the top, widest a little above the middle,
// narrowing to the chin. `jaw` is the width of the jaw relative to the face.
QPainterPath faceOutline(const QRectF &box, qreal jaw = 0.55);
// Fills a face outline with lit skin and inks its contour.
void drawFace(QPainter &p, const QPainterPath &outline, const QPointF &light);

// Fills `area` with hair whose strands run away from `crown`; seeded for repeatability.
void drawHair(QPainter &p, const QPainterPath &area, const QPointF &crown, unsigned seed = 7,
              const QColor &colour = hairColour());

// Song lettering centred on `at` (or aligned to it by `align`), with a pale halo that
// keeps it readable over shading.
void drawLabel(QPainter &p, const QString &text, const QPointF &at, qreal pixelSize,
               Qt::Alignment align = Qt::AlignCenter, const QColor &colour = ink(),
               const QColor &halo = QColor(255, 250, 240, 200));
// A thin leader line from a label to the thing it names, ending in a small dot.
void drawLeader(QPainter &p, const QPointF &from, const QPointF &to, const QColor &colour = ink());

}  // namespace facekit
