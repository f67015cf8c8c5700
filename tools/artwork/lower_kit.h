// Drawing helpers shared by the lower-face pictures (face shapes, philtrum, folds,
// mouth, chin, mole places, facial lines): their colours, rounded outlines, and the
// features drawn from the front in the manner of a face-reading handbook.
#pragma once

#include "kit.h"
#include "palette.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QVector>

namespace lowerkit {

// The colours of the lower-face drawings and the shared kit's helpers.
using artwork::palette::lower::hair;
using artwork::palette::lower::ink;
using artwork::palette::lower::inkSoft;
using artwork::palette::lower::lip;
using artwork::palette::lower::lipDark;
using artwork::palette::lower::mark;
using artwork::palette::lower::paper;
using artwork::palette::lower::skin;
using artwork::palette::lower::skinShade;
using artwork::kit::mirrored;
using artwork::kit::pen;
using artwork::kit::smoothPath;

// A closed outline through the vertices, each corner rounded by its own radius
// (a radius of half the neighbouring edges gives a smooth curve, 0 a sharp corner).
QPainterPath roundedPolygon(const QVector<QPointF> &pts, const QVector<qreal> &radii);

// A tapering brow from its inner end to its outer end, arched by `arch` pixels.
void brow(QPainter &p, QPointF inner, QPointF outer, qreal thick, qreal arch,
          const QColor &c = hair);
// An almond eye centred at c, w wide and h high, with iris and upper lid crease.
void eye(QPainter &p, QPointF c, qreal w, qreal h, bool colour = true);
// A nose seen from the front: bridge from `top` to the tip at `tipY`, wings
// `wing` pixels from the middle on either side.
void noseFront(QPainter &p, qreal cx, qreal top, qreal tipY, qreal wing,
               bool colour = true, qreal bridgeStrength = 1.0);

// Lips seen from the front, described by the mouth line and two lip thicknesses.
struct Mouth {
    QPointF centre;
    qreal halfWidth = 30;
    qreal upper = 7;      // thickness of the upper lip at its peaks
    qreal lower = 9;      // thickness of the lower lip at the middle
    qreal cornerLift = 0; // corners above (+) or below (-) the middle of the mouth line
    qreal bow = 0.35;     // depth of the dip in the middle of the upper lip (0-1)
    qreal peak = 0.28;    // where the peaks of the upper lip stand, as a part of halfWidth
    QColor colour = lip;
    qreal line = 1.3;     // width of the outline
};
void mouthFront(QPainter &p, const Mouth &m);
// The mouth line of m at horizontal position x.
qreal mouthLineY(const Mouth &m, qreal x);

// A small ear seen from the front at the side of a head, within r; `left` is the
// ear on the left of the picture.
void earFront(QPainter &p, const QRectF &r, bool left, bool colour = true);

// Lettering centred on a point, in the Song face.
void letter(QPainter &p, QPointF centre, const QString &text, qreal px,
            const QColor &c = ink, bool bold = false);
// A round black mark (mole) with a soft edge.
void mole(QPainter &p, QPointF c, qreal r);

}  // namespace lowerkit
