// The two diagrams of the main window: the face of a man with the three zones and the
// places of the face lettered on it (face tab), and the palm of a left hand with the
// nine mounts and the lines of the palm (palm tab).
#include "artwork.h"
#include "kit.h"
#include "palette.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QVector>

#include <cmath>

namespace {

namespace pal = artwork::palette::mainwin;
using artwork::kit::mirrored;
using artwork::kit::pen;
using artwork::kit::smoothPath;

// Text centred on a point.
void centredText(QPainter &p, QPointF c, const QString &text)
{
    const QFontMetricsF fm(p.font());
    const qreal w = fm.horizontalAdvance(text);
    artwork::drawText(p, QPointF(c.x() - w / 2, c.y() + (fm.ascent() - fm.descent()) / 2), text);
}

// Text written top to bottom, one character under the other, centred on a point.
void verticalText(QPainter &p, QPointF c, const QString &text, qreal step)
{
    const qreal top = c.y() - step * (text.size() - 1) / 2.0;
    for (int i = 0; i < text.size(); ++i)
        centredText(p, QPointF(c.x(), top + i * step), text.mid(i, 1));
}

// ---------------------------------------------------------------------------------
// Face diagram, 236 x 300 (shown stretched to 401 x 478).

constexpr qreal kCx = 131;        // the face's centre line
constexpr qreal kHairline = 40;   // top of the upper zone
constexpr qreal kBrowLine = 113;  // upper zone / middle zone
constexpr qreal kNoseBase = 187;  // middle zone / lower zone
constexpr qreal kChin = 262;      // bottom of the lower zone

// A brow from its inner end outward: a tapering band, thickest near the inner end,
// with a few hair strokes along it.
void drawBrow(QPainter &p, QPointF inner, QPointF outer, qreal arch)
{
    const QPointF d = outer - inner;
    const QPointF mid = inner + d * 0.45 + QPointF(0, -arch);
    QPainterPath band;
    band.moveTo(inner + QPointF(0, -2.6));
    band.quadTo(mid + QPointF(0, -2.2), outer);
    band.quadTo(mid + QPointF(0, 2.6), inner + QPointF(0, 2.4));
    band.closeSubpath();
    p.setPen(pen(pal::hair, 0.6));
    p.setBrush(QColor(52, 40, 32));
    p.drawPath(band);
    p.setPen(pen(QColor(52, 40, 32), 0.6));
    for (int i = 1; i < 6; ++i) {
        const qreal t = i / 6.0;
        const QPointF a = inner + d * t + QPointF(0, -arch * 4 * t * (1 - t) * 0.9);
        p.drawLine(a + QPointF(0, 2.4 * (1 - t)), a + QPointF(d.x() * 0.07, -2.4 * (1 - t) - 0.8));
    }
}

// An almond eye: outline, iris with a glint, and the crease of the upper lid.
void drawEye(QPainter &p, QPointF c, qreal w, qreal h, bool leftSide)
{
    const qreal s = leftSide ? -1 : 1;  // outer corner lies on this side of c
    const QPointF inner(c.x() - s * w / 2, c.y() + 0.5);
    const QPointF outer(c.x() + s * w / 2, c.y() - 1.0);
    QPainterPath eye;
    eye.moveTo(inner);
    eye.cubicTo(inner + QPointF(s * w * 0.25, -h * 0.95), outer + QPointF(-s * w * 0.3, -h * 0.8), outer);
    eye.cubicTo(outer + QPointF(-s * w * 0.3, h * 0.6), inner + QPointF(s * w * 0.3, h * 0.6), inner);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 244));
    p.drawPath(eye);
    p.save();
    p.setClipPath(eye);
    p.setBrush(QColor(58, 40, 30));
    p.drawEllipse(c + QPointF(0, -0.8), h * 0.52, h * 0.52);
    p.setBrush(QColor(20, 14, 10));
    p.drawEllipse(c + QPointF(0, -0.8), h * 0.24, h * 0.24);
    p.restore();
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-1.2, -2.0), 0.9, 0.9);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(pal::ink, 1.3));
    QPainterPath upper;
    upper.moveTo(inner);
    upper.cubicTo(inner + QPointF(s * w * 0.25, -h * 0.95), outer + QPointF(-s * w * 0.3, -h * 0.8), outer);
    p.drawPath(upper);
    p.setPen(pen(pal::ink, 0.8));
    QPainterPath lower;
    lower.moveTo(outer);
    lower.cubicTo(outer + QPointF(-s * w * 0.3, h * 0.6), inner + QPointF(s * w * 0.3, h * 0.6), inner);
    p.drawPath(lower);
    p.setPen(pen(pal::inkSoft, 0.7));
    QPainterPath crease;
    crease.moveTo(inner + QPointF(s * w * 0.18, -h * 0.55));
    crease.cubicTo(inner + QPointF(s * w * 0.35, -h * 1.25), outer + QPointF(-s * w * 0.3, -h * 1.15),
                   outer + QPointF(-s * w * 0.02, -h * 0.35));
    p.drawPath(crease);
}

// An ear seen from the front: outer rim and the inner fold.
void drawEar(QPainter &p, qreal side)
{
    const qreal x0 = kCx + side * 64;
    QVector<QPointF> rim = {{x0, 118}, {x0 + side * 9, 110}, {x0 + side * 16, 118},
                            {x0 + side * 16, 140}, {x0 + side * 12, 162}, {x0 + side * 9, 178},
                            {x0 + side * 3, 186}, {x0 - side * 1, 182}};
    QPainterPath ear = smoothPath(rim);
    QPainterPath fill = ear;
    fill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(pal::wash);
    p.drawPath(fill);
    p.setPen(pen(pal::ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ear);
    p.setPen(pen(pal::inkSoft, 0.8));
    p.drawPath(smoothPath({{x0 + side * 3, 124}, {x0 + side * 9, 120}, {x0 + side * 11, 134},
                       {x0 + side * 8, 152}, {x0 + side * 4, 160}}));
    p.drawPath(smoothPath({{x0 + side * 3, 168}, {x0 + side * 6, 174}, {x0 + side * 4, 180}}));
}

// Paper, neck, shoulders and the crossed collar of a robe, the left panel over the right.
void drawFaceRobe(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 236, 300), pal::paper);
    p.setPen(pen(pal::ink, 1.2));
    p.setBrush(pal::wash);
    QPainterPath neck;
    neck.moveTo(kCx - 36, 236);
    neck.cubicTo(kCx - 35, 256, kCx - 37, 268, kCx - 40, 278);
    neck.lineTo(kCx + 40, 278);
    neck.cubicTo(kCx + 37, 268, kCx + 35, 256, kCx + 36, 236);
    p.drawPath(neck);
    const QColor robe(214, 204, 180), band(196, 178, 146);
    QPainterPath robeR;  // the right panel, under the left one
    robeR.moveTo(kCx + 122, 300);
    robeR.cubicTo(kCx + 110, 282, kCx + 70, 272, kCx + 38, 268);
    robeR.lineTo(kCx - 10, 300);
    robeR.closeSubpath();
    QPainterPath robeL;
    robeL.moveTo(kCx - 122, 300);
    robeL.cubicTo(kCx - 110, 282, kCx - 70, 272, kCx - 38, 268);
    robeL.lineTo(kCx + 30, 300);
    robeL.closeSubpath();
    p.setBrush(robe);
    p.drawPath(robeR);
    // Collar bands along the crossing edges.
    QPolygonF bandR;
    bandR << QPointF(kCx + 38, 268) << QPointF(kCx + 48, 270) << QPointF(kCx + 2, 300) << QPointF(kCx - 10, 300);
    p.setBrush(band);
    p.drawPolygon(bandR);
    p.setBrush(robe);
    p.drawPath(robeL);
    QPolygonF bandL;
    bandL << QPointF(kCx - 38, 268) << QPointF(kCx - 48, 270) << QPointF(kCx + 16, 300) << QPointF(kCx + 30, 300);
    p.setBrush(band);
    p.drawPolygon(bandL);
}

// The ears, the face with a light wash and soft shading, the hair, and the contour.
void drawFaceHead(QPainter &p)
{
    // Ears behind the face outline.
    drawEar(p, -1);
    drawEar(p, 1);

    // Face outline, with a light wash.
    const QVector<QPointF> right = {{kCx, 24},          {kCx + 40, 28},  {kCx + 60, 52},
                                    {kCx + 66, 90},     {kCx + 66, 120}, {kCx + 66, 150},
                                    {kCx + 62, 190},    {kCx + 50, 222}, {kCx + 34, 248},
                                    {kCx + 16, kChin - 1}};
    QVector<QPointF> outline = right;
    outline << QPointF(kCx, kChin);
    outline << mirrored(right, kCx);
    outline.removeLast();
    const QPainterPath face = smoothPath(outline, true);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::wash);
    p.drawPath(face);
    // Soft shading towards the sides of the face.
    QRadialGradient shade(QPointF(kCx, 150), 80);
    shade.setColorAt(0.0, QColor(200, 150, 110, 0));
    shade.setColorAt(0.7, QColor(200, 150, 110, 0));
    shade.setColorAt(1.0, QColor(200, 150, 110, 60));
    p.setBrush(shade);
    p.drawPath(face);

    // Hair: a dark cap with a rounded hairline and sideburns to the ears.
    QPainterPath hair;
    hair.moveTo(kCx - 68, 112);
    hair.cubicTo(kCx - 80, 40, kCx - 50, 4, kCx, 4);
    hair.cubicTo(kCx + 50, 4, kCx + 80, 40, kCx + 68, 112);
    hair.lineTo(kCx + 62, 112);
    hair.cubicTo(kCx + 60, 80, kCx + 54, 54, kCx + 34, kHairline + 2);
    hair.cubicTo(kCx + 16, kHairline - 2, kCx - 16, kHairline - 2, kCx - 34, kHairline + 2);
    hair.cubicTo(kCx - 54, 54, kCx - 60, 80, kCx - 62, 112);
    hair.closeSubpath();
    p.setBrush(pal::hair);
    p.drawPath(hair);
    p.setPen(pen(QColor(96, 84, 74), 0.7));
    for (int i = -4; i <= 4; ++i) {
        const qreal x = kCx + i * 13;
        p.drawPath(smoothPath({{x * 0.2 + kCx * 0.8, 8}, {x, 20}, {x * 1.08 - kCx * 0.08, kHairline - 2}}));
    }
    // The topknot.
    p.setPen(pen(pal::hair, 1));
    p.setBrush(pal::hair);
    p.drawEllipse(QPointF(kCx, 6), 12, 6);

    p.setBrush(Qt::NoBrush);
    p.setPen(pen(pal::ink, 1.4));
    p.drawPath(smoothPath(QVector<QPointF>(outline.begin() + 3, outline.end() - 2)));
}

// Brows, eyes, cheekbones, nose, folds, mouth and chin.
void drawFaceFeatures(QPainter &p)
{
    // Brows and eyes.
    drawBrow(p, {kCx - 17, 111}, {kCx - 54, 104}, 6);
    drawBrow(p, {kCx + 17, 111}, {kCx + 54, 104}, 6);
    drawEye(p, {kCx - 33, 128}, 30, 9, true);
    drawEye(p, {kCx + 33, 128}, 30, 9, false);

    // Cheekbones: a soft arc under each outer eye corner.
    p.setPen(pen(pal::inkSoft, 0.8));
    p.drawPath(smoothPath({{kCx - 58, 136}, {kCx - 52, 146}, {kCx - 42, 150}}));
    p.drawPath(smoothPath({{kCx + 58, 136}, {kCx + 52, 146}, {kCx + 42, 150}}));

    // Nose: bridge lines running down from the brows, the round tip and the wings.
    p.setPen(pen(pal::inkSoft, 0.8));
    p.drawPath(smoothPath({{kCx - 14, 118}, {kCx - 13, 136}, {kCx - 14, 160}, {kCx - 17, 172}}));
    p.drawPath(smoothPath({{kCx + 14, 118}, {kCx + 13, 136}, {kCx + 14, 160}, {kCx + 17, 172}}));
    p.setPen(pen(pal::ink, 1.2));
    p.drawPath(smoothPath({{kCx - 15, 172}, {kCx - 21, 178}, {kCx - 18, 184}, {kCx - 10, 183}}));
    p.drawPath(smoothPath({{kCx + 15, 172}, {kCx + 21, 178}, {kCx + 18, 184}, {kCx + 10, 183}}));
    p.drawPath(smoothPath({{kCx - 8, 185}, {kCx, 182}, {kCx + 8, 185}}));
    p.setBrush(QColor(90, 62, 46));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(kCx - 8, 184.5), 3, 1.3);
    p.drawEllipse(QPointF(kCx + 8, 184.5), 3, 1.3);
    p.setBrush(Qt::NoBrush);

    // Folds from the nose wings past the mouth.
    p.setPen(pen(pal::inkSoft, 0.8));
    p.drawPath(smoothPath({{kCx - 22, 182}, {kCx - 32, 200}, {kCx - 36, 220}}));
    p.drawPath(smoothPath({{kCx + 22, 182}, {kCx + 32, 200}, {kCx + 36, 220}}));

    // Mouth.
    QPainterPath lips;
    lips.moveTo(kCx - 23, 209);
    lips.cubicTo(kCx - 14, 203, kCx - 6, 202, kCx, 205);
    lips.cubicTo(kCx + 6, 202, kCx + 14, 203, kCx + 23, 209);
    lips.cubicTo(kCx + 14, 218, kCx - 14, 218, kCx - 23, 209);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(218, 150, 132));
    p.drawPath(lips);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(pal::lip.darker(130), 1.2));
    p.drawPath(smoothPath({{kCx - 23, 209}, {kCx - 10, 210}, {kCx, 211}, {kCx + 10, 210}, {kCx + 23, 209}}));
    p.setPen(pen(pal::inkSoft, 0.7));
    p.drawPath(lips);

    // Chin crease.
    p.setPen(pen(pal::inkSoft, 0.7));
    p.drawPath(smoothPath({{kCx - 10, 236}, {kCx, 238}, {kCx + 10, 236}}));
}

// The three zones: brackets at the left with dotted guides to the face.
void drawFaceZones(QPainter &p)
{
    const qreal bx = 22;
    const QColor zone(150, 44, 30);
    QPen dotted(QColor(150, 44, 30, 150), 0.7, Qt::DotLine);
    p.setPen(dotted);
    for (qreal y : {kHairline, kBrowLine, kNoseBase, kChin})
        p.drawLine(QPointF(bx + 4, y), QPointF(kCx - 48 - (y == kChin ? -30 : 0), y));
    p.setPen(pen(zone, 1.2, Qt::FlatCap));
    const qreal ys[4] = {kHairline, kBrowLine, kNoseBase, kChin};
    for (int i = 0; i < 3; ++i) {
        const qreal y0 = ys[i] + 1.5, y1 = ys[i + 1] - 1.5;
        p.drawLine(QPointF(bx, y0), QPointF(bx, y1));
        p.drawLine(QPointF(bx, y0), QPointF(bx + 5, y0));
        p.drawLine(QPointF(bx, y1), QPointF(bx + 5, y1));
    }
    p.setPen(zone);
    p.setFont(artwork::songFont(12, true));
    const char *zones[3] = {"上停", "中停", "下停"};
    for (int i = 0; i < 3; ++i)
        verticalText(p, QPointF(bx - 11, (ys[i] + ys[i + 1]) / 2), QString::fromUtf8(zones[i]), 14);
}

// The names of the places.
void drawFacePlaceNames(QPainter &p)
{
    // The places on the centre line, lettered where they lie.
    p.setFont(artwork::songFont(12));
    p.setPen(pal::ink);
    struct Place {
        const char *name;
        qreal y;
    };
    const Place centre[] = {{"天中", 48},  {"天庭", 63},  {"司空", 78},  {"中正", 93},
                            {"印堂", 110}, {"山根", 128}, {"年上", 144}, {"寿上", 159},
                            {"准头", 174}, {"人中", 195}, {"承浆", 225}, {"地阁", 249}};
    for (const Place &pl : centre)
        centredText(p, QPointF(kCx, pl.y), QString::fromUtf8(pl.name));

    // Places beside the centre line, with short leaders.
    auto leader = [&](QPointF from, QPointF to) {
        p.setPen(pen(pal::ink, 0.6));
        p.drawLine(from, to);
        p.setPen(Qt::NoPen);
        p.setBrush(pal::vermilion);
        p.drawEllipse(to, 1.3, 1.3);
        p.setBrush(Qt::NoBrush);
        p.setPen(pal::ink);
    };
    centredText(p, QPointF(kCx + 86, 204), QString::fromUtf8("水星"));
    centredText(p, QPointF(kCx + 86, 217), QString::fromUtf8("(口)"));
    leader({kCx + 74, 206}, {kCx + 24, 209});
    centredText(p, QPointF(kCx + 48, 162), QString::fromUtf8("颧骨"));
    leader({kCx + 52, 156}, {kCx + 52, 146});
    centredText(p, QPointF(kCx - 44, 93), QString::fromUtf8("眉"));
    leader({kCx - 44, 99}, {kCx - 44, 105});
    centredText(p, QPointF(kCx - 33, 148), QString::fromUtf8("眼"));
    leader({kCx - 33, 142}, {kCx - 33, 135});
    verticalText(p, QPointF(kCx - 57, 130), QString::fromUtf8("命门"), 12);
}

void drawFaceDiagram(QPainter &p)
{
    drawFaceRobe(p);
    drawFaceHead(p);
    drawFaceFeatures(p);
    drawFaceZones(p);
    drawFacePlaceNames(p);
}

// ---------------------------------------------------------------------------------
// Palm diagram, 401 x 489 (shown at natural size; the lowest 8 rows are cut off).

// Outline of an open left hand seen from the palm (男左女右: a man's left hand), fingers
// up and the thumb to the right: little, ring, middle and index finger from left to right.
QPainterPath handOutline()
{
    QPainterPath hand;
    hand.moveTo(96, 486);                                    // wrist, percussion side
    hand.cubicTo(92, 450, 80, 420, 74, 380);                 // edge of the palm
    hand.cubicTo(68, 330, 66, 280, 70, 240);
    hand.cubicTo(64, 200, 62, 170, 66, 140);                 // little finger
    hand.cubicTo(70, 118, 96, 114, 102, 134);
    hand.cubicTo(106, 160, 108, 186, 112, 200);
    hand.cubicTo(112, 160, 110, 110, 114, 88);               // ring finger
    hand.cubicTo(118, 64, 148, 62, 152, 86);
    hand.cubicTo(154, 120, 154, 160, 156, 192);
    hand.cubicTo(156, 150, 156, 100, 160, 70);               // middle finger
    hand.cubicTo(164, 46, 196, 46, 200, 70);
    hand.cubicTo(202, 110, 200, 160, 200, 196);
    hand.cubicTo(202, 160, 204, 128, 208, 104);              // index finger
    hand.cubicTo(212, 82, 240, 82, 244, 104);
    hand.cubicTo(248, 140, 248, 190, 250, 232);
    hand.cubicTo(256, 258, 264, 274, 272, 282);              // web to the thumb
    hand.cubicTo(286, 272, 304, 248, 318, 232);              // thumb, inner edge
    hand.cubicTo(332, 214, 358, 222, 352, 246);              // thumb tip
    hand.cubicTo(344, 276, 318, 310, 300, 336);              // thumb, outer edge
    hand.cubicTo(290, 360, 290, 400, 274, 432);              // ball of the thumb
    hand.cubicTo(266, 450, 260, 470, 258, 486);              // wrist, thumb side
    hand.lineTo(258, 489);
    hand.lineTo(96, 489);
    hand.closeSubpath();
    return hand;
}

// A numbered circle marking one of the mounts.
void mountMark(QPainter &p, QPointF c, int n)
{
    p.setPen(pen(QColor(170, 30, 20), 1.3));
    p.setBrush(QColor(255, 252, 240));
    p.drawEllipse(c, 8.5, 8.5);
    p.setPen(QColor(170, 30, 20));
    p.setFont(artwork::sansFont(11, true));
    centredText(p, c + QPointF(0.3, 0.2), QString::number(n));
}

// The ground, the title, and the hand with the creases of its fingers and thumb.
void drawPalmHand(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 401, 489), pal::palmGround);

    // Title.
    p.setPen(pal::ink);
    p.setFont(artwork::songFont(24, true));
    centredText(p, QPointF(200, 22), QString::fromUtf8("图解手相术"));
    p.setPen(pen(pal::ink, 1.0, Qt::FlatCap));
    p.drawLine(QPointF(128, 40), QPointF(272, 40));
    p.drawLine(QPointF(128, 43), QPointF(272, 43));
    // Which hand: the palm pictures of the dialogs show the same hand.
    p.setFont(artwork::songFont(12));
    artwork::drawText(p, QPointF(8, 20), QString::fromUtf8("左手（男左女右）"));

    // The hand.
    const QPainterPath hand = handOutline();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 170, 176));
    p.drawPath(hand.translated(3, 3));  // a soft shadow on the ground
    p.setBrush(pal::palmSkin);
    p.drawPath(hand);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(pal::ink, 1.6));
    p.drawPath(hand);

    // Creases of the finger joints and the fold of the thumb.
    p.setPen(pen(pal::inkSoft, 1.0));
    auto crease = [&](qreal x0, qreal x1, qreal y, qreal sag) {
        QPainterPath c;
        c.moveTo(x0, y);
        c.quadTo((x0 + x1) / 2, y + sag, x1, y);
        p.drawPath(c);
    };
    crease(70, 100, 172, 3);    // little finger
    crease(114, 150, 126, 3);   // ring
    crease(114, 152, 166, 3);
    crease(160, 198, 106, 3);   // middle
    crease(158, 200, 150, 3);
    crease(208, 244, 130, 3);   // index
    crease(206, 246, 172, 3);
    crease(72, 102, 200, 2);
    crease(114, 154, 196, 2);
    crease(160, 200, 190, 2);
    crease(206, 248, 200, 2);
    p.drawPath(smoothPath({{303, 260}, {314, 269}, {327, 274}}));   // thumb joint
}

// The lines of the palm, and the bracelet creases of the wrist.
void drawPalmLines(QPainter &p)
{
    // The lines of the palm.
    struct PalmLine {
        const char *name;
        QVector<QPointF> pts;
        qreal width;
    };
    const PalmLine lines[] = {
        {"生命线", {{254, 262}, {228, 286}, {212, 330}, {212, 380}, {226, 430}, {238, 470}}, 3.2},
        {"智慧线", {{254, 262}, {220, 272}, {176, 290}, {130, 312}, {92, 336}}, 3.0},
        {"感情线", {{72, 268}, {110, 264}, {150, 256}, {186, 240}, {206, 214}}, 3.0},
        {"命运线", {{172, 460}, {168, 400}, {168, 340}, {172, 282}, {180, 236}}, 2.6},
        {"太阳线", {{142, 330}, {137, 296}, {135, 266}, {136, 240}}, 2.3},
        {"婚姻线", {{68, 232}, {80, 231}, {92, 233}}, 2.2},
        {"健康线", {{126, 440}, {118, 390}, {106, 330}, {96, 284}}, 2.1},
    };
    // Each line is drawn in short pieces, full width in its middle and thinning
    // towards its ends, as a line of the palm looks.
    for (const PalmLine &l : lines) {
        const QPainterPath path = smoothPath(l.pts);
        const int steps = 48;
        QPointF prev = path.pointAtPercent(0);
        for (int i = 1; i <= steps; ++i) {
            const qreal t = qreal(i) / steps;
            const QPointF cur = path.pointAtPercent(t);
            const qreal taper = 0.45 + 0.55 * std::sin(M_PI * std::min(1.0, (t - 0.5 / steps) * 1.0));
            p.setPen(pen(pal::palmLine, l.width * taper));
            p.drawLine(prev, cur);
            prev = cur;
        }
    }
    // Bracelet creases of the wrist.
    p.setPen(pen(pal::inkSoft, 0.9));
    p.drawPath(smoothPath({{126, 463}, {176, 469}, {230, 463}}));
    p.drawPath(smoothPath({{132, 471}, {176, 476}, {226, 471}}));
}

// The names of the lines and the nine mounts, marked on the hand and listed.
void drawPalmLabels(QPainter &p)
{
    // Labels of the lines, on the ground, with leaders to a point of each line.
    p.setFont(artwork::songFont(14));
    auto label = [&](QPointF textCentre, QPointF from, QPointF to, const char *name) {
        p.setPen(pen(pal::ink, 0.9));
        p.drawLine(from, to);
        p.setPen(Qt::NoPen);
        p.setBrush(pal::ink);
        p.drawEllipse(to, 2.0, 2.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(pal::ink);
        centredText(p, textCentre, QString::fromUtf8(name));
    };
    label({28, 212}, {46, 214}, {82, 232}, "婚姻线");
    label({28, 262}, {48, 264}, {90, 265}, "感情线");
    label({28, 330}, {48, 332}, {96, 334}, "智慧线");
    label({28, 296}, {48, 297}, {136, 287}, "太阳线");
    label({28, 410}, {48, 410}, {118, 392}, "健康线");
    label({28, 456}, {48, 456}, {170, 440}, "命运线");
    label({350, 392}, {328, 392}, {213, 390}, "生命线");

    // The nine mounts.
    const QPointF mounts[9] = {{226, 236}, {182, 218}, {136, 224}, {100, 218}, {238, 300},
                               {84, 314},  {94, 420}, {254, 364}, {150, 352}};
    for (int i = 0; i < 9; ++i)
        mountMark(p, mounts[i], i + 1);

    // The list of the mounts at the upper right.
    const char *names[9] = {"木星丘", "土星丘", "太阳丘", "水星丘", "第一火星丘",
                            "第二火星丘", "月丘", "金星丘", "火星平原"};
    p.setPen(pal::ink);
    p.setFont(artwork::songFont(14, true));
    artwork::drawText(p, QPointF(276, 64), QString::fromUtf8("手掌九丘"));
    for (int i = 0; i < 9; ++i) {
        const qreal y = 80 + i * 16.5;
        mountMark(p, QPointF(284, y), i + 1);
        p.setPen(pal::ink);
        p.setFont(artwork::songFont(13));
        artwork::drawText(p, QPointF(298, y + 5), QString::fromUtf8(names[i]));
    }
}

void drawPalmDiagram(QPainter &p)
{
    drawPalmHand(p);
    drawPalmLines(p);
    drawPalmLabels(p);
}

void registerPieces()
{
    using artwork::Folder;
    // Drawn at the size of its box on the face tab, which stretches the design's 236 x 300.
    artwork::Piece face{"TFrmMain.Image1", Folder::Pictures, {236, 300}, "png8", drawFaceDiagram};
    face.shownAt = {401, 478};
    artwork::add(face);
    artwork::add({"TFrmMain.Image2", Folder::Pictures, {401, 489}, "jpg", drawPalmDiagram});
}

ARTWORK_FAMILY(registerPieces);

}  // namespace
