// The palm pictures: the five hand shapes (HEAD0n), the eight fingernails (ZJ0n) and
// the dark palm charts of the six lines (SM0n life, ZH0n head, GQ0n heart, MY0n fate,
// SUN0n sun, HUNYIN0n marriage), each chart with the line in question drawn in blue.
//
// Every hand is the same hand as the main window's palm diagram: a left hand seen from
// the palm, thumb on the viewer's right (男左女右: a man's left hand). The hands are laid
// out with the thumb on the left and drawn mirrored; their lettering is not mirrored.
//
// The hand-shape and line pictures are shown stretched into boxes of another shape, so
// they are drawn in the coordinates of the box they are shown in and squeezed into the
// picture's own size; in the dialog they then look as drawn.
#include "artwork.h"
#include "kit.h"
#include "palette.h"

#include <QPainterPath>
#include <QTransform>
#include <QVector>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Pts = QVector<QPointF>;
using artwork::kit::smoothPath;
namespace pal = artwork::palette::palm;

// ---------------------------------------------------------------------------------
// Geometry

// Mirrors what follows across the middle of a picture `width` wide, so that a hand laid
// out with its thumb on the left is drawn with the thumb on the right.
void mirrorHand(QPainter &p, qreal width)
{
    p.translate(width, 0);
    p.scale(-1, 1);
}

// Text in a box that reads the right way round also where the painter mirrors the
// drawing: the text is flipped back about the box's middle.
void uprightText(QPainter &p, const QRectF &box, int flags, const QString &text)
{
    if (p.transform().m11() >= 0) {
        p.drawText(box, flags, text);
        return;
    }
    p.save();
    p.translate(box.center());
    p.scale(-1, 1);
    p.translate(-box.center());
    p.drawText(box, flags, text);
    p.restore();
}

// The part of a path between two fractions of its length, as a fine polyline.
QPainterPath subPath(const QPainterPath &path, qreal from, qreal to)
{
    QPainterPath out;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = from + (to - from) * i / steps;
        const QPointF pt = path.pointAtPercent(std::clamp(t, 0.0, 1.0));
        if (i == 0)
            out.moveTo(pt);
        else
            out.lineTo(pt);
    }
    return out;
}

enum class Tip {
    Square,   // flat top with small rounded corners
    Round,    // half circle
    Conic,    // narrowing to a rounded cone
    Pointed,  // narrowing to a point
    Blunt,    // thick, short, broadly rounded
};

struct Finger {
    QPointF base;          // middle of the root, on the palm's top edge
    qreal angle = 0;       // degrees from upright; positive leans to the right
    qreal length = 60;
    qreal width = 20;      // at the root
    qreal tipWidth = 17;   // just below the cap
    Tip tip = Tip::Round;
    qreal knuckle = 0;     // outward bulge of the sides at the joints
    int joints = 2;        // 2 for a finger, 1 for the thumb
};

// Half width of a finger at distance s from its root.
qreal fingerHalfWidth(const Finger &f, qreal s, qreal capStart)
{
    const qreal u = std::clamp(s / capStart, 0.0, 1.0);
    const qreal bend = (f.tip == Tip::Conic || f.tip == Tip::Pointed) ? 1.8 : 1.0;
    qreal hw = (f.width + (f.tipWidth - f.width) * std::pow(u, bend)) / 2;
    if (f.knuckle > 0) {
        const qreal js[2] = {f.joints == 2 ? 0.47 : 0.7, 0.74};
        for (int j = 0; j < f.joints; ++j) {
            const qreal d = (s - js[j] * f.length) / (0.085 * f.length);
            hw += f.knuckle * std::exp(-d * d);
        }
    }
    return hw;
}

qreal capHeight(const Finger &f)
{
    switch (f.tip) {
    case Tip::Square: return f.tipWidth * 0.3;
    case Tip::Round: return f.tipWidth * 0.5;
    case Tip::Conic: return f.tipWidth * 0.62;
    case Tip::Pointed: return f.tipWidth * 1.0;
    case Tip::Blunt: return f.tipWidth * 0.42;
    }
    return f.tipWidth * 0.5;
}

qreal capExponent(const Finger &f)
{
    switch (f.tip) {
    case Tip::Square: return 5.0;
    case Tip::Pointed: return 1.45;
    case Tip::Blunt: return 2.6;
    default: return 2.0;
    }
}

QTransform fingerTransform(const Finger &f)
{
    QTransform t;
    t.translate(f.base.x(), f.base.y());
    t.rotate(f.angle);
    return t;
}

// The outline of a finger, reaching `ext` below its root so that it overlaps the palm.
QPainterPath fingerPath(const Finger &f, qreal ext)
{
    const qreal b = capHeight(f);
    const qreal capStart = f.length - b;
    QPolygonF poly;
    for (qreal s = -ext; s < capStart; s += 0.75)
        poly << QPointF(fingerHalfWidth(f, s, capStart), -s);
    const qreal a = fingerHalfWidth(f, capStart, capStart);
    const qreal n = capExponent(f);
    for (int i = 0; i <= 48; ++i) {
        const qreal th = M_PI * i / 48;
        const qreal c = std::cos(th), sn = std::sin(th);
        const qreal x = a * (c < 0 ? -1 : 1) * std::pow(std::abs(c), 2 / n);
        const qreal y = b * std::pow(std::abs(sn), 2 / n);
        poly << QPointF(x, -(capStart + y));
    }
    for (qreal s = capStart; s > -ext; s -= 0.75)
        poly << QPointF(-fingerHalfWidth(f, s, capStart), -s);
    poly << QPointF(-fingerHalfWidth(f, -ext, capStart), ext);
    QPainterPath path;
    path.addPolygon(fingerTransform(f).map(poly));
    path.closeSubpath();
    return path;
}

// A crease across a finger at distance s from the root, as a slight arc.
QPainterPath fingerCrease(const Finger &f, qreal s, qreal span, qreal sag)
{
    const qreal hw = fingerHalfWidth(f, s, f.length - capHeight(f)) * span;
    QPainterPath c;
    c.moveTo(-hw, -s);
    c.quadTo(0, -s + sag, hw, -s);
    return fingerTransform(f).map(c);
}

struct Hand {
    Pts palm;           // outline of the palm from one end of the wrist to the other;
                        // the arm goes straight down from both ends to cutY
    Finger fingers[4];  // index, middle, ring, little
    Finger thumb;
    qreal cutY = 1e9;   // the arm is cut off below this line: no outline there
};

QPainterPath handPath(const Hand &h)
{
    QPainterPath path = smoothPath(h.palm);
    path.lineTo(h.palm.last().x(), h.cutY + 1);
    path.lineTo(h.palm.first().x(), h.cutY + 1);
    path.closeSubpath();
    for (const Finger &f : h.fingers)
        path = path.united(fingerPath(f, 14));
    path = path.united(fingerPath(h.thumb, 16));
    return path.simplified();
}

// Parameters of a hand built around a palm box.
struct HandPlan {
    qreal left = 40, right = 128, top = 80, bottom = 172;  // the palm
    qreal wristIn = 8;       // the wrist is this much narrower on each side
    qreal outerBulge = 3;    // the outer edge swells out at the mount of the moon
    qreal thenarBulge = 6;   // the ball of the thumb swells out on the left
    qreal cornerRound = 1;   // 0: square palm corners, 1: rounded
    qreal fingerLen[4] = {52, 60, 55, 42};
    qreal fingerW[4] = {18, 19, 18, 15};
    qreal tipRatio = 0.88;
    Tip tip = Tip::Round;
    qreal knuckle = 0;
    qreal spread = 4;        // degrees between neighbouring fingers
    qreal thumbLen = 52, thumbW = 24, thumbAngle = -38, thumbRootY = 0.62;
    Tip thumbTip = Tip::Round;
    qreal cut = 16;          // how far the arm reaches below the wrist line
};

Hand buildHand(const HandPlan &s)
{
    Hand h;
    const qreal W = s.right - s.left, H = s.bottom - s.top;
    const qreal cr = s.cornerRound;
    // From the left end of the wrist up round the ball of the thumb, across under the
    // fingers and down the outer edge to the right end of the wrist.
    h.palm = {
        {s.left + s.wristIn + W * 0.05, s.bottom},
        {s.left - s.thenarBulge * 0.4, s.top + 0.84 * H},
        {s.left - s.thenarBulge, s.top + 0.62 * H},
        {s.left - 1, s.top + 0.32 * H},
        {s.left + 2 + 2 * cr, s.top + 1},
        {s.left + W * 0.5, s.top - 1},
        {s.right - 4 - 3 * cr, s.top + 6},
        {s.right - 0.5 + 0.5 * (1 - cr), s.top + 0.2 * H},
        {s.right + s.outerBulge, s.top + 0.62 * H},
        {s.right - s.wristIn * 0.6, s.top + 0.9 * H},
        {s.right - s.wristIn, s.bottom},
    };
    h.cutY = s.bottom + s.cut;
    const qreal fx[4] = {0.15, 0.39, 0.63, 0.86};
    const qreal fy[4] = {2, -1, 1, 7};
    for (int i = 0; i < 4; ++i) {
        Finger &f = h.fingers[i];
        f.base = QPointF(s.left + W * fx[i], s.top + fy[i]);
        f.angle = (i - 1.3) * s.spread;
        f.length = s.fingerLen[i];
        f.width = s.fingerW[i];
        f.tipWidth = s.fingerW[i] * s.tipRatio;
        f.tip = s.tip;
        f.knuckle = s.knuckle;
    }
    // The thumb grows out of the ball of the thumb: its root lies deep in the palm.
    Finger &t = h.thumb;
    t.base = QPointF(s.left + W * 0.15, s.top + (s.thumbRootY + 0.08) * H);
    t.angle = s.thumbAngle;
    t.length = s.thumbLen + 0.12 * H;
    t.width = s.thumbW * 1.35;
    t.tipWidth = s.thumbW * 0.82;
    t.tip = s.thumbTip;
    t.knuckle = s.knuckle * 0.8;
    t.joints = 1;
    return h;
}

// Outline, fill and the creases of the fingers.
void drawHand(QPainter &p, const Hand &h, const QBrush &fill, const QColor &line, qreal lineW,
              const QColor &crease, qreal creaseW)
{
    const QPainterPath outline = handPath(h);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(outline);
    p.setClipRect(QRectF(-1000, -1000, 3000, 1000 + h.cutY));
    p.setPen(QPen(line, lineW, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.restore();

    p.save();
    p.setPen(QPen(crease, creaseW, Qt::SolidLine, Qt::RoundCap));
    for (const Finger &f : h.fingers) {
        p.drawPath(fingerCrease(f, 0.47 * f.length, 0.6, 1.2));
        p.drawPath(fingerCrease(f, 0.74 * f.length, 0.55, 1.0));
        p.drawPath(fingerCrease(f, 0.5, 0.7, -1.5));
    }
    p.drawPath(fingerCrease(h.thumb, 0.7 * h.thumb.length, 0.6, 1.4));
    p.restore();
}

// ---------------------------------------------------------------------------------
// Hand shapes (HEAD01 … HEAD05): drawn for the 161 × 217 box they are shown in.

struct HandType {
    const char *name;
    HandPlan plan;
    int lines;  // 0: only the three main lines, coarse; 1: a few more; 2: many fine ones
};

HandType handType(int n)
{
    HandType t{};
    HandPlan &s = t.plan;
    switch (n) {
    case 1:  // square: square palm, square fingertips
        t.name = "四角型";
        s.left = 37; s.right = 125; s.top = 80; s.bottom = 166;
        s.cornerRound = 0; s.wristIn = 3; s.outerBulge = 0.5; s.thenarBulge = 4;
        s.fingerLen[0] = 48; s.fingerLen[1] = 56; s.fingerLen[2] = 52; s.fingerLen[3] = 40;
        s.fingerW[0] = 19; s.fingerW[1] = 20; s.fingerW[2] = 19; s.fingerW[3] = 16.5;
        s.tipRatio = 0.98; s.tip = Tip::Square; s.spread = 2.5;
        s.thumbLen = 50; s.thumbW = 24; s.thumbTip = Tip::Square;
        t.lines = 1;
        break;
    case 2:  // knotty: long bony fingers, knuckles standing out
        t.name = "竹节型";
        s.left = 44; s.right = 120; s.top = 78; s.bottom = 168;
        s.cornerRound = 0.4; s.wristIn = 6; s.outerBulge = 1; s.thenarBulge = 4;
        s.fingerLen[0] = 60; s.fingerLen[1] = 70; s.fingerLen[2] = 64; s.fingerLen[3] = 50;
        s.fingerW[0] = 14.5; s.fingerW[1] = 15.5; s.fingerW[2] = 14.5; s.fingerW[3] = 12.5;
        s.tipRatio = 0.9; s.tip = Tip::Round; s.knuckle = 1.7; s.spread = 3.5;
        s.thumbLen = 52; s.thumbW = 19; s.thumbAngle = -35;
        t.lines = 2;
        break;
    case 3:  // pointed: slender hand, long fingers narrowing to points
        t.name = "尖头型";
        s.left = 49; s.right = 115; s.top = 80; s.bottom = 170;
        s.cornerRound = 1; s.wristIn = 5; s.outerBulge = 2; s.thenarBulge = 4;
        s.fingerLen[0] = 62; s.fingerLen[1] = 73; s.fingerLen[2] = 67; s.fingerLen[3] = 53;
        s.fingerW[0] = 13.5; s.fingerW[1] = 14.5; s.fingerW[2] = 13.5; s.fingerW[3] = 11.5;
        s.tipRatio = 0.5; s.tip = Tip::Pointed; s.spread = 3;
        s.thumbLen = 50; s.thumbW = 17; s.thumbAngle = -32; s.thumbTip = Tip::Pointed;
        t.lines = 2;
        break;
    case 4:  // conic: fuller palm, fingers narrowing to rounded cones
        t.name = "圆锥型";
        s.left = 40; s.right = 122; s.top = 84; s.bottom = 170;
        s.cornerRound = 1; s.wristIn = 4; s.outerBulge = 6; s.thenarBulge = 8;
        s.fingerLen[0] = 50; s.fingerLen[1] = 58; s.fingerLen[2] = 54; s.fingerLen[3] = 42;
        s.fingerW[0] = 18; s.fingerW[1] = 19; s.fingerW[2] = 18; s.fingerW[3] = 15;
        s.tipRatio = 0.7; s.tip = Tip::Conic; s.spread = 4;
        s.thumbLen = 50; s.thumbW = 23; s.thumbTip = Tip::Conic;
        t.lines = 1;
        break;
    default:  // primitive: thick heavy palm, short stubby fingers, few lines
        t.name = "原指型";
        s.left = 31; s.right = 131; s.top = 86; s.bottom = 168;
        s.cornerRound = 0.6; s.wristIn = 2; s.outerBulge = 3; s.thenarBulge = 6;
        s.fingerLen[0] = 38; s.fingerLen[1] = 43; s.fingerLen[2] = 40; s.fingerLen[3] = 31;
        s.fingerW[0] = 22; s.fingerW[1] = 23; s.fingerW[2] = 22; s.fingerW[3] = 19;
        s.tipRatio = 0.95; s.tip = Tip::Blunt; s.spread = 2;
        s.thumbLen = 40; s.thumbW = 30; s.thumbAngle = -42; s.thumbTip = Tip::Blunt;
        s.cut = 10;
        t.lines = 0;
        break;
    }
    return t;
}

void drawHandShape(QPainter &p, int n)
{
    p.scale(165.0 / 161, 260.0 / 217);
    p.fillRect(QRectF(0, 0, 161, 217), pal::paper);
    p.save();
    mirrorHand(p, 161);
    const HandType t = handType(n);
    const HandPlan &s = t.plan;
    const Hand h = buildHand(s);

    QLinearGradient g(s.left, 0, s.right, 0);
    g.setColorAt(0, pal::skin.lighter(103));
    g.setColorAt(0.55, pal::skin);
    g.setColorAt(1, pal::skinShade);
    drawHand(p, h, g, pal::ink, 1.4, QColor(150, 110, 85), 0.8);

    // The lines of the palm, in the palm's own proportions.
    const qreal L = s.left, R = s.right, T = s.top, B = s.bottom, W = R - L, H = B - T;
    auto at = [&](qreal x, qreal y) { return QPointF(L + x * W, T + y * H); };
    const qreal main = t.lines == 0 ? 1.6 : 1.0;
    p.save();
    p.setClipPath(handPath(h));
    p.setPen(QPen(QColor(120, 70, 50), main, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smoothPath({at(0.0, 0.3), at(0.18, 0.4), at(0.3, 0.62), at(0.3, 0.84), at(0.26, 1.0)}));
    p.drawPath(smoothPath({at(0.0, 0.3), at(0.3, 0.38), at(0.62, 0.48), at(0.86, 0.6)}));
    p.drawPath(smoothPath({at(1.02, 0.22), at(0.75, 0.2), at(0.5, 0.15), at(0.22, 0.06)}));
    if (t.lines >= 1) {
        p.setPen(QPen(QColor(150, 100, 75), 0.7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(smoothPath({at(0.48, 0.98), at(0.46, 0.6), at(0.43, 0.2)}));
    }
    if (t.lines >= 2) {
        p.drawPath(smoothPath({at(0.72, 0.75), at(0.68, 0.4), at(0.66, 0.18)}));
        p.drawPath(smoothPath({at(0.95, 0.85), at(0.78, 0.66), at(0.6, 0.55)}));
        p.drawPath(smoothPath({at(0.2, 0.8), at(0.35, 0.72), at(0.5, 0.7)}));
        p.drawPath(smoothPath({at(0.08, 0.55), at(0.15, 0.62), at(0.12, 0.78)}));
    }
    p.restore();

    // The arm fades out below the wrist.
    QLinearGradient fade(0, s.bottom, 0, h.cutY);
    QColor clear = pal::paper;
    clear.setAlpha(0);
    fade.setColorAt(0, clear);
    fade.setColorAt(1, pal::paper);
    p.fillRect(QRectF(0, s.bottom, 161, h.cutY - s.bottom + 2), fade);
    p.restore();

    p.setPen(pal::ink);
    p.setFont(artwork::songFont(21, true));
    p.drawText(QRectF(0, 184, 161, 28), Qt::AlignCenter, QString::fromUtf8(t.name));
    p.setPen(QColor(130, 100, 80));
    p.setFont(artwork::songFont(11));
    p.drawText(QRectF(4, 3, 153, 14), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("左手"));
}

// ---------------------------------------------------------------------------------
// Fingernails (ZJ01 … ZJ08): shown at natural size in a 233 × 185 box.

struct NailType {
    const char *name;
    const char *reading;
    qreal width, height;  // of the nail plate
    enum Shape { Oval, RoundTop, Circle, Shell, Egg, Square } shape;
};

const NailType kNails[8] = {
    {"长指甲", "性情温和，呼吸器官较弱", 33, 62, NailType::RoundTop},
    {"标准指甲", "身心健全，精力充沛", 36, 44, NailType::RoundTop},
    {"圆指甲", "为人圆融，人缘颇佳", 39, 39, NailType::Circle},
    {"短指甲", "性急好胜，心脏较弱", 42, 24, NailType::RoundTop},
    {"贝形指甲", "神经过敏，须防麻痹", 42, 46, NailType::Shell},
    {"蛋形指甲", "性情温顺，富于幻想", 31, 52, NailType::Egg},
    {"长窄的指甲", "体质纤弱，宜防脊椎病", 21, 60, NailType::Oval},
    {"扁平呈四角形", "多疑善虑，须防神经之疾", 40, 38, NailType::Square},
};

// The nail plate with its lower edge (the cuticle) centred at `root`.
QPainterPath nailPath(const NailType &n, QPointF root)
{
    const qreal w = n.width, h = n.height, x = root.x(), y = root.y();
    QPainterPath path;
    switch (n.shape) {
    case NailType::RoundTop:
    case NailType::Oval: {
        // Straight sides, rounded free edge; the cuticle a shallow arc.
        const qreal r = n.shape == NailType::Oval ? w / 2 : std::min(w / 2, h * 0.45);
        path.moveTo(x - w / 2, y - 3);
        path.lineTo(x - w / 2, y - h + r);
        path.cubicTo(x - w / 2, y - h + r * 0.2, x - w * 0.3, y - h, x, y - h);
        path.cubicTo(x + w * 0.3, y - h, x + w / 2, y - h + r * 0.2, x + w / 2, y - h + r);
        path.lineTo(x + w / 2, y - 3);
        path.quadTo(x, y + 4, x - w / 2, y - 3);
        break;
    }
    case NailType::Circle:
        path.addEllipse(QRectF(x - w / 2, y - h, w, h));
        break;
    case NailType::Egg:
        path.moveTo(x, y);
        path.cubicTo(x + w * 0.62, y, x + w * 0.56, y - h, x, y - h);
        path.cubicTo(x - w * 0.56, y - h, x - w * 0.62, y, x, y);
        break;
    case NailType::Shell:
        // Narrow at the root, fanning out with swelling sides to a broad curved edge.
        path.moveTo(x - w * 0.2, y);
        path.cubicTo(x - w * 0.42, y - h * 0.3, x - w * 0.54, y - h * 0.62, x - w * 0.5, y - h * 0.86);
        path.quadTo(x, y - h * 1.08, x + w * 0.5, y - h * 0.86);
        path.cubicTo(x + w * 0.54, y - h * 0.62, x + w * 0.42, y - h * 0.3, x + w * 0.2, y);
        path.quadTo(x, y + 2, x - w * 0.2, y);
        break;
    case NailType::Square:
        path.moveTo(x - w / 2, y);
        path.lineTo(x - w / 2, y - h + 2);
        path.quadTo(x - w / 2, y - h, x - w / 2 + 2, y - h);
        path.lineTo(x + w / 2 - 2, y - h);
        path.quadTo(x + w / 2, y - h, x + w / 2, y - h + 2);
        path.lineTo(x + w / 2, y);
        path.closeSubpath();
        break;
    }
    return path;
}

void drawNail(QPainter &p, int n)
{
    const NailType &nt = kNails[n - 1];
    p.fillRect(QRectF(0, 0, 232, 145), pal::paper);

    // The fingertip, seen from the back, coming up from the bottom edge; the pad of the
    // fingertip swells a little beyond the nail.
    const qreal cx = 44, top = 8, hw = 27;
    QPainterPath finger;
    finger.moveTo(cx - hw + 1, 150);
    finger.cubicTo(cx - hw, 110, cx - hw - 1.5, 70, cx - hw - 1, 46);
    finger.cubicTo(cx - hw - 0.5, 18, cx - hw * 0.5, top, cx, top);
    finger.cubicTo(cx + hw * 0.5, top, cx + hw + 0.5, 18, cx + hw + 1, 46);
    finger.cubicTo(cx + hw + 1.5, 70, cx + hw, 110, cx + hw - 1, 150);
    QLinearGradient g(cx - hw, 0, cx + hw, 0);
    g.setColorAt(0, pal::skinShade);
    g.setColorAt(0.35, pal::skin.lighter(104));
    g.setColorAt(1, pal::skinShade.darker(104));
    p.setPen(QPen(pal::ink, 1.4));
    p.setBrush(g);
    p.drawPath(finger);
    // Wrinkles over the last joint.
    p.setPen(QPen(QColor(160, 120, 95), 0.9, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal y = 120 + i * 4.5;
        p.drawArc(QRectF(cx - 14 + 1.5 * i, y, 28 - 3 * i, 7), 25 * 16, 130 * 16);
    }

    // The nail: the fold of skin round it, the plate, the half moon, the free edge, a sheen.
    const qreal rootY = std::max(90.0, 26 + nt.height);
    const QPainterPath nail = nailPath(nt, QPointF(cx, rootY));
    p.setPen(QPen(QColor(214, 172, 142), 4.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(nail);
    p.setPen(QPen(QColor(170, 120, 95), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(cx - nt.width * 0.55, rootY - 4, nt.width * 1.1, 12), 200 * 16, 140 * 16);
    QLinearGradient ng(cx - nt.width / 2, 0, cx + nt.width / 2, 0);
    ng.setColorAt(0, QColor(234, 186, 174));
    ng.setColorAt(0.4, QColor(250, 214, 204));
    ng.setColorAt(1, QColor(226, 176, 164));
    p.setPen(Qt::NoPen);
    p.setBrush(ng);
    p.drawPath(nail);
    p.save();
    p.setClipPath(nail);
    p.setBrush(QColor(253, 240, 234));
    const qreal moon = std::min(nt.width, nt.height) * 0.3;
    p.drawEllipse(QPointF(cx, rootY + 1), nt.width * 0.3, moon);
    p.setBrush(QColor(255, 250, 244));
    QPainterPath below = nail;
    below.translate(0, 4);
    p.drawPath(nail.subtracted(below));
    if (nt.shape == NailType::Shell) {
        // The ribs of a shell, fanning out from the root.
        p.setPen(QPen(QColor(205, 150, 140), 0.8));
        for (int i = -3; i <= 3; ++i)
            p.drawLine(QPointF(cx + i * 1.2, rootY + 6),
                       QPointF(cx + i * nt.width * 0.14, rootY - nt.height * 1.1));
    }
    p.setPen(QPen(QColor(255, 255, 255, 160), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - nt.width * 0.22, rootY - nt.height * 0.25),
               QPointF(cx - nt.width * 0.22, rootY - nt.height * 0.68));
    p.restore();
    p.setPen(QPen(pal::ink, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(nail);

    // The name and the reading beside the fingertip.
    const QString name = QString::fromUtf8(nt.name);
    const qreal tx = 84;
    p.setPen(QColor(120, 30, 20));
    p.setFont(artwork::songFont(name.size() > 5 ? 18 : 20, true));
    p.drawText(QRectF(tx, 38, 232 - tx - 2, 28), Qt::AlignLeft | Qt::AlignVCenter, name);
    p.setPen(QPen(QColor(170, 130, 100), 1));
    p.drawLine(QPointF(tx, 70), QPointF(228, 70));
    p.setPen(pal::ink);
    p.setFont(artwork::songFont(13));
    p.drawText(QRectF(tx, 78, 232 - tx, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(nt.reading));
}

// ---------------------------------------------------------------------------------
// Palm line charts: a palm, fingers up, white on black, laid out with the thumb on the
// left and drawn mirrored (a left palm, thumb on the right). Drawn for the 185 × 225 box
// they are shown in.

constexpr qreal kChartW = 185, kChartH = 225;

const Hand &chartHand()
{
    static const Hand hand = [] {
        HandPlan s;
        s.left = 52; s.right = 154; s.top = 94; s.bottom = 212;
        s.wristIn = 10; s.outerBulge = 3; s.thenarBulge = 8; s.cornerRound = 1;
        s.fingerLen[0] = 60; s.fingerLen[1] = 72; s.fingerLen[2] = 66; s.fingerLen[3] = 50;
        s.fingerW[0] = 21; s.fingerW[1] = 22; s.fingerW[2] = 21; s.fingerW[3] = 18;
        s.tipRatio = 0.88; s.tip = Tip::Round; s.spread = 4;
        s.thumbLen = 56; s.thumbW = 27; s.thumbAngle = -38; s.thumbRootY = 0.6;
        s.cut = 20;
        return buildHand(s);
    }();
    return hand;
}

// The main lines as the charts draw them when another line is in question.
enum class Line { Life, Head, Heart, Fate, Sun, Marriage };

const Pts kLife = {{52, 121}, {68, 128}, {80, 145}, {85, 170}, {81, 194}, {74, 214}};
const Pts kHead = {{52, 121}, {76, 129}, {105, 138}, {137, 151}};
const Pts kHeart = {{155, 122}, {135, 120}, {112, 116}, {92, 110}, {76, 100}};
const Pts kFate = {{97, 212}, {95, 170}, {92, 130}, {90, 100}};

struct Mount {
    QPointF centre;
    qreal rx, ry;
    qreal hatchAngle;
    const char *name;
};

enum MountId { Venus, Jupiter, Saturn, Apollo, Mercury, Moon, Mars };

const Mount kMounts[] = {
    {{66, 178}, 15, 27, 35, "金星丘"},
    {{68, 110}, 12, 8, -35, "木星丘"},
    {{92, 104}, 11, 7, 35, "土星丘"},
    {{115, 106}, 11, 7, -35, "太阳丘"},
    {{138, 113}, 10, 7, 35, "水星丘"},
    {{139, 180}, 13, 26, -35, "月丘"},
    {{108, 162}, 16, 17, 90, "火星平原"},
};

void hatchEllipse(QPainter &p, const Mount &m, const QColor &colour, qreal spacing, qreal width)
{
    p.save();
    QPainterPath area;
    area.addEllipse(m.centre, m.rx, m.ry);
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(QPen(colour, width));
    p.translate(m.centre);
    p.rotate(m.hatchAngle);
    const qreal r = std::max(m.rx, m.ry) + 2;
    for (qreal d = -r; d <= r; d += spacing)
        p.drawLine(QPointF(d, -r), QPointF(d, r));
    p.restore();
}

struct Mark {
    QPainterPath path;
    qreal width = 3.2;
    QColor colour = pal::blue;
    bool glow = true;
    bool origin = false;  // a round dot where the line starts, to show which way it runs
};

struct Label {
    const char *text;
    QPointF centre;
    bool vertical = false;          // one character under the other
    QPointF target = {-1, -1};      // a thin leader runs to here (none if negative)
};

struct Chart {
    Line line = Line::Life;            // the line in question: its faint twin is left out
    std::vector<Mark> marks;           // the line in question, in blue
    std::vector<Label> labels;         // small grey names of mounts
    std::vector<MountId> mounts;       // mounts named by the option, hatched brighter
    bool centreLine = false;           // the middle finger's centre line, dashed
    bool showFate = true;              // the faint fate line
};

// The chart without lettering, with pens scaled by `pen` (the magnified inset uses thinner pens).
void drawChartScene(QPainter &p, const Chart &c, qreal pen)
{
    const Hand &h = chartHand();
    const QPainterPath outline = handPath(h);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(pal::palmFill);
    p.drawPath(outline);
    p.setClipPath(outline, Qt::IntersectClip);
    for (int i = 0; i < int(std::size(kMounts)); ++i) {
        const bool named = std::find(c.mounts.begin(), c.mounts.end(), MountId(i)) != c.mounts.end();
        hatchEllipse(p, kMounts[i], named ? pal::hatchNamed : pal::hatch, 3.4 * pen, (named ? 0.9 : 0.7) * pen);
    }
    p.restore();

    p.save();
    p.setClipRect(QRectF(-1000, -1000, 3000, 1000 + h.cutY), Qt::IntersectClip);
    p.setPen(QPen(pal::outline, 1.5 * pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    p.restore();
    p.save();
    p.setPen(QPen(pal::crease, 0.8 * pen, Qt::SolidLine, Qt::RoundCap));
    for (const Finger &f : h.fingers) {
        p.drawPath(fingerCrease(f, 0.47 * f.length, 0.6, 1.2));
        p.drawPath(fingerCrease(f, 0.74 * f.length, 0.55, 1.0));
        p.drawPath(fingerCrease(f, 0.5, 0.75, -1.5));
    }
    p.drawPath(fingerCrease(h.thumb, 0.7 * h.thumb.length, 0.6, 1.4));
    // The bracelets of the wrist.
    p.drawPath(smoothPath({{74, 216}, {100, 219}, {136, 216}}));
    p.drawPath(smoothPath({{75, 221}, {100, 224}, {135, 221}}));
    p.restore();

    if (c.centreLine) {
        const Finger &mid = h.fingers[1];
        const QPointF top = fingerTransform(mid).map(QPointF(0, -mid.length - 4));
        p.setPen(QPen(QColor(200, 200, 200), 1.0 * pen, Qt::DashLine));
        p.drawLine(top, QPointF(mid.base.x() + 0.5, kChartH));
    }

    p.save();
    p.setPen(QPen(pal::faint, 1.4 * pen, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (c.line != Line::Life)
        p.drawPath(smoothPath(kLife));
    if (c.line != Line::Head)
        p.drawPath(smoothPath(kHead));
    if (c.line != Line::Heart)
        p.drawPath(smoothPath(kHeart));
    if (c.line != Line::Fate && c.showFate)
        p.drawPath(smoothPath(kFate));
    p.restore();

    p.save();
    p.setBrush(Qt::NoBrush);
    for (const Mark &m : c.marks) {
        if (!m.glow)
            continue;
        QColor glow = m.colour;
        glow.setAlpha(70);
        p.setPen(QPen(glow, (m.width + 3) * pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(m.path);
    }
    for (const Mark &m : c.marks) {
        p.setPen(QPen(m.colour, m.width * pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(m.path);
    }
    for (const Mark &m : c.marks) {
        if (!m.origin)
            continue;
        p.setPen(QPen(pal::ground, 1.0 * pen));
        p.setBrush(m.colour);
        p.drawEllipse(m.path.pointAtPercent(0), m.width * 1.15 * pen, m.width * 1.15 * pen);
        p.setBrush(Qt::NoBrush);
    }
    p.restore();
}

void drawLabels(QPainter &p, const std::vector<Label> &labels)
{
    const qreal px = 10;
    p.setFont(artwork::songFont(px));
    for (const Label &l : labels) {
        const QString text = QString::fromUtf8(l.text);
        const qreal w = l.vertical ? px + 2 : px * text.size() + 2;
        const qreal h = l.vertical ? (px + 1) * text.size() : px + 3;
        const QRectF box(l.centre.x() - w / 2, l.centre.y() - h / 2, w, h);
        if (l.target.x() >= 0) {
            // The leader leaves the box on the side facing the target.
            const QPointF d = l.target - l.centre;
            const qreal t = std::min(std::abs(d.x()) > 0.01 ? (w / 2 + 2) / std::abs(d.x()) : 1e9,
                                     std::abs(d.y()) > 0.01 ? (h / 2 + 2) / std::abs(d.y()) : 1e9);
            p.setPen(QPen(pal::leader, 0.7));
            p.drawLine(l.centre + d * std::min(t, 1.0), l.target);
            p.setPen(Qt::NoPen);
            p.setBrush(pal::leader);
            p.drawEllipse(l.target, 1.1, 1.1);
        }
        // A dark patch under the letters keeps them clear of the hatching.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(10, 10, 12, 225));
        p.drawRoundedRect(box.adjusted(-1, 0, 1, 0), 2, 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(pal::label);
        if (l.vertical) {
            for (int i = 0; i < text.size(); ++i)
                uprightText(p, QRectF(box.left(), box.top() + i * (px + 1), w, px + 1), Qt::AlignCenter,
                            text.mid(i, 1));
        } else {
            uprightText(p, box, Qt::AlignCenter, text);
        }
    }
}

// The charts sit a little right of the box's middle line so that thumb and outer edge
// have the same margin.
constexpr qreal kChartShift = 5;

// The chart's ground, mirrored so that the hand shows its thumb on the right, with a
// small "左手" in the free top corner.
void startChart(QPainter &p)
{
    p.scale(146.0 / kChartW, 227.0 / kChartH);
    p.fillRect(QRectF(0, 0, kChartW, kChartH), pal::ground);
    p.setPen(pal::label);
    p.setFont(artwork::songFont(11));
    p.drawText(QRectF(6, 4, 40, 14), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("左手"));
    mirrorHand(p, kChartW);
    p.translate(kChartShift, 0);
}

void drawChart(QPainter &p, const Chart &c)
{
    startChart(p);
    drawChartScene(p, c, 1.0);
    drawLabels(p, c.labels);
}

// Where the outer edge of the palm lies at height y.
qreal outerEdge(qreal y)
{
    static const QPainterPath outline = handPath(chartHand());
    qreal x = 175;
    while (x > 100 && !outline.contains(QPointF(x, y)))
        x -= 0.25;
    return x;
}

// ---------------------------------------------------------------------------------
// The options of each line.

Mark mark(const Pts &pts, qreal width = 3.2)
{
    return Mark{smoothPath(pts), width, pal::blue};
}

Mark markPath(const QPainterPath &path, qreal width = 3.2)
{
    return Mark{path, width, pal::blue};
}

// A line whose start matters to the reading: it begins with a dot.
Mark markFrom(const Pts &pts, qreal width = 3.2)
{
    Mark m = mark(pts, width);
    m.origin = true;
    return m;
}

// Names lettered in the black margin, with leaders to their mounts.
const Label kJupiterLabel{kMounts[Jupiter].name, {27, 90}, false, {64, 108}};
const Label kMoonLabel{kMounts[Moon].name, {172, 186}, true, {148, 186}};
const Label kMercuryLabel{kMounts[Mercury].name, {172, 126}, true, {144, 116}};
const Label kMarsLabel{kMounts[Mars].name, {108, 184}};
const Label kSaturnLabel{kMounts[Saturn].name, {30, 62}, false, {88, 100}};

Chart lifeChart(int n)
{
    Chart c;
    c.line = Line::Life;
    switch (n) {
    case 1:  // swinging out past the middle finger's centre line
        c.centreLine = true;
        c.marks.push_back(mark({{52, 121}, {72, 128}, {94, 146}, {103, 172}, {97, 198}, {88, 216}}));
        break;
    case 2:  // a tight arc inside the centre line, hugging the thumb
        c.centreLine = true;
        c.marks.push_back(mark({{52, 121}, {61, 130}, {68, 152}, {70, 178}, {67, 200}, {63, 214}}));
        break;
    case 3:  // reaching the centre line
        c.centreLine = true;
        c.marks.push_back(mark({{52, 121}, {70, 128}, {86, 146}, {92.5, 171}, {89, 196}, {81, 215}}));
        break;
    case 4: {  // broken on the way
        const QPainterPath life = smoothPath(kLife);
        c.marks.push_back(markPath(subPath(life, 0, 0.44)));
        QPainterPath rest = subPath(life, 0.55, 1);
        rest.translate(-3, 0);
        c.marks.push_back(markPath(rest));
        break;
    }
    case 5: {  // parting into two forks on the way
        c.marks.push_back(mark(kLife));
        c.marks.push_back(mark({{84, 160}, {90, 180}, {97, 200}, {103, 214}}));
        break;
    }
    default:  // straight at first, then bending round the thumb
        c.marks.push_back(markPath([] {
            QPainterPath path;
            path.moveTo(52, 121);
            path.lineTo(85, 165);
            path.cubicTo(89, 177, 83, 200, 76, 215);
            return path;
        }()));
        break;
    }
    return c;
}

// A chain of small links along part of a path.
QPainterPath chain(const QPainterPath &path, qreal from, qreal to, int links)
{
    QPainterPath out;
    const qreal len = path.length() * (to - from) / links;
    for (int i = 0; i < links; ++i) {
        const qreal t = from + (to - from) * (i + 0.5) / links;
        const QPointF c = path.pointAtPercent(t);
        const qreal angle = path.angleAtPercent(t);
        QTransform tr;
        tr.translate(c.x(), c.y());
        tr.rotate(-angle);
        QPainterPath link;
        link.addEllipse(QPointF(0, 0), len * 0.64, 3.4);
        out.addPath(tr.map(link));
    }
    return out;
}

Chart headChart(int n)
{
    Chart c;
    c.line = Line::Head;
    switch (n) {
    case 1:  // starting above the life line, on the side of the mount of Jupiter
        c.marks.push_back(mark({{55, 110}, {78, 120}, {106, 134}, {138, 149}}));
        c.labels.push_back(kJupiterLabel);
        c.mounts.push_back(Jupiter);
        break;
    case 2:  // starting with the life line, straight across the palm
        c.marks.push_back(mark({{52, 121}, {80, 123.5}, {118, 126.5}, {155, 129}}));
        break;
    case 3:  // starting with the life line, sloping down to the middle of the mount of the moon
        c.marks.push_back(mark({{52, 121}, {78, 130}, {106, 146}, {128, 166}, {139, 182}}));
        c.labels.push_back(kMoonLabel);
        c.mounts.push_back(Moon);
        break;
    case 4: {  // ending in three or more forks
        c.marks.push_back(mark({{52, 121}, {76, 129}, {100, 137}, {117, 143}}));
        c.marks.push_back(mark({{117, 143}, {130, 138}, {142, 135}}, 2.6));
        c.marks.push_back(mark({{117, 143}, {131, 146}, {144, 149}}, 2.6));
        c.marks.push_back(mark({{117, 143}, {128, 154}, {137, 164}}, 2.6));
        break;
    }
    case 5: {  // chained at its start
        const QPainterPath head = smoothPath(kHead);
        c.marks.push_back(Mark{chain(head, 0.0, 0.4, 5), 2.0, pal::blue});
        c.marks.push_back(markPath(subPath(head, 0.4, 1)));
        break;
    }
    default:  // starting below the life line, inside it, and crossing it
        c.marks.push_back(mark({{62, 150}, {70, 139}, {84, 133}, {108, 139}, {137, 151}}));
        break;
    }
    return c;
}

Chart heartChart(int n)
{
    Chart c;
    c.line = Line::Heart;
    switch (n) {
    case 1:  // across the whole mount of Jupiter to its far end, the edge of the palm
        c.marks.push_back(mark({{155, 122}, {132, 120}, {106, 116}, {80, 111}, {64, 108}, {53, 104}}));
        c.labels.push_back(kJupiterLabel);
        c.mounts.push_back(Jupiter);
        break;
    case 2:  // reaching the mount of Jupiter and stopping at its near edge
        c.marks.push_back(mark({{155, 122}, {132, 120}, {108, 116}, {92, 113}, {81, 111}}));
        c.labels.push_back(kJupiterLabel);
        c.mounts.push_back(Jupiter);
        break;
    case 3:  // ending between the mounts of Jupiter and Saturn
        c.marks.push_back(mark({{155, 122}, {132, 120}, {108, 115}, {90, 109}, {80, 101}}));
        c.labels.push_back(kJupiterLabel);
        c.mounts.push_back(Jupiter);
        c.mounts.push_back(Saturn);
        break;
    case 4:  // ending in two forks
        c.marks.push_back(mark({{155, 122}, {132, 120}, {110, 116}, {93, 111}}));
        c.marks.push_back(mark({{93, 111}, {83, 104}, {76, 96}}, 2.8));
        c.marks.push_back(mark({{93, 111}, {79, 112}, {64, 112}}, 2.8));
        break;
    case 5:  // straight, stopping under the middle finger
        c.marks.push_back(mark({{155, 121}, {91, 115}}));
        break;
    default:  // curving up toward the middle finger
        c.marks.push_back(mark({{155, 122}, {136, 121}, {116, 117}, {101, 109}, {94, 100}, {92, 92}}));
        break;
    }
    return c;
}

Chart fateChart(int n)
{
    Chart c;
    c.line = Line::Fate;
    switch (n) {
    case 1:  // out of the life line at the middle of the palm, across the heart line
        c.marks.push_back(markFrom({{84.5, 172}, {88, 152}, {90.5, 128}, {91, 108}, {91, 94}}));
        c.labels.push_back({"生命线", {40, 204}, false, {80, 196}});
        break;
    case 2:  // from the mount of the moon toward the mount of Saturn
        c.marks.push_back(mark({{136, 198}, {121, 170}, {103, 136}, {93, 102}}));
        c.labels.push_back(kMoonLabel);
        c.mounts.push_back(Moon);
        c.mounts.push_back(Saturn);
        break;
    case 3:  // only from under the middle finger down to the heart line
        c.marks.push_back(mark({{92, 94}, {92, 102}, {92, 110}}, 3.6));
        break;
    case 4:  // rising beside the life line and touching it, then on toward the mount of Saturn
        c.marks.push_back(markFrom({{96, 206}, {88, 192}, {84.5, 176}, {87, 156}, {90, 132}, {92, 106}}));
        c.labels.push_back({"生命线", {40, 204}, false, {80, 196}});
        c.labels.push_back(kSaturnLabel);
        c.mounts.push_back(Saturn);
        break;
    case 5:  // toward the middle finger, with branches toward the index and ring fingers
        c.marks.push_back(mark({{97, 212}, {95, 170}, {92, 130}, {91, 97}}));
        c.marks.push_back(mark({{92, 134}, {80, 117}, {69, 100}}, 2.8));
        c.marks.push_back(mark({{92, 134}, {105, 117}, {115, 100}}, 2.8));
        break;
    default:  // from just above the wrist, straight up the middle toward the middle finger
        c.marks.push_back(markFrom({{98, 213}, {96, 170}, {93, 130}, {91, 92}}));
        c.labels.push_back({"手腕", {150, 216}, false, {112, 218}});
        break;
    }
    return c;
}

Chart sunChart(int n)
{
    Chart c;
    c.line = Line::Sun;
    switch (n) {
    case 1:  // from the mount of the moon
        c.marks.push_back(mark({{139, 196}, {131, 170}, {121, 135}, {116, 100}}));
        c.labels.push_back(kMoonLabel);
        c.mounts.push_back(Moon);
        break;
    case 2:  // from the life line
        c.marks.push_back(mark({{84, 180}, {97, 160}, {109, 130}, {116, 100}}));
        break;
    case 3:  // from the plain of Mars in the middle of the palm
        c.marks.push_back(mark({{111, 165}, {114, 135}, {116, 100}}));
        c.labels.push_back(kMarsLabel);
        c.mounts.push_back(Mars);
        break;
    case 4:  // from the mount of Mercury under the little finger, up into the ring finger's mount
        c.marks.push_back(markFrom({{144, 117}, {132, 113}, {122, 106}, {117, 99}, {116, 93}}));
        c.labels.push_back(kMercuryLabel);
        c.mounts.push_back(Mercury);
        break;
    case 5:  // from the heart line
        c.marks.push_back(mark({{116, 117}, {116, 108}, {116, 100}}, 3.6));
        break;
    default:  // from just above the wrist
        c.marks.push_back(mark({{119, 210}, {119, 170}, {117, 135}, {116, 100}}));
        break;
    }
    return c;
}

// The marriage lines sit on the outer edge between the little finger and the heart line;
// they are drawn small on the hand and again magnified in a round inset.
const QPointF kMarriageFocus(143, 112.5);
constexpr qreal kInsetMag = 2.4;
const QPointF kInsetCentre(96, 176);
constexpr qreal kInsetR = 48;

Chart marriageChart(int n)
{
    Chart c;
    c.line = Line::Marriage;
    c.showFate = false;
    const qreal w = 1.5;
    auto from = [](qreal y) { return QPointF(outerEdge(y) + 0.5, y); };
    switch (n) {
    case 1:  // curving up
        c.marks.push_back(mark({from(113), {147, 112.6}, {141, 110}, {137, 105.5}}, w));
        break;
    case 2:  // curving down
        c.marks.push_back(mark({from(108), {147, 108.4}, {141, 111}, {137, 115.5}}, w));
        break;
    case 3:  // horizontal and long
        c.marks.push_back(mark({from(110), {138, 110.3}, {120, 110.8}}, w));
        break;
    case 4: {  // with a mark on it: an island
        c.marks.push_back(mark({from(110), {148.6, 110}}, w));
        c.marks.push_back(mark({{141.4, 110}, {135, 110.2}}, w));
        QPainterPath island;
        island.addEllipse(QPointF(145, 110), 3.6, 2.0);
        c.marks.push_back(markPath(island, 1.3));
        break;
    }
    default:  // several lines, none of them clear
        for (int i = 0; i < 4; ++i) {
            const qreal y = 104.5 + i * 3.6;
            const qreal len = 5 + (i % 2) * 3 + (i == 2) * 1.5;
            c.marks.push_back(Mark{smoothPath({from(y), {outerEdge(y) - len, y + 0.4 * (i - 1.5)}}),
                                   0.7, pal::blueFaint, false});
        }
        break;
    }
    return c;
}

void drawMarriageChart(QPainter &p, const Chart &c)
{
    startChart(p);
    drawChartScene(p, c, 1.0);

    // The magnifier: a ring round the place on the hand, joined to a round inset.
    const qreal focusR = kInsetR / kInsetMag;
    const QPointF toInset = kInsetCentre - kMarriageFocus;
    const QPointF u = toInset / std::hypot(toInset.x(), toInset.y());
    p.setPen(QPen(QColor(215, 215, 215), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kMarriageFocus, focusR, focusR);
    p.drawLine(kMarriageFocus + u * focusR, kInsetCentre - u * kInsetR);

    p.save();
    QPainterPath disc;
    disc.addEllipse(kInsetCentre, kInsetR, kInsetR);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::ground);
    p.drawPath(disc);
    p.setClipPath(disc);
    p.translate(kInsetCentre);
    p.scale(kInsetMag, kInsetMag);
    p.translate(-kMarriageFocus);
    drawChartScene(p, c, 1.4 / kInsetMag);
    p.restore();
    p.setPen(QPen(QColor(225, 225, 225), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kInsetCentre, kInsetR, kInsetR);

    // Names inside the inset, at magnified places.
    auto inset = [](QPointF q) { return kInsetCentre + (q - kMarriageFocus) * kInsetMag; };
    // 小指 sits on the finger, clear of the crease at its root, whose end would otherwise
    // peek out beside the letters like a full stop.
    drawLabels(p, {{"小指", inset({137.5, 96})}, {"感情线", inset({139, 126})}});
}

// ---------------------------------------------------------------------------------

void registerPieces()
{
    using artwork::Folder;
    for (int n = 1; n <= 5; ++n)
        artwork::add({QString("HEAD0%1").arg(n), Folder::Illustrations, {165, 260}, "jpg",
                      [n](QPainter &p) { drawHandShape(p, n); }});
    for (int n = 1; n <= 8; ++n)
        artwork::add({QString("ZJ0%1").arg(n), Folder::Illustrations, {232, 145}, "jpg",
                      [n](QPainter &p) { drawNail(p, n); }});
    struct Family {
        const char *prefix;
        int count;
        Chart (*make)(int);
    };
    const Family families[] = {
        {"SM0", 6, lifeChart}, {"ZH0", 6, headChart}, {"GQ0", 6, heartChart},
        {"MY0", 6, fateChart}, {"SUN0", 6, sunChart},
    };
    for (const Family &f : families)
        for (int n = 1; n <= f.count; ++n) {
            const Chart c = f.make(n);
            artwork::add({QString(f.prefix) + QString::number(n), Folder::Illustrations, {146, 227},
                          "jpg", [c](QPainter &p) { drawChart(p, c); }});
        }
    for (int n = 1; n <= 5; ++n) {
        const Chart c = marriageChart(n);
        artwork::add({QString("HUNYIN0%1").arg(n), Folder::Illustrations, {146, 227}, "jpg",
                      [c](QPainter &p) { drawMarriageChart(p, c); }});
    }
}

ARTWORK_FAMILY(registerPieces);

}  // namespace
