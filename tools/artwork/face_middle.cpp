// Pictures of the middle zone of the face: the eleven brow forms, five eye forms, four
// nose forms and two cheekbone forms, and the headers of the nose and cheekbone dialogs.
#include "artwork.h"
#include "face_kit.h"
#include "kit.h"

#include <QPainterPath>
#include <QtMath>

#include <cmath>
#include <functional>

namespace {

using namespace facekit;
using artwork::kit::cubics;

QString u(const char *text) { return QString::fromUtf8(text); }

// ---------------------------------------------------------------------------------
// Brows: a strip of face across both brows and eyes.

const QSize browSize(280, 165);
constexpr qreal browCx = 140;

struct BrowStrip {
    Brow left;        // the brow on the left of the picture (the face's right brow)
    Brow right;       // on the right of the picture; mirrored from `left` unless set apart
    bool ownRight = false;
    qreal ridge = 0;  // 0..1: a high brow ridge throws the eyes into shadow
    const char *name = "";
};

// The skin of a strip across the face, lit from above its middle: shade at the temples
// (from `templeTop`, `templeHeight` high), a shadow beside each side of the nose's bridge
// (through points given as a distance from the centre line and a height, ending below
// the picture), and a blush on each cheek (centred `cheek.x()` from the centre line).
struct StripGround {
    qreal templeTop, templeHeight;
    QPointF bridgeTop, bend1, bend2;
    qreal bridgeWidth;
    QRectF cheek;  // x: distance of its centre from the centre line; y, width, height
};

void drawStripGround(QPainter &p, const QSize &size, qreal cx, const StripGround &g)
{
    const qreal w = size.width(), h = size.height();
    fillSkin(p, QRectF(0, 0, w, h), QPointF(cx, h * 0.35));
    softSpot(p, QRectF(-40, g.templeTop, 80, g.templeHeight), QColor(190, 140, 112, 120));
    softSpot(p, QRectF(w - 40, g.templeTop, 80, g.templeHeight), QColor(190, 140, 112, 120));
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath bridge(QPointF(cx + side * g.bridgeTop.x(), g.bridgeTop.y()));
        bridge.cubicTo(QPointF(cx + side * g.bend1.x(), g.bend1.y()), QPointF(cx + side * g.bend2.x(), g.bend2.y()),
                       QPointF(cx + side * g.bridgeTop.x(), h + 4));
        softStroke(p, bridge, g.bridgeWidth, QColor(190, 140, 112, 55));
        softSpot(p, QRectF(cx + side * g.cheek.x() - g.cheek.width() / 2, g.cheek.y(), g.cheek.width(), g.cheek.height()),
                 QColor(240, 170, 150, 50));
    }
}

// Where a brow on the left of the picture lies: its head and tail, each as a distance
// from the centre line and a height.
struct BrowPlace {
    qreal headDx = 16, headY = 66, tailDx = 104, tailY = 62;
};
// Its shape: the rise of the arch and where it peaks, and its thickness at the head, at
// the peak and at the tail.
struct BrowShape {
    qreal arch = 8, peak = 0.62, headWidth = 11, bodyWidth = 10, tailWidth = 2.5;
};

Brow leftBrow(const BrowPlace &at, const BrowShape &shape)
{
    Brow b;
    b.head = QPointF(browCx - at.headDx, at.headY);
    b.tail = QPointF(browCx - at.tailDx, at.tailY);
    b.arch = shape.arch;
    b.peak = shape.peak;
    b.headWidth = shape.headWidth;
    b.bodyWidth = shape.bodyWidth;
    b.tailWidth = shape.tailWidth;
    return b;
}

Brow mirrored(Brow b)
{
    b.head.setX(2 * browCx - b.head.x());
    b.tail.setX(2 * browCx - b.tail.x());
    b.seed += 17;
    return b;
}

void drawBrowStrip(QPainter &p, const BrowStrip &s)
{
    const qreal cx = browCx;
    drawStripGround(p, browSize, cx, {30, 130, {20, 74}, {16, 100}, {17, 130}, 24, {62, 128, 100, 50}});
    // Light down the bridge of the nose.
    softSpot(p, QRectF(cx - 8, 70, 16, 90), QColor(255, 240, 226, 90));

    if (s.ridge > 0) {
        // A high brow ridge: a bar of bone along the brows, lit on top, that overhangs the
        // eyes; its shadow falls straight under it onto the upper lids, not below the eyes.
        for (int side = -1; side <= 1; side += 2) {
            QPainterPath bar(QPointF(cx + side * 12, 60));
            bar.cubicTo(QPointF(cx + side * 40, 46), QPointF(cx + side * 80, 46), QPointF(cx + side * 118, 58));
            softStroke(p, bar.translated(0, -6), 24, QColor(255, 244, 232, int(200 * s.ridge)));
            softStroke(p, bar.translated(0, -9), 8, QColor(255, 250, 244, int(180 * s.ridge)));
            QPainterPath under(QPointF(cx + side * 18, 70));
            under.cubicTo(QPointF(cx + side * 45, 66), QPointF(cx + side * 80, 66), QPointF(cx + side * 110, 72));
            softStroke(p, under, 14, QColor(100, 62, 48, int(140 * s.ridge)));
            softSpot(p, QRectF(cx + side * 62 - 46, 68, 92, 26), QColor(120, 78, 60, int(120 * s.ridge)));
        }
    } else {
        for (int side = -1; side <= 1; side += 2)
            softSpot(p, QRectF(cx + side * 60 - 46, 80, 92, 36), QColor(185, 135, 108, 80));
    }

    for (int side = -1; side <= 1; side += 2) {
        Eye e;
        e.centre = QPointF(cx + side * 62, 106);
        e.width = 64;
        e.opening = 18;
        e.outward = side;
        e.irisRadius = 9.5;
        e.crease = 0.9;
        drawEye(p, e);
    }
    drawBrow(p, s.left);
    drawBrow(p, s.ownRight ? s.right : mirrored(s.left));
    drawLabel(p, u(s.name), QPointF(cx, 148), 21);
}

// One brow picture: where the brow lies, its shape, the density of its hairs, and
// anything else about it (`more`), which may also set the strip apart.
struct BrowPicture {
    int number;
    const char *name;
    BrowPlace at;
    BrowShape shape;
    qreal density = 1;
    std::function<void(BrowStrip &)> more = nullptr;
};

void registerBrows()
{
    const std::vector<BrowPicture> brows = {
        // 1 眉长而秀色润: long, fine and glossy, an even band that runs well past the corner
        // of the eye towards the temple.
        {1, "眉长而秀色润", {14, 66, 134, 70}, {8, 0.55, 6.5, 6, 1.4}, 1.5, [](BrowStrip &s) {
             s.left.colour = QColor(18, 13, 12);
             s.left.gloss = 1.0;
         }},
        // 2 眉交连: the brows grow together over the root of the nose.
        {2, "眉交连", {-4, 66, 104, 62}, {8, 0.66, 10, 11, 2.5}, 1.3},
        // 3 眉短: short brows, not reaching the outer corner of the eye.
        {3, "眉短", {22, 66, 66, 62}, {4, 0.5, 12, 12, 7}},
        // 4 弯月眉: a thin even band bent into a high arc like a crescent moon.
        {4, "弯月眉", {20, 74, 104, 76}, {24, 0.5, 5.5, 7.5, 1.6}, 1.2},
        // 5 柳叶眉: a willow leaf: short of the eye's corner, swelling before the middle and
        // pointed at both ends, gently bent, soft brown.
        {5, "柳叶眉", {24, 66, 100, 66}, {7, 0.42, 1.2, 12, 0.5}, 1.2,
         [](BrowStrip &s) { s.left.colour = QColor(74, 54, 42); }},
        // 6 一字眉: straight and level, of even thickness, like the character 一.
        {6, "一字眉", {16, 64, 108, 64}, {0, 0.62, 10, 10, 8}, 1.2},
        // 7 八字眉: the outer ends drop, like the character 八.
        {7, "八字眉", {16, 54, 104, 82}, {3, 0.4, 11, 10, 2.5}},
        // 8 眉头带箭: the hairs at the head of the brow stand up like arrows.
        {8, "眉头带箭", {}, {8, 0.62, 12, 10, 2.5}, 1.1,
         [](BrowStrip &s) { s.left.hair = Brow::Hair::Arrow; }},
        // 9 眉毛杂乱眉骨高: scattered hairs on a high, jutting brow ridge.
        {9, "眉毛杂乱眉骨高", {16, 60, 106, 58}, {8, 0.62, 12, 12, 6}, 1.3, [](BrowStrip &s) {
             s.left.hair = Brow::Hair::Messy;
             s.ridge = 1;
         }},
        // 10 眉粗折断: thick brows broken by a gap.
        {10, "眉粗折断", {}, {8, 0.62, 15, 15, 5}, 1.3, [](BrowStrip &s) {
             s.left.gapFrom = 0.40;
             s.left.gapTo = 0.54;
         }},
        // 11 高低眉: one brow clearly higher than the other.
        {11, "高低眉", {}, {}, 1, [](BrowStrip &s) {
             s.left.seed = 11 * 31;
             s.right = mirrored(s.left);
             s.right.head.ry() -= 18;
             s.right.tail.ry() -= 18;
             s.left.head.ry() += 2;
             s.left.tail.ry() += 2;
             s.ownRight = true;
         }},
    };
    for (const BrowPicture &brow : brows) {
        BrowStrip strip;
        strip.left = leftBrow(brow.at, brow.shape);
        strip.left.density = brow.density;
        strip.left.seed = unsigned(100 + brow.number);
        strip.name = brow.name;
        if (brow.more)
            brow.more(strip);
        artwork::add({QString("F_2_MEI%1").arg(brow.number), artwork::Folder::Illustrations, browSize,
                      "jpg", [strip](QPainter &p) { drawBrowStrip(p, strip); }});
    }
}

// ---------------------------------------------------------------------------------
// Eyes: a strip across both eyes.

const QSize eyeSize(280, 135);
constexpr qreal eyeCx = 140;

struct EyeStrip {
    Eye eye;               // the eye on the left of the picture; the other is mirrored
    QPointF rightLook;     // iris offset of the eye on the right (set apart for a squint)
    bool ownLook = false;
    const char *name = "";
};

void drawEyeStrip(QPainter &p, const EyeStrip &s)
{
    const qreal cx = eyeCx;
    drawStripGround(p, eyeSize, cx, {20, 120, {21, 20}, {17, 50}, {18, 100}, 26, {64, 96, 112, 50}});
    // The sockets of the eyes.
    for (int side = -1; side <= 1; side += 2)
        softSpot(p, QRectF(cx + side * 64 - 50, 36, 100, 40), QColor(185, 135, 108, 70));
    softSpot(p, QRectF(cx - 9, 20, 18, 110), QColor(255, 240, 226, 90));

    for (int side = -1; side <= 1; side += 2) {
        drawBrow(p, browFrom(QPointF(cx + side * 20, 22), QPointF(cx + side * 118, 16), 8, 10, 9, 2.5, 200 + side));

        Eye e = s.eye;
        e.centre = QPointF(cx + side * (cx - s.eye.centre.x()), s.eye.centre.y());
        e.outward = side;
        if (side > 0) {
            if (s.ownLook)
                e.look = s.rightLook;
            else
                e.look.setX(-e.look.x());
        }
        drawEye(p, e);
    }
    drawLabel(p, u(s.name), QPointF(cx, 121), 21);
}

void addEye(int number, const std::function<void(EyeStrip &)> &setUp)
{
    EyeStrip strip;
    strip.eye.centre = QPointF(eyeCx - 64, 66);
    strip.eye.width = 70;
    strip.eye.opening = 22;
    strip.eye.irisRadius = 11;
    setUp(strip);
    artwork::add({QString("F_2_YAN%1").arg(number), artwork::Folder::Illustrations, eyeSize, "jpg",
                  [strip](QPainter &p) { drawEyeStrip(p, strip); }});
}

void registerEyes()
{
    // 1 眼大有神: large, wide open, dark irises with a strong bright gaze.
    addEye(1, [](EyeStrip &s) {
        s.eye.width = 78;
        s.eye.opening = 31;
        s.eye.irisRadius = 14;
        s.eye.irisColour = QColor(60, 36, 22);
        s.eye.sparkle = 1.4;
        s.eye.lidWeight = 1.4;
        s.eye.crease = 1.2;
        s.name = "眼大有神";
    });
    // 2 眼细: a narrow slit.
    addEye(2, [](EyeStrip &s) {
        s.eye.width = 74;
        s.eye.opening = 7;
        s.eye.irisRadius = 10;
        s.eye.lift = 3;
        s.eye.crease = 0.25;
        s.eye.lashes = false;
        s.eye.sparkle = 0.6;
        s.name = "眼细";
    });
    // 3 下三白眼: the iris rides high, white shows left, right and below it.
    addEye(3, [](EyeStrip &s) {
        s.eye.opening = 27;
        s.eye.irisRadius = 8.5;
        s.eye.look = QPointF(0, -9);
        s.name = "下三白眼";
    });
    // 4 斜视眼: both irises turned hard to one side, a sidelong look.
    addEye(4, [](EyeStrip &s) {
        s.eye.opening = 17;
        s.eye.lift = -1;
        s.eye.look = QPointF(20, 1);
        s.ownLook = true;
        s.rightLook = QPointF(20, 1);
        s.name = "斜视眼";
    });
    // 5 桃花眼: moist, the outer corners turned up, rosy lids and a watery sheen.
    addEye(5, [](EyeStrip &s) {
        s.eye.width = 72;
        s.eye.opening = 19;
        s.eye.lift = 12;
        s.eye.irisRadius = 10.5;
        s.eye.irisColour = QColor(88, 52, 38);
        s.eye.tint = QColor(236, 110, 126, 160);
        s.eye.wet = true;
        s.eye.sparkle = 1.3;
        s.name = "桃花眼";
    });
}

// ---------------------------------------------------------------------------------
// Nose

const QSize noseSize(240, 142);

// A side view of the nose in a small frame at the lower right of the nose pictures,
// with the straight line a full bridge would follow dotted. `bridge` runs from the root
// to the tip in the frame's own coordinates (60 x 56).
void drawBridgeInset(QPainter &p, const QPainterPath &bridge)
{
    const qreal w = noseSize.width(), h = noseSize.height();
    const QRectF inset(w - 66, h - 62, 60, 56);
    p.setPen(QPen(QColor(150, 120, 100), 1.0));
    p.setBrush(QColor(244, 238, 228));
    p.drawRoundedRect(inset, 4, 4);
    const qreal x0 = inset.left(), y0 = inset.top();
    QPainterPath profile(QPointF(x0 + 44, y0 + 2));
    profile.cubicTo(QPointF(x0 + 40, y0 + 8), QPointF(x0 + 40, y0 + 11), QPointF(x0 + 42, y0 + 14));
    profile.connectPath(bridge.translated(x0, y0));
    profile.cubicTo(QPointF(x0 + 12, y0 + 40), QPointF(x0 + 16, y0 + 45), QPointF(x0 + 24, y0 + 44));
    profile.cubicTo(QPointF(x0 + 30, y0 + 44), QPointF(x0 + 34, y0 + 44), QPointF(x0 + 36, y0 + 46));
    profile.lineTo(x0 + 36, y0 + 54);
    QPainterPath skinSide = profile;
    skinSide.lineTo(inset.right() - 1, y0 + 54);
    skinSide.lineTo(inset.right() - 1, y0 + 2);
    skinSide.closeSubpath();
    p.save();
    p.setClipRect(inset.adjusted(1, 1, -1, -1));
    fillSkin(p, skinSide, QPointF(x0 + 44, y0 + 24));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(profile);
    p.setPen(QPen(QColor(170, 40, 30), 1.0, Qt::DotLine));
    p.drawLine(QPointF(x0 + 42, y0 + 14), QPointF(x0 + 17, y0 + 37));
    p.restore();
}

// A front view from the eyes to the upper lip around a nose.
void drawNoseFront(QPainter &p, const Nose &n, const char *name)
{
    const qreal w = noseSize.width(), h = noseSize.height(), cx = w / 2;
    fillSkin(p, QRectF(0, 0, w, h), QPointF(cx, h * 0.45));
    softSpot(p, QRectF(-50, 10, 100, 140), QColor(190, 140, 112, 110));
    softSpot(p, QRectF(w - 50, 10, 100, 140), QColor(190, 140, 112, 110));
    for (int side = -1; side <= 1; side += 2) {
        softSpot(p, QRectF(cx + side * 62 - 44, -14, 88, 44), QColor(185, 135, 108, 90));
        Eye e;
        e.centre = QPointF(cx + side * 62, 12);
        e.width = 62;
        e.opening = 17;
        e.outward = side;
        e.irisRadius = 9;
        e.crease = 0.9;
        drawEye(p, e);
        softSpot(p, QRectF(cx + side * 66 - 40, 60, 80, 50), QColor(240, 168, 148, 60));
        // The smile folds begin beside the wings.
        QPainterPath fold(QPointF(cx + side * (n.wing + 8), n.tip - 10));
        fold.cubicTo(QPointF(cx + side * (n.wing + 16), n.tip + 4), QPointF(cx + side * (n.wing + 20), h - 6),
                     QPointF(cx + side * (n.wing + 24), h + 6));
        softStroke(p, fold, 8, QColor(185, 135, 108, 110));
    }
    drawNose(p, n);
    drawLabel(p, u(name), QPointF(10, h - 16), 22, Qt::AlignLeft | Qt::AlignVCenter);
    // A small side view beside it shows a bridge that is not straight.
    if (n.dip > 0) {
        // The hollow in the bridge.
        drawBridgeInset(p, cubics({{42, 14}, {36, 26}, {32, 28}, {18, 36}}));
    } else if (n.uneven > 0) {
        // A bony rise and a low stretch below it.
        drawBridgeInset(p, cubics({{42, 14}, {37, 16}, {32, 17}, {30.5, 21}, {29, 26}, {29.5, 29}, {27, 31},
                                  {24, 33}, {20, 34}, {18, 36}}));
    }
}

Nose standardNose()
{
    Nose n;
    n.x = noseSize.width() / 2.0;
    n.root = 14;
    n.tip = 108;
    n.wing = 27;
    n.bridge = 8;
    return n;
}

// 有节: the nose in profile, a bony knot on the bridge.
void drawNoseKnot(QPainter &p)
{
    const qreal w = noseSize.width(), h = noseSize.height();
    p.fillRect(QRectF(0, 0, w, h), QColor(238, 232, 222));
    QPainterPath face(QPointF(86, -6));
    face.cubicTo(QPointF(84, 6), QPointF(82, 14), QPointF(86, 24));      // brow ridge to root
    face.cubicTo(QPointF(84, 32), QPointF(78, 40), QPointF(73, 43));     // upper bridge
    face.cubicTo(QPointF(63, 47), QPointF(61, 57), QPointF(67, 63));     // the knot
    face.cubicTo(QPointF(62, 76), QPointF(54, 88), QPointF(48, 98));     // lower bridge
    face.cubicTo(QPointF(42, 106), QPointF(46, 114), QPointF(56, 114));  // tip
    face.cubicTo(QPointF(64, 114), QPointF(70, 112), QPointF(80, 114));  // under the nose
    face.cubicTo(QPointF(80, 122), QPointF(77, 132), QPointF(78, h + 6)); // upper lip
    face.lineTo(w + 6, h + 6);
    face.lineTo(w + 6, -6);
    face.closeSubpath();
    fillSkin(p, face, QPointF(120, 60));
    softSpot(p, QRectF(100, 10, 70, 50), QColor(185, 135, 108, 110));  // eye socket
    softSpot(p, QRectF(120, 60, 100, 60), QColor(240, 170, 150, 60));  // cheek
    // Light on the bridge and on the knot.
    QPainterPath bridge(QPointF(84, 28));
    bridge.cubicTo(QPointF(78, 40), QPointF(68, 46), QPointF(69, 56));
    bridge.cubicTo(QPointF(64, 76), QPointF(58, 90), QPointF(52, 100));
    softStroke(p, bridge.translated(5, 0), 6, QColor(255, 242, 228, 170));
    softSpot(p, QRectF(64, 44, 16, 18), QColor(255, 248, 240, 240));
    softSpot(p, QRectF(72, 58, 14, 12), QColor(180, 130, 105, 120));
    softSpot(p, QRectF(52, 96, 20, 14), QColor(255, 246, 236, 150));
    // Side of the nose in shade, the wing and the nostril.
    QPainterPath side(QPointF(96, 30));
    side.cubicTo(QPointF(96, 60), QPointF(92, 80), QPointF(90, 96));
    softStroke(p, side, 12, QColor(185, 135, 108, 90));
    QPainterPath wing(QPointF(72, 92));
    wing.cubicTo(QPointF(92, 88), QPointF(100, 104), QPointF(86, 112));
    softStroke(p, wing.translated(3, 0), 6, QColor(170, 120, 95, 150));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 32, 26, 200));
    p.drawEllipse(QPointF(70, 111), 6, 2.2);
    // The eye in profile.
    drawProfileEye(p, {QPointF(104, 36), QPointF(114, 26), QPointF(128, 32), QPointF(116, 42), QPointF(110, 34), 4, 5.5, 1.8});
    drawBrow(p, browFrom(QPointF(90, 14), QPointF(140, 10), 4, 7, 6, 2, 77));
    p.setPen(QPen(ink(), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);
    drawLabel(p, u("有节"), QPointF(w - 12, h - 16), 22, Qt::AlignRight | Qt::AlignVCenter);
}

// Header of the nose dialog: a face from the front, from the eyes to the mouth.
void drawNoseHeader(QPainter &p)
{
    const qreal w = 193, h = 225, cx = w / 2;
    p.fillRect(QRectF(0, 0, w, h), QColor(238, 232, 222));
    const QPainterPath outline = faceOutline(QRectF(cx - 118, -170, 236, 390), 0.6);
    drawFace(p, outline, QPointF(cx - 10, 80));
    for (int side = -1; side <= 1; side += 2) {
        softSpot(p, QRectF(cx + side * 46 - 40, 20, 80, 40), QColor(185, 135, 108, 80));
        softSpot(p, QRectF(cx + side * 52 - 30, 92, 60, 44), QColor(240, 160, 140, 70));
        drawBrow(p, browFrom(QPointF(cx + side * 14, 18), QPointF(cx + side * 80, 14), 6, 7, 6.5, 2, 300 + side));
        Eye e;
        e.centre = QPointF(cx + side * 45, 44);
        e.width = 48;
        e.opening = 14;
        e.outward = side;
        e.irisRadius = 7.5;
        e.crease = 0.8;
        drawEye(p, e);
        QPainterPath fold(QPointF(cx + side * 31, 126));
        fold.cubicTo(QPointF(cx + side * 40, 142), QPointF(cx + side * 44, 160), QPointF(cx + side * 42, 178));
        softStroke(p, fold, 9, QColor(185, 135, 108, 90));
    }
    Nose n;
    n.x = cx;
    n.root = 40;
    n.tip = 138;
    n.wing = 24;
    n.bridge = 7;
    drawNose(p, n);
    drawMouth(p, QPointF(cx, 184), 64);
}

// ---------------------------------------------------------------------------------
// Cheekbones: a cheek in profile.

const QSize cheekSize(170, 108);

// The cheekbone: a rounded swell whose handle rises back towards the temple; or, broken,
// a sunken groove with a scar line across the bone.
void drawCheekBone(QPainter &p, bool broken)
{
    const QPointF bone(66, 52);
    // Hollow below the cheekbone and the shadow of the eye socket.
    softSpot(p, QRectF(50, 62, 70, 36), QColor(175, 125, 100, 140));
    softSpot(p, QRectF(34, 14, 44, 30), QColor(185, 135, 108, 100));
    QPainterPath handle(bone);
    handle.cubicTo(QPointF(84, 46), QPointF(104, 36), QPointF(118, 22));
    if (broken) {
        softSpot(p, QRectF(bone.x() - 22, bone.y() - 16, 34, 30), QColor(255, 238, 222, 200));
        QPainterPath back(QPointF(92, 40));
        back.cubicTo(QPointF(100, 36), QPointF(110, 30), QPointF(118, 22));
        softStroke(p, back, 12, QColor(255, 238, 222, 160));
        // The break: a sunken groove with a scar line across the bone.
        QPainterPath cut(QPointF(80, 28));
        cut.cubicTo(QPointF(78, 40), QPointF(82, 54), QPointF(78, 68));
        softStroke(p, cut.translated(2, 0), 9, QColor(150, 95, 75, 200));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(110, 50, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(cut);
        for (int i = 0; i < 5; ++i) {
            const qreal y = 34 + i * 7.5;
            const qreal x = 80 + std::sin(i * 1.3) * 1.2;
            p.setPen(QPen(QColor(110, 50, 40, 200), 1.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x - 3.5, y - 1.2), QPointF(x + 3.5, y + 1.2));
        }
    } else {
        // Shade rounds the swell off below and behind; light sits on its crown.
        softSpot(p, QRectF(bone.x() - 30, bone.y() - 8, 64, 40), QColor(190, 135, 108, 120));
        softStroke(p, handle, 18, QColor(255, 238, 222, 190));
        softSpot(p, QRectF(bone.x() - 24, bone.y() - 20, 48, 38), QColor(255, 242, 228, 245));
        softSpot(p, QRectF(bone.x() - 14, bone.y() - 13, 26, 20), QColor(255, 250, 244, 220));
        // The full, rounded swell stands out: a core shadow wraps round its lower half
        // and a rim of reflected light lies under that, as on a ball.
        QPainterPath core(QPointF(42, 48));
        core.cubicTo(QPointF(46, 70), QPointF(82, 78), QPointF(104, 48));
        softStroke(p, core, 14, QColor(150, 96, 76, 190));
        QPainterPath bounce(QPointF(44, 60));
        bounce.cubicTo(QPointF(52, 82), QPointF(86, 86), QPointF(108, 58));
        softStroke(p, bounce, 6, QColor(250, 214, 190, 150));
    }
}

// Sideburn and hair at the temple; the front of the ear.
void drawCheekTempleAndEar(QPainter &p)
{
    const qreal w = cheekSize.width();
    QPainterPath hair(QPointF(60, -6));
    hair.cubicTo(QPointF(80, 4), QPointF(110, 8), QPointF(122, 16));
    hair.cubicTo(QPointF(128, 30), QPointF(130, 50), QPointF(132, 62));
    hair.cubicTo(QPointF(138, 46), QPointF(146, 36), QPointF(w + 6, 34));
    hair.lineTo(w + 6, -6);
    hair.closeSubpath();
    drawHair(p, hair, QPointF(140, -60), 91);
    QPainterPath ear(QPointF(w + 6, 34));
    ear.cubicTo(QPointF(146, 36), QPointF(142, 60), QPointF(148, 80));
    ear.cubicTo(QPointF(152, 90), QPointF(162, 92), QPointF(w + 6, 88));
    fillSkin(p, ear, QPointF(160, 50));
    softSpot(p, QRectF(152, 48, 22, 28), QColor(160, 100, 80, 200));  // the bowl of the ear
    p.setPen(QPen(ink(), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ear);
    QPainterPath tragus(QPointF(150, 54));
    tragus.cubicTo(QPointF(146, 58), QPointF(146, 66), QPointF(152, 68));
    QPainterPath fold(QPointF(w + 2, 42));
    fold.cubicTo(QPointF(156, 44), QPointF(152, 52), QPointF(155, 56));
    p.setPen(QPen(QColor(110, 66, 50, 200), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tragus);
    p.drawPath(fold);
}

void drawCheekProfile(QPainter &p, bool broken, const char *name)
{
    const qreal w = cheekSize.width(), h = cheekSize.height();
    p.fillRect(QRectF(0, 0, w, h), QColor(238, 232, 222));
    QPainterPath face(QPointF(26, -6));
    face.cubicTo(QPointF(24, 4), QPointF(22, 10), QPointF(26, 16));      // brow ridge to root
    face.cubicTo(QPointF(20, 30), QPointF(12, 44), QPointF(8, 52));      // bridge
    face.cubicTo(QPointF(5, 57), QPointF(9, 61), QPointF(18, 61));       // tip
    face.cubicTo(QPointF(20, 66), QPointF(17, 74), QPointF(18, 80));     // upper lip
    face.quadTo(QPointF(21, 82), QPointF(19, 84));
    face.cubicTo(QPointF(16, 88), QPointF(18, 94), QPointF(24, 98));     // lower lip
    face.lineTo(24, h + 6);
    face.lineTo(w + 6, h + 6);
    face.lineTo(w + 6, -6);
    face.closeSubpath();
    fillSkin(p, face, QPointF(70, 40));

    drawCheekBone(p, broken);

    // Eye, brow, wing of the nose, mouth corner.
    drawProfileEye(p, {QPointF(34, 30), QPointF(42, 22), QPointF(54, 27), QPointF(44, 36), QPointF(39, 29), 3.2, 4.2, 1.5});
    drawBrow(p, browFrom(QPointF(28, 12), QPointF(66, 9), 3, 5, 4.5, 1.5, 88));
    QPainterPath wing(QPointF(20, 48));
    wing.cubicTo(QPointF(30, 46), QPointF(33, 56), QPointF(26, 60));
    p.setPen(QPen(ink(), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wing);
    p.setPen(QPen(QColor(140, 70, 60), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 83), QPointF(28, 84));

    drawCheekTempleAndEar(p);

    p.setPen(QPen(ink(), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(face);
    drawLabel(p, u(name), QPointF(w - 6, h - 11), 15, Qt::AlignRight | Qt::AlignVCenter);
}

// Header of the cheekbone dialog: across the eyes, cheeks and nose.
void drawCheekHeader(QPainter &p)
{
    const qreal w = 169, h = 89, cx = w / 2;
    fillSkin(p, QRectF(0, 0, w, h), QPointF(cx, h * 0.4));
    for (int side = -1; side <= 1; side += 2) {
        softSpot(p, QRectF(cx + side * 82 - 26, -10, 52, 110), QColor(185, 135, 108, 130));
        softSpot(p, QRectF(cx + side * 40 - 30, -8, 60, 26), QColor(185, 135, 108, 80));
        // Cheekbones: lit swells under the outer corners of the eyes, hollows below.
        softSpot(p, QRectF(cx + side * 56 - 22, 32, 44, 30), QColor(255, 242, 228, 220));
        softSpot(p, QRectF(cx + side * 62 - 26, 62, 52, 30), QColor(175, 125, 100, 120));
        softSpot(p, QRectF(cx + side * 50 - 20, 44, 40, 24), QColor(240, 160, 140, 60));
        Eye e;
        e.centre = QPointF(cx + side * 36, 16);
        e.width = 40;
        e.opening = 11;
        e.outward = side;
        e.irisRadius = 6;
        e.crease = 0.7;
        e.lidWeight = 0.9;
        drawEye(p, e);
    }
    Nose n;
    n.x = cx;
    n.root = 10;
    n.tip = 74;
    n.wing = 18;
    n.bridge = 5.5;
    drawNose(p, n);
    for (int side = -1; side <= 1; side += 2) {
        const QPointF label(cx + side * 74, 76);
        drawLeader(p, label + QPointF(-side * 2, -8), QPointF(cx + side * 58, 46));
        drawLabel(p, u("颧"), label, 14);
    }
}

void registerPieces()
{
    using artwork::Folder;
    registerBrows();
    registerEyes();

    Nose sunken = standardNose();
    sunken.dip = 1.0;
    sunken.bridge = 7;
    sunken.nostrils = 0.4;
    artwork::add({"F_2_BI1", Folder::Illustrations, noseSize, "jpg",
                  [sunken](QPainter &p) { drawNoseFront(p, sunken, "凹"); }});
    // 参差: the bridge rises and falls along its length, and the wings are unequal.
    Nose uneven = standardNose();
    uneven.uneven = 1.0;
    uneven.rightWing = 1.3;
    artwork::add({"F_2_BI2", Folder::Illustrations, noseSize, "jpg",
                  [uneven](QPainter &p) { drawNoseFront(p, uneven, "参差"); }});
    Nose upturned = standardNose();
    upturned.tip = 100;
    upturned.nostrils = 1.0;
    artwork::add({"F_2_BI3", Folder::Illustrations, noseSize, "jpg",
                  [upturned](QPainter &p) { drawNoseFront(p, upturned, "孔仰露"); }});
    artwork::add({"F_2_BI4", Folder::Illustrations, noseSize, "jpg", drawNoseKnot});
    artwork::add({"TFrm2_bi.Imagea", Folder::Pictures, {193, 225}, "jpg", drawNoseHeader});

    artwork::add({"F_2_QUAN1", Folder::Illustrations, cheekSize, "jpg",
                  [](QPainter &p) { drawCheekProfile(p, false, "两颧饱满又圆秀"); }});
    artwork::add({"F_2_QUAN2", Folder::Illustrations, cheekSize, "jpg",
                  [](QPainter &p) { drawCheekProfile(p, true, "破颧"); }});
    artwork::add({"TFrm2_quan.Imagea", Folder::Pictures, {169, 89}, "jpg", drawCheekHeader});
}
ARTWORK_FAMILY(registerPieces);

}  // namespace
