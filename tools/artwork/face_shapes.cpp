// The ten face shapes (FACE1 ... FACE10): a head and shoulders whose face outline
// follows the character it is named after, the name lettered in a pale oval over
// the eyes. Drawn 200 x 220; the dialog stretches them into a square box.
#include "artwork.h"
#include "lower_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <tuple>

namespace {

using namespace lowerkit;

constexpr qreal cx = 100;
const QSize pieceSize(200, 220);

// One face shape: the outline of the right half of the head from the crown to the
// chin (x measured from the middle), each vertex with its corner radius; the left
// half mirrors it unless an outline of its own is given.
struct Vertex {
    qreal x, y, r;
};
struct Shape {
    QString name;
    QVector<Vertex> right;
    QVector<Vertex> left;        // optional, x measured outwards like `right`
    QVector<QPointF> hairline;   // right half of the hairline, from the middle outwards
    qreal browY, eyeY, noseY, mouthY;
    qreal mouthHalf = 17;
    qreal neckHalf = 27;
    bool bony = false;           // shade the hollows between the bones
};

QPainterPath outline(const Shape &s)
{
    QVector<QPointF> pts;
    QVector<qreal> radii;
    for (const Vertex &v : s.right) {
        pts.append({cx + v.x, v.y});
        radii.append(v.r);
    }
    const QVector<Vertex> &left = s.left.isEmpty() ? s.right : s.left;
    // Walk back up the left side, leaving out the chin and crown points in the middle.
    for (int i = left.size() - 1; i >= 0; --i) {
        const Vertex &v = left[i];
        if (v.x == 0)
            continue;
        pts.append({cx - v.x, v.y});
        radii.append(v.r);
    }
    return roundedPolygon(pts, radii);
}

qreal halfWidthAt(const QPainterPath &path, qreal y)
{
    const QRectF b = path.intersected(QPainterPath([&] {
                             QPainterPath r;
                             r.addRect(QRectF(0, y - 0.5, 200, 1));
                             return r;
                         }())).boundingRect();
    return b.width() / 2;
}

// The ground, the neck, and the shoulders in a dark jacket with a white collar.
void drawShapeGround(QPainter &p, const Shape &s, const QPainterPath &face)
{
    const qreal chinY = face.boundingRect().bottom();

    // Background: a soft studio grey-blue.
    QLinearGradient bg(QPointF(0, 0), QPointF(0, 220));
    bg.setColorAt(0, QColor(226, 232, 238));
    bg.setColorAt(1, QColor(196, 206, 216));
    p.fillRect(QRectF(0, 0, 200, 220), bg);

    // Neck, then shoulders in a dark jacket with a white collar.
    const qreal nh = s.neckHalf;
    QPainterPath neck;
    neck.moveTo(cx - nh, chinY - 40);
    neck.lineTo(cx - nh - 2, chinY + 30);
    neck.lineTo(cx + nh + 2, chinY + 30);
    neck.lineTo(cx + nh, chinY - 40);
    neck.closeSubpath();
    QLinearGradient ng(QPointF(0, chinY - 10), QPointF(0, chinY + 20));
    ng.setColorAt(0, skinShade.darker(115));
    ng.setColorAt(1, skinShade);
    p.setPen(Qt::NoPen);
    p.setBrush(ng);
    p.drawPath(neck);
    const qreal sy = chinY + 12;
    QPainterPath body;
    body.moveTo(-5, 225);
    body.lineTo(-5, sy + 34);
    body.cubicTo(QPointF(20, sy + 18), QPointF(50, sy + 8), QPointF(cx - nh - 2, sy));
    body.lineTo(cx, sy + 30);
    body.lineTo(cx + nh + 2, sy);
    body.cubicTo(QPointF(150, sy + 8), QPointF(180, sy + 18), QPointF(205, sy + 34));
    body.lineTo(205, 225);
    body.closeSubpath();
    QLinearGradient jg(QPointF(0, sy), QPointF(0, 220));
    jg.setColorAt(0, QColor(78, 92, 118));
    jg.setColorAt(1, QColor(52, 62, 84));
    p.setBrush(jg);
    p.setPen(pen(QColor(40, 46, 62), 1));
    p.drawPath(body);
    // Shirt collar: two white points meeting under the throat.
    p.setPen(pen(QColor(170, 170, 170), 0.8));
    p.setBrush(QColor(246, 246, 242));
    for (int side : {-1, 1}) {
        QPainterPath collar;
        collar.moveTo(cx + side * (nh + 3), sy - 4);
        collar.lineTo(cx + side * 2, sy + 26);
        collar.lineTo(cx + side * (nh - 2), sy + 22);
        collar.closeSubpath();
        p.drawPath(collar);
    }
}

// Hair behind the head, the ears, and the lit skin of the face.
void drawShapeHead(QPainter &p, const Shape &s, const QPainterPath &face)
{
    const QRectF fb = face.boundingRect();
    // Hair behind the head: the outline grown a little, above the ears.
    const qreal hairBottom = s.eyeY - 6;
    p.save();
    p.setClipRect(QRectF(0, 0, 200, hairBottom));
    p.setPen(pen(hair, 9));
    p.setBrush(hair);
    p.drawPath(face);
    p.restore();

    // Ears at the height between the eyes and the tip of the nose.
    const qreal earTop = s.browY + 2, earBottom = s.noseY + 5;
    const qreal earX = halfWidthAt(face, (earTop + earBottom) / 2);
    earFront(p, QRectF(cx + earX - 4, earTop, 13, earBottom - earTop), false);
    earFront(p, QRectF(cx - earX - 9, earTop, 13, earBottom - earTop), true);

    // The face: skin lit from the front, shaded towards the outline.
    QRadialGradient sg(QPointF(cx, s.eyeY + 8), std::max(fb.width(), fb.height()) * 0.62);
    sg.setColorAt(0, skin.lighter(104));
    sg.setColorAt(0.6, skin);
    sg.setColorAt(1, skinShade);
    p.setBrush(sg);
    p.setPen(Qt::NoPen);
    p.drawPath(face);
}

// Inside the face: the hollows of a bony face, the cheeks, the jaw shadow and the hair
// over the forehead; then the outline of the face below the hairline.
void drawShapeShading(QPainter &p, const Shape &s, const QPainterPath &face)
{
    const qreal chinY = face.boundingRect().bottom();
    const qreal eyeHalf = halfWidthAt(face, s.eyeY);
    p.save();
    p.setClipPath(face);
    if (s.bony) {
        // Hollows between the forehead corners, cheekbones and jaw.
        for (int side : {-1, 1}) {
            for (const auto &[y, rx, ry] : {std::tuple{66.0, 12.0, 12.0}, std::tuple{128.0, 16.0, 14.0}}) {
                const qreal x = cx + side * (halfWidthAt(face, y) - 4);
                QRadialGradient hg(QPointF(x, y), rx * 1.4);
                hg.setColorAt(0, QColor(150, 100, 76, 120));
                hg.setColorAt(1, QColor(150, 100, 76, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(hg);
                p.drawEllipse(QPointF(x, y), rx * 1.4, ry * 1.6);
            }
        }
        p.setPen(pen(QColor(160, 112, 88), 1));
        p.setBrush(Qt::NoBrush);
        for (int side : {-1, 1}) {
            const qreal x = cx + side * 38;
            QPainterPath cheek;
            cheek.moveTo(x, 108);
            cheek.quadTo(QPointF(x + side * 6, 120), QPointF(x + side * 4, 134));
            p.drawPath(cheek);
        }
    }
    // A little colour in the cheeks.
    for (int side : {-1, 1}) {
        const QPointF c(cx + side * eyeHalf * 0.5, (s.eyeY + s.mouthY) / 2 + 2);
        QRadialGradient blush(c, 16);
        blush.setColorAt(0, QColor(232, 140, 124, 60));
        blush.setColorAt(1, QColor(232, 140, 124, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(blush);
        p.drawEllipse(c, 16, 16);
    }
    // Shadow under the jaw line.
    p.setPen(Qt::NoPen);
    QLinearGradient jawShade(QPointF(0, chinY - 30), QPointF(0, chinY));
    jawShade.setColorAt(0, QColor(180, 130, 100, 0));
    jawShade.setColorAt(1, QColor(180, 130, 100, 70));
    p.setBrush(jawShade);
    p.drawRect(QRectF(0, chinY - 30, 200, 30));
    // Hair over the forehead, down to the hairline.
    QVector<QPointF> hl;
    for (int i = s.hairline.size() - 1; i >= 0; --i)
        hl.append({cx - s.hairline[i].x(), s.hairline[i].y()});
    for (int i = 1; i < s.hairline.size(); ++i)
        hl.append({cx + s.hairline[i].x(), s.hairline[i].y()});
    QPainterPath hairFront = smoothPath(hl);
    hairFront.lineTo(220, hl.last().y());
    hairFront.lineTo(220, -10);
    hairFront.lineTo(-20, -10);
    hairFront.lineTo(-20, hl.first().y());
    hairFront.closeSubpath();
    QLinearGradient hg(QPointF(cx - 40, 0), QPointF(cx + 40, 60));
    hg.setColorAt(0, hair.lighter(150));
    hg.setColorAt(0.5, hair);
    hg.setColorAt(1, hair.darker(120));
    p.setBrush(hg);
    p.drawPath(hairFront);
    p.restore();

    // Outline of the face.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(150, 100, 78), 1.2));
    p.save();
    p.setClipRect(QRectF(0, hl.first().y() - 4, 200, 220));
    p.drawPath(face);
    p.restore();
}

// Brows, eyes, nose and mouth, and the name plate over the eyes.
void drawShapeFeatures(QPainter &p, const Shape &s, const QPainterPath &face)
{
    const qreal eyeHalf = halfWidthAt(face, s.eyeY);
    // Features: brows, eyes (under the name plate), nose, mouth.
    const qreal eyeGap = std::min(eyeHalf * 0.44, 26.0);
    const qreal eyeW = std::min(eyeHalf * 0.42, 22.0);
    brow(p, {cx - eyeGap + eyeW * 0.5, s.browY + 1}, {cx - eyeGap - eyeW * 0.75, s.browY - 2}, 4, 2.5);
    brow(p, {cx + eyeGap - eyeW * 0.5, s.browY + 1}, {cx + eyeGap + eyeW * 0.75, s.browY - 2}, 4, 2.5);
    eye(p, {cx - eyeGap, s.eyeY}, eyeW, 4.5);
    eye(p, {cx + eyeGap, s.eyeY}, eyeW, 4.5);
    noseFront(p, cx, s.eyeY + 2, s.noseY, 12.5, true, 0.9);
    Mouth m;
    m.centre = {cx, s.mouthY};
    m.halfWidth = s.mouthHalf;
    m.upper = 3.8;
    m.lower = 4.8;
    m.colour = QColor(200, 110, 104);
    m.line = 0.9;
    mouthFront(p, m);
    // A soft crease under the lower lip.
    p.setPen(pen(QColor(190, 140, 112), 0.9));
    p.drawLine(QPointF(cx - 6, s.mouthY + 12), QPointF(cx + 6, s.mouthY + 12));

    // The name plate over the eyes.
    const qreal plateW = std::clamp(eyeHalf * 1.9, 74.0, 104.0);
    p.setPen(pen(QColor(186, 160, 120), 1));
    p.setBrush(QColor(255, 250, 232, 238));
    p.drawEllipse(QPointF(cx, s.eyeY), plateW / 2, 13);
    letter(p, {cx, s.eyeY}, s.name, 17, QColor(70, 40, 28), true);
}

void drawShape(QPainter &p, const Shape &s)
{
    const QPainterPath face = outline(s);
    drawShapeGround(p, s, face);
    drawShapeHead(p, s, face);
    drawShapeShading(p, s, face);
    drawShapeFeatures(p, s, face);
}

const QVector<Shape> &shapes()
{
    static const QVector<Shape> all = {
        // 甲: wide square forehead, tapering to a narrow pointed chin.
        {QStringLiteral("甲字面"),
         {{0, 16, 40}, {50, 20, 24}, {64, 46, 8}, {63, 92, 20}, {55, 120, 24}, {34, 152, 18}, {0, 182, 4}},
         {},
         {{0, 42}, {40, 42}, {60, 46}},
         76, 92, 119, 140, 15, 24},
        // 由: narrow forehead, broad heavy jaw.
        {QStringLiteral("由字面"),
         {{0, 14, 20}, {26, 18, 18}, {40, 44, 22}, {50, 82, 26}, {60, 118, 26}, {66, 152, 8}, {46, 176, 12}, {0, 178, 16}},
         {},
         {{0, 36}, {24, 40}, {40, 52}},
         76, 92, 120, 142, 19, 34},
        // 田: square, forehead and jaw equally wide.
        {QStringLiteral("田字面"),
         {{0, 24, 40}, {50, 26, 18}, {61, 46, 10}, {62, 100, 30}, {61, 150, 12}, {42, 170, 14}, {0, 172, 20}},
         {},
         {{0, 46}, {40, 46}, {60, 50}},
         78, 94, 120, 142, 19, 32},
        // 申: narrow forehead and chin, wide cheekbones.
        {QStringLiteral("申字面"),
         {{0, 14, 18}, {22, 17, 14}, {36, 46, 18}, {66, 100, 12}, {40, 150, 20}, {0, 186, 6}},
         {},
         {{0, 38}, {24, 40}, {40, 56}},
         78, 96, 122, 144, 15, 24},
        // 圆: round face.
        {QStringLiteral("圆字面"), {}, {}, {{0, 42}, {40, 46}, {62, 62}}, 80, 96, 121, 142, 16, 30},
        // 同: long face with straight sides.
        {QStringLiteral("同字面"),
         {{0, 12, 40}, {42, 16, 20}, {51, 42, 12}, {52, 120, 30}, {51, 164, 14}, {34, 190, 14}, {0, 192, 20}},
         {},
         {{0, 38}, {36, 40}, {50, 48}},
         82, 98, 128, 152, 17, 28},
        // 目: very long and narrow.
        {QStringLiteral("目字面"),
         {{0, 8, 30}, {32, 11, 16}, {39, 36, 12}, {40, 150, 30}, {38, 182, 14}, {24, 198, 12}, {0, 200, 14}},
         {},
         {{0, 32}, {28, 34}, {38, 42}},
         82, 98, 132, 158, 14, 24},
        // 用: a broad square forehead whose corners stand askew, one cheekbone high and
        // the other low, the jaw and chin pulled to one side: the two halves plainly
        // unlike. The chin point lies left of the middle.
        {QStringLiteral("用字面"),
         {{0, 10, 30}, {50, 12, 6}, {58, 34, 6}, {56, 62, 18}, {64, 84, 10}, {56, 112, 20}, {66, 154, 3},
          {34, 186, 10}, {-8, 194, 10}},
         {{0, 10, 30}, {42, 24, 16}, {52, 54, 12}, {52, 96, 22}, {61, 120, 8}, {50, 150, 16}, {26, 184, 12},
          {0, 194, 12}},
         {{0, 38}, {36, 40}, {50, 46}},
         82, 98, 128, 154, 18, 32},
        // 风: temples drawn in, the jaw flaring out at the corners (腮), then tucking in to a
        // small chin.
        {QStringLiteral("风字面"),
         {{0, 16, 30}, {46, 18, 16}, {53, 40, 10}, {46, 78, 34}, {54, 112, 20}, {73, 148, 6}, {26, 177, 12}, {0, 186, 12}},
         {},
         {{0, 40}, {36, 40}, {52, 46}},
         78, 94, 122, 145, 18, 25},
        // 王: bony: forehead corners, cheekbones and jaw stand out, hollows between.
        {QStringLiteral("王字面"),
         {{0, 14, 30}, {46, 16, 14}, {59, 40, 5}, {48, 68, 10}, {64, 100, 5}, {49, 130, 10}, {58, 156, 5}, {28, 180, 10}, {0, 184, 14}},
         {},
         {{0, 38}, {36, 38}, {56, 44}},
         80, 96, 124, 146, 17, 28, true},
    };
    return all;
}

// The round face has no corners: an ellipse sampled into a smooth polygon.
Shape roundShape()
{
    Shape s = shapes()[4];
    const qreal top = 20, bottom = 176, half = 64;
    const qreal cy = (top + bottom) / 2, ry = (bottom - top) / 2;
    for (int i = 0; i <= 8; ++i) {
        const qreal a = M_PI * i / 8;  // from the crown (0) round the right side to the chin (pi)
        s.right.append({half * std::sin(a) * (i == 0 || i == 8 ? 0 : 1), cy - ry * std::cos(a), 40});
    }
    return s;
}

template <int N>
void drawFace(QPainter &p)
{
    if constexpr (N == 5)
        drawShape(p, roundShape());
    else
        drawShape(p, shapes()[N - 1]);
}

void registerPieces()
{
    using artwork::Folder;
    artwork::add({"FACE1", Folder::Illustrations, pieceSize, "jpg", drawFace<1>});
    artwork::add({"FACE2", Folder::Illustrations, pieceSize, "jpg", drawFace<2>});
    artwork::add({"FACE3", Folder::Illustrations, pieceSize, "jpg", drawFace<3>});
    artwork::add({"FACE4", Folder::Illustrations, pieceSize, "jpg", drawFace<4>});
    artwork::add({"FACE5", Folder::Illustrations, pieceSize, "jpg", drawFace<5>});
    artwork::add({"FACE6", Folder::Illustrations, pieceSize, "jpg", drawFace<6>});
    artwork::add({"FACE7", Folder::Illustrations, pieceSize, "jpg", drawFace<7>});
    artwork::add({"FACE8", Folder::Illustrations, pieceSize, "jpg", drawFace<8>});
    artwork::add({"FACE9", Folder::Illustrations, pieceSize, "jpg", drawFace<9>});
    artwork::add({"FACE10", Folder::Illustrations, pieceSize, "jpg", drawFace<10>});
}
ARTWORK_FAMILY(registerPieces);

}  // namespace
