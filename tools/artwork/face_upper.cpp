// Pictures of the upper zone of the face: the forehead (its two marked forms and the
// header with the annual positions 15 to 30) and the ear (four ear types and the
// header with the parts of the ear).
#include "artwork.h"
#include "face_kit.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace {

using namespace facekit;

// ---------------------------------------------------------------------------------
// Forehead

// Hair above a hairline given as a path from the left edge to the right edge.
QPainterPath hairAbove(const QPainterPath &hairline, qreal width)
{
    QPainterPath area = hairline;
    area.lineTo(width + 4, -4);
    area.lineTo(-4, -4);
    area.closeSubpath();
    return area;
}

// A rounded hairline: high in the middle, coming down at the temples.
QPainterPath roundHairline(qreal w, qreal top, qreal temple)
{
    QPainterPath path(QPointF(-4, temple));
    path.cubicTo(QPointF(w * 0.10, top + (temple - top) * 0.25), QPointF(w * 0.28, top), QPointF(w / 2, top));
    path.cubicTo(QPointF(w * 0.72, top), QPointF(w * 0.90, top + (temple - top) * 0.25), QPointF(w + 4, temple));
    return path;
}

// Skin, hair, brows and the top of the eyes of a forehead seen from the front.
void drawForehead(QPainter &p, const QSizeF &size, const QPainterPath &hairline, qreal browY, unsigned seed)
{
    const qreal w = size.width(), h = size.height(), cx = w / 2;
    fillSkin(p, QRectF(0, 0, w, h), QPointF(cx * 0.9, h * 0.4));
    // Temples and the hollows under the brow ridge.
    softSpot(p, QRectF(-w * 0.12, h * 0.25, w * 0.28, h * 0.9), QColor(190, 140, 112, 120));
    softSpot(p, QRectF(w * 0.84, h * 0.25, w * 0.28, h * 0.9), QColor(190, 140, 112, 120));
    softSpot(p, QRectF(cx - w * 0.22, h * 0.18, w * 0.44, h * 0.45), QColor(255, 240, 222, 110));
    for (int side = -1; side <= 1; side += 2)
        softSpot(p, QRectF(cx + side * w * 0.21 - w * 0.17, browY + h * 0.04, w * 0.34, h * 0.3),
                 QColor(185, 135, 108, 110));
    softSpot(p, QRectF(cx - w * 0.05, browY - h * 0.03, w * 0.10, h * 0.22), QColor(255, 240, 222, 120));

    // The top of the eyes at the lower edge.
    const qreal eyeY = browY + h * 0.22;
    for (int side = -1; side <= 1; side += 2) {
        Eye e;
        e.centre = QPointF(cx + side * w * 0.205, eyeY);
        e.width = w * 0.19;
        e.opening = w * 0.055;
        e.outward = side;
        e.irisRadius = w * 0.032;
        e.look = QPointF(0, -1);
        drawEye(p, e);
    }
    // The root of the nose between the eyes.
    {
        QPainterPath l(QPointF(cx - w * 0.045, browY + h * 0.06));
        l.quadTo(QPointF(cx - w * 0.03, h * 0.95), QPointF(cx - w * 0.028, h + 4));
        QPainterPath r(QPointF(cx + w * 0.045, browY + h * 0.06));
        r.quadTo(QPointF(cx + w * 0.03, h * 0.95), QPointF(cx + w * 0.028, h + 4));
        softStroke(p, l, w * 0.05, QColor(190, 140, 112, 55));
        softStroke(p, r, w * 0.05, QColor(190, 140, 112, 55));
    }

    for (int side = -1; side <= 1; side += 2) {
        Brow b;
        b.head = QPointF(cx + side * w * 0.065, browY + h * 0.01);
        b.tail = QPointF(cx + side * w * 0.335, browY - h * 0.005);
        b.arch = h * 0.055;
        b.peak = 0.62;
        b.headWidth = h * 0.058;
        b.bodyWidth = h * 0.05;
        b.tailWidth = h * 0.014;
        b.seed = seed + unsigned(side + 2);
        drawBrow(p, b);
    }

    drawHair(p, hairAbove(hairline, w), QPointF(cx, -h * 0.9), seed);
}

// A line drawn in white over the picture, edged with a soft dark rim so that it shows
// on light skin as well as on dark hair.
void whiteMark(QPainter &p, const QPainterPath &path, qreal width)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 35, 25, 110), width + 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

const QSize foreheadSize(310, 160);

// 悬针纹: one vertical line running up from between the brows.
void drawNeedleLine(QPainter &p)
{
    const qreal w = foreheadSize.width(), h = foreheadSize.height(), cx = w / 2;
    const qreal browY = h * 0.72;
    drawForehead(p, foreheadSize, roundHairline(w, h * 0.13, h * 0.55), browY, 11);

    // The crease itself, then the white line that marks it.
    QPainterPath crease(QPointF(cx + 0.5, browY + h * 0.03));
    crease.cubicTo(QPointF(cx - 0.5, browY - h * 0.12), QPointF(cx + 1.0, browY - h * 0.25),
                   QPointF(cx - 0.5, browY - h * 0.36));
    softStroke(p, crease.translated(1.2, 0), 5, QColor(160, 105, 80, 170));
    whiteMark(p, crease, 2.2);

    const QPointF labelAt(cx + w * 0.2, browY - h * 0.30);
    drawLeader(p, labelAt + QPointF(-w * 0.075, 0), QPointF(cx + 3, browY - h * 0.24));
    drawLabel(p, QString::fromUtf8("悬针纹"), labelAt, 22);
}

// Ｍ形额: the hairline dips to a point in the middle between two receding corners.
void drawMForehead(QPainter &p)
{
    const qreal w = foreheadSize.width(), h = foreheadSize.height(), cx = w / 2;
    const qreal browY = h * 0.72;
    QPainterPath m(QPointF(-4, h * 0.56));
    m.cubicTo(QPointF(w * 0.06, h * 0.30), QPointF(w * 0.20, h * 0.05), QPointF(w * 0.29, h * 0.05));
    m.cubicTo(QPointF(w * 0.37, h * 0.05), QPointF(w * 0.44, h * 0.18), QPointF(cx, h * 0.31));
    m.cubicTo(QPointF(w * 0.56, h * 0.18), QPointF(w * 0.63, h * 0.05), QPointF(w * 0.71, h * 0.05));
    m.cubicTo(QPointF(w * 0.80, h * 0.05), QPointF(w * 0.94, h * 0.30), QPointF(w + 4, h * 0.56));
    drawForehead(p, foreheadSize, m, browY, 23);
    whiteMark(p, m, 2.0);

    drawLabel(p, QString::fromUtf8("Ｍ形额"), QPointF(cx, h * 0.50), 22);
}

// Header of the forehead dialog: the annual positions 15 to 30 as numbered discs.
void drawForeheadPositions(QPainter &p)
{
    const QSizeF size(281, 145);
    const qreal w = size.width(), cx = w / 2;
    // The hair comes down at the temples, so that 山林 sits by the hairline at brow level.
    drawForehead(p, size, roundHairline(w, 9, 84), 113, 31);

    struct Spot {
        int age;
        qreal x, y;  // x relative to the centre line
    };
    // The face's own left (odd ages beside the centre) lies on the right of the picture.
    // As on the annual chart: 边城 high at the sides of the forehead, 丘陵 above the brow's
    // tail, and 山林 lower, at brow level by the temple's hairline.
    const Spot spots[] = {
        {15, 0, 15},    {16, 0, 34},    {19, 0, 53},    {22, 0, 72},     {25, 0, 91},
        {28, 0, 113},   {17, 33, 40},   {18, -33, 40},  {20, 62, 57},    {21, -62, 57},
        {23, 102, 64},  {24, -102, 64}, {26, 82, 90},   {27, -82, 90},   {29, 118, 96},
        {30, -118, 96},
    };
    const qreal r = 8.5;
    for (const Spot &s : spots) {
        const QPointF c(cx + s.x, s.y);
        p.setPen(QPen(QColor(255, 250, 240), 1.3));
        p.setBrush(QColor(178, 32, 28));
        p.drawEllipse(c, r, r);
        p.setPen(Qt::white);
        p.setFont(artwork::sansFont(10.5, true));
        p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(s.age));
    }
}

// ---------------------------------------------------------------------------------
// Ear

// The ear is drawn from the side, the face to its left, in units where the ear is
// 100 high; `EarPlace` puts it into the picture.
enum class EarForm {
    Plain,
    AntiOut,      // 反廓: the inner rim stands out beyond the outer rim
    Beak,         // 鸡咀: the top of the rim runs up into a point
    LobeForward,  // 耳珠朝口: the lobe turns forward, towards the mouth
};

struct EarPlace {
    QPointF origin;  // picture position of the unit point (0, 0)
    qreal scale;     // picture pixels per unit
    QPointF at(qreal x, qreal y) const { return origin + QPointF(x, y) * scale; }
};

QPainterPath earOutline(EarForm form)
{
    QPainterPath path(QPointF(15, 31));
    if (form == EarForm::Beak) {
        path.cubicTo(QPointF(11, 16), QPointF(30, 8), QPointF(48, -9));
        path.cubicTo(QPointF(50, 4), QPointF(64, 13), QPointF(63, 30));
    } else {
        path.cubicTo(QPointF(9, 14), QPointF(24, 1), QPointF(40, 1));
        path.cubicTo(QPointF(55, 1), QPointF(64, 14), QPointF(63, 30));
    }
    path.cubicTo(QPointF(62, 45), QPointF(58, 56), QPointF(55, 66));
    if (form == EarForm::LobeForward) {
        path.cubicTo(QPointF(52, 82), QPointF(44, 98), QPointF(30, 101));
        path.cubicTo(QPointF(18, 103), QPointF(6, 100), QPointF(0, 95));
        path.cubicTo(QPointF(8, 90), QPointF(17, 84), QPointF(21, 77));
        path.quadTo(QPointF(22, 73), QPointF(24, 71));
    } else {
        path.cubicTo(QPointF(51, 80), QPointF(46, 97), QPointF(33, 99));
        path.cubicTo(QPointF(23, 100), QPointF(16, 92), QPointF(17, 82));
        path.cubicTo(QPointF(18, 77), QPointF(20, 73), QPointF(23, 71));
    }
    path.cubicTo(QPointF(14, 66), QPointF(10, 48), QPointF(15, 31));
    path.closeSubpath();
    return path;
}

// The inner edge of the rim, from the root in the bowl round the top and down the back.
QPainterPath rimFold(EarForm form)
{
    QPainterPath path(QPointF(28, 41));
    path.cubicTo(QPointF(20, 37), QPointF(18, 28), QPointF(22, 20));
    if (form == EarForm::Beak) {
        path.cubicTo(QPointF(28, 13), QPointF(38, 8), QPointF(46, 0));
        path.cubicTo(QPointF(49, 9), QPointF(57, 17), QPointF(56, 30));
    } else {
        path.cubicTo(QPointF(27, 11), QPointF(35, 8), QPointF(42, 8));
        path.cubicTo(QPointF(52, 8), QPointF(57, 17), QPointF(56, 30));
    }
    path.cubicTo(QPointF(55, 44), QPointF(51, 56), QPointF(48, 66));
    return path;
}

QPen unitPen(const QColor &c, qreal pixels)
{
    QPen pen(c, pixels, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    return pen;
}

// Fills an ear part with skin of the ear's pinker tone, lit from `light`.
void fillEarSkin(QPainter &p, const QPainterPath &area, const QPointF &light, qreal radius)
{
    QRadialGradient g(light, radius);
    g.setColorAt(0.0, QColor(252, 226, 208));
    g.setColorAt(0.6, QColor(240, 194, 172));
    g.setColorAt(1.0, QColor(214, 158, 136));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(area);
}

// The hollows of the ear: the groove inside the rim, the bowl (concha) with the canal,
// and the inner rim (廓) between them, a Y-shaped ridge lit along its crest.
void drawEarHollows(QPainter &p, EarForm form)
{
    // The groove between the rim and the inner rim.
    QPainterPath scapha(QPointF(27, 14));
    if (form == EarForm::Beak) {
        scapha.cubicTo(QPointF(35, 10), QPointF(43, 4), QPointF(46, 6));
        scapha.cubicTo(QPointF(50, 14), QPointF(54, 20), QPointF(53, 32));
    } else {
        scapha.cubicTo(QPointF(40, 10), QPointF(54, 16), QPointF(53, 32));
    }
    scapha.cubicTo(QPointF(52, 46), QPointF(49, 56), QPointF(46, 64));
    softStroke(p, scapha, 7, QColor(160, 100, 80, 210));

    // The bowl (concha) and the ear canal tucked behind the tragus.
    softSpot(p, QRectF(17, 36, 30, 36), QColor(150, 88, 70, 230));
    softSpot(p, QRectF(14, 50, 10, 12), QColor(60, 28, 22, 230));
    // The hollow between the two branches of the inner rim.
    softSpot(p, QRectF(29, 17, 17, 14), QColor(165, 105, 85, 190));

    // The inner rim (廓): a Y-shaped ridge, lit along its crest.
    QPainterPath stem(QPointF(35, 73));
    stem.cubicTo(QPointF(44, 66), QPointF(49, 54), QPointF(48, 42));
    QPainterPath upperCrus(QPointF(48, 42));
    upperCrus.cubicTo(QPointF(48, 32), QPointF(46, 22), QPointF(39, 16));
    QPainterPath lowerCrus(QPointF(48, 42));
    lowerCrus.cubicTo(QPointF(42, 36), QPointF(34, 32), QPointF(26, 31));
    QPainterPath ridge = stem;
    ridge.connectPath(upperCrus);
    softStroke(p, ridge.translated(-3, 2), 6, QColor(150, 90, 72, 150));
    softStroke(p, ridge, 6, QColor(255, 238, 222, 220));
    softStroke(p, lowerCrus, 4, QColor(255, 238, 222, 170));
    p.setBrush(Qt::NoBrush);
    p.setPen(unitPen(QColor(110, 66, 50, 170), 1.0));
    p.drawPath(stem.translated(-2.4, 1.6));
    p.drawPath(lowerCrus.translated(0, 2.4));
}

// An inner rim that swells out past the back of the rim and hides it there.
void drawAntiOut(QPainter &p)
{
    QPainterPath edge(QPointF(55, 16));
    edge.cubicTo(QPointF(72, 22), QPointF(77, 42), QPointF(70, 56));
    edge.cubicTo(QPointF(65, 65), QPointF(55, 71), QPointF(40, 74));
    QPainterPath bulge = edge;
    bulge.cubicTo(QPointF(50, 62), QPointF(54, 44), QPointF(46, 26));
    bulge.quadTo(QPointF(50, 18), QPointF(55, 16));
    fillEarSkin(p, bulge, QPointF(66, 38), 26);
    QPainterPath crest(QPointF(47, 70));
    crest.cubicTo(QPointF(60, 62), QPointF(68, 48), QPointF(64, 30));
    crest.quadTo(QPointF(61, 22), QPointF(54, 19));
    softStroke(p, crest.translated(-3.5, 1), 5, QColor(150, 90, 72, 170));
    softStroke(p, crest.translated(1.5, 0), 5, QColor(255, 242, 228, 230));
    p.setBrush(Qt::NoBrush);
    p.setPen(unitPen(ink(), 1.6));
    p.drawPath(edge);
}

void drawEar(QPainter &p, const EarPlace &place, EarForm form)
{
    p.save();
    p.translate(place.origin);
    p.scale(place.scale, place.scale);

    const QPainterPath outline = earOutline(form);
    // The ear stands a little off the head and throws a shadow behind it.
    softStroke(p, outline.translated(4, 3), 9, QColor(140, 90, 70, 120));
    fillEarSkin(p, outline, QPointF(28, 26), 80);

    drawEarHollows(p, form);

    // Rim (轮): its inner fold with a light along the rim.
    const QPainterPath fold = rimFold(form);
    softStroke(p, fold.translated(-1.6, -1.6), 4, QColor(255, 238, 222, 170));
    p.setPen(unitPen(QColor(95, 58, 44, 220), 1.2));
    p.drawPath(fold);

    // Tragus (耳屏) and antitragus.
    QPainterPath tragus(QPointF(15, 45));
    if (form == EarForm::LobeForward)
        tragus.cubicTo(QPointF(5, 50), QPointF(4, 62), QPointF(14, 66));
    else
        tragus.cubicTo(QPointF(8, 50), QPointF(9, 61), QPointF(17, 65));
    QPainterPath tragusFill = tragus;
    tragusFill.quadTo(QPointF(21, 56), QPointF(15, 45));
    fillEarSkin(p, tragusFill, QPointF(10, 52), 12);
    p.setBrush(Qt::NoBrush);
    p.setPen(unitPen(QColor(95, 58, 44, 220), 1.2));
    p.drawPath(tragus);
    QPainterPath anti(QPointF(27, 70));
    anti.quadTo(QPointF(32, 65), QPointF(38, 70));
    p.drawPath(anti);
    // The lobe (垂珠).
    softSpot(p, QRectF(22, 78, 22, 16), QColor(255, 228, 212, 170));

    p.setPen(unitPen(ink(), 1.6));
    p.drawPath(outline);

    if (form == EarForm::AntiOut)
        drawAntiOut(p);
    p.restore();
}

const QSize earSize(260, 250);

// The side of a head around the ear: skin, the hair above and behind the ear.
void drawEarSetting(QPainter &p, const EarPlace &place, unsigned seed)
{
    const qreal w = earSize.width(), h = earSize.height();
    fillSkin(p, QRectF(0, 0, w, h), QPointF(w * 0.3, h * 0.5));
    // Hair above the ear and behind it.
    QPainterPath hair(QPointF(-4, -4));
    hair.lineTo(w + 4, -4);
    hair.lineTo(w + 4, h + 4);
    hair.lineTo(place.at(92, 130).x(), h + 4);
    hair.cubicTo(place.at(90, 90), place.at(94, 20), place.at(50, -12));
    hair.cubicTo(QPointF(w * 0.35, 10), QPointF(w * 0.15, 14), QPointF(-4, 10));
    hair.closeSubpath();
    drawHair(p, hair, QPointF(w * 0.75, -h * 0.5), seed);
}

void drawEarTitle(QPainter &p, const QString &name)
{
    drawLabel(p, name, QPointF(10, earSize.height() - 14), 24, Qt::AlignLeft | Qt::AlignVCenter);
}

// 反廓耳
void drawEarAntiOut(QPainter &p)
{
    const EarPlace place{QPointF(70, 24), 1.85};
    drawEarSetting(p, place, 41);
    drawEar(p, place, EarForm::AntiOut);
    const QColor dark(20, 15, 12, 170);
    drawLeader(p, QPointF(236, 132), place.at(68, 52), Qt::white);
    drawLabel(p, QString::fromUtf8("廓"), QPointF(245, 132), 20, Qt::AlignCenter, Qt::white, dark);
    drawLeader(p, QPointF(236, 30), place.at(50, 2), Qt::white);
    drawLabel(p, QString::fromUtf8("轮"), QPointF(245, 30), 20, Qt::AlignCenter, Qt::white, dark);
    drawEarTitle(p, QString::fromUtf8("反廓耳"));
}

// 鸡咀耳
void drawEarBeak(QPainter &p)
{
    const EarPlace place{QPointF(70, 38), 1.85};
    drawEarSetting(p, place, 43);
    drawEar(p, place, EarForm::Beak);
    drawEarTitle(p, QString::fromUtf8("鸡咀耳"));
}

// 耳珠朝口: a head in profile whose ear lobe turns forward, towards the mouth.
void drawEarLobeForward(QPainter &p)
{
    const qreal w = earSize.width(), h = earSize.height();
    p.fillRect(QRectF(0, 0, w, h), QColor(238, 232, 222));

    QPainterPath face(QPointF(62, -6));
    face.cubicTo(QPointF(48, 20), QPointF(40, 48), QPointF(38, 68));   // forehead
    face.cubicTo(QPointF(37, 74), QPointF(34, 78), QPointF(38, 84));   // brow ridge, root of the nose
    face.cubicTo(QPointF(30, 98), QPointF(20, 112), QPointF(14, 122)); // bridge to the tip
    face.cubicTo(QPointF(12, 127), QPointF(18, 131), QPointF(30, 132)); // under the nose
    face.cubicTo(QPointF(30, 138), QPointF(26, 143), QPointF(28, 148)); // upper lip
    face.quadTo(QPointF(33, 151), QPointF(30, 154));                     // mouth
    face.cubicTo(QPointF(26, 158), QPointF(28, 165), QPointF(36, 170)); // lower lip
    face.cubicTo(QPointF(34, 178), QPointF(30, 186), QPointF(34, 196)); // chin
    face.cubicTo(QPointF(38, 206), QPointF(52, 210), QPointF(70, 212)); // under the chin
    face.cubicTo(QPointF(80, 222), QPointF(84, 240), QPointF(86, h + 6)); // throat
    face.lineTo(w + 6, h + 6);
    face.lineTo(w + 6, -6);
    face.closeSubpath();
    fillSkin(p, face, QPointF(90, 110));
    // Neck below the jaw in shadow; the cheek and the jaw line.
    QPainterPath jaw(QPointF(62, 206));
    jaw.cubicTo(QPointF(100, 206), QPointF(136, 196), QPointF(152, 170));
    softStroke(p, jaw.translated(0, 10), 22, QColor(185, 135, 108, 130));
    softSpot(p, QRectF(60, 110, 80, 60), QColor(240, 170, 150, 70));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 80, 62, 150), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(jaw);

    // Eye, brow, nostril and the corner of the mouth.
    drawProfileEye(p, {QPointF(46, 92), QPointF(54, 84), QPointF(64, 89), QPointF(56, 98), QPointF(50, 91), 3.2, 4.2, 1.6});
    p.setPen(QPen(QColor(120, 80, 62, 160), 1.0));
    QPainterPath lower(QPointF(46, 93));
    lower.quadTo(QPointF(55, 98), QPointF(63, 90));
    p.drawPath(lower);
    drawBrow(p, browFrom(QPointF(40, 74), QPointF(76, 72), 4, 6, 5, 1.5, 5));
    QPainterPath wing(QPointF(30, 114));
    wing.cubicTo(QPointF(40, 112), QPointF(44, 124), QPointF(36, 128));
    softStroke(p, wing.translated(2, 0), 5, QColor(185, 135, 108, 140));
    p.setPen(QPen(ink(), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wing);
    p.setPen(QPen(QColor(140, 70, 60), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(31, 151), QPointF(40, 152));
    p.setPen(QPen(ink(), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);

    const EarPlace place{QPointF(150, 66), 1.0};
    QPainterPath hair(QPointF(54, -6));
    hair.cubicTo(QPointF(60, 20), QPointF(90, 34), QPointF(124, 42));
    hair.cubicTo(QPointF(136, 46), QPointF(142, 70), QPointF(144, 96));   // sideburn
    hair.cubicTo(QPointF(146, 80), QPointF(150, 60), QPointF(170, 58));  // over the ear
    hair.cubicTo(QPointF(214, 54), QPointF(226, 100), QPointF(226, 150));
    hair.cubicTo(QPointF(226, 190), QPointF(232, 226), QPointF(240, h + 6));
    hair.lineTo(w + 6, h + 6);
    hair.lineTo(w + 6, -6);
    hair.closeSubpath();
    drawHair(p, hair, QPointF(200, -60), 47);
    drawEar(p, place, EarForm::LobeForward);

    // The lobe points at the mouth.
    QPen dash(QColor(170, 40, 30), 1.6, Qt::DashLine, Qt::RoundCap);
    p.setPen(dash);
    const QPointF from = place.at(-4, 96), to(48, 154);
    p.drawLine(from, to);
    QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    QPointF nrm(-d.y(), d.x());
    QPainterPath head(to);
    head.lineTo(to - d * 9 + nrm * 4.5);
    head.lineTo(to - d * 9 - nrm * 4.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 40, 30));
    p.drawPath(head);

    drawLabel(p, QString::fromUtf8("耳珠朝口"), QPointF(96, h - 14), 24, Qt::AlignLeft | Qt::AlignVCenter);
}

// 耳贴脑: seen from the front, the ears lie flat against the head and hardly show.
void drawEarFlat(QPainter &p)
{
    const qreal w = earSize.width(), h = earSize.height(), cx = w / 2;
    p.fillRect(QRectF(0, 0, w, h), QColor(238, 232, 222));
    const QRectF box(cx - 56, 30, 112, 172);

    // Neck and shoulders.
    QPainterPath body(QPointF(cx - 30, 180));
    body.lineTo(cx - 32, 214);
    body.cubicTo(QPointF(cx - 60, 224), QPointF(cx - 100, 228), QPointF(cx - 120, h + 6));
    body.lineTo(cx + 120, h + 6);
    body.cubicTo(QPointF(cx + 100, 228), QPointF(cx + 60, 224), QPointF(cx + 32, 214));
    body.lineTo(cx + 30, 180);
    body.closeSubpath();
    fillSkin(p, body, QPointF(cx, 240));
    softSpot(p, QRectF(cx - 34, 190, 68, 34), QColor(170, 120, 95, 150));
    p.setPen(QPen(ink(), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);

    // The ears: thin slivers pressed to the sides of the head.
    for (int side = -1; side <= 1; side += 2) {
        const qreal x = cx + side * 56.5;
        QPainterPath ear(QPointF(x - side * 2, 96));
        ear.cubicTo(QPointF(x + side * 3.2, 100), QPointF(x + side * 3.6, 124), QPointF(x + side * 1.2, 140));
        ear.lineTo(x - side * 2, 138);
        ear.closeSubpath();
        p.setPen(QPen(ink(), 1.1));
        p.setBrush(QColor(226, 176, 152));
        p.drawPath(ear);
    }

    const QPainterPath outline = faceOutline(box, 0.56);
    drawFace(p, outline, QPointF(cx - 10, 100));
    softSpot(p, QRectF(cx - 52, 120, 30, 24), QColor(240, 160, 140, 70));
    softSpot(p, QRectF(cx + 22, 120, 30, 24), QColor(240, 160, 140, 70));

    for (int side = -1; side <= 1; side += 2) {
        Eye e;
        e.centre = QPointF(cx + side * 24, 108);
        e.width = 28;
        e.opening = 8.5;
        e.outward = side;
        e.irisRadius = 4.6;
        e.lashes = false;
        e.lidWeight = 0.8;
        e.crease = 0.7;
        drawEye(p, e);
        drawBrow(p, browFrom(QPointF(cx + side * 9, 95), QPointF(cx + side * 42, 94), 4, 4.4, 4, 1.2, 60 + side));
    }
    Nose n;
    n.x = cx;
    n.root = 108;
    n.tip = 146;
    n.wing = 12;
    n.bridge = 4;
    drawNose(p, n);
    drawMouth(p, QPointF(cx, 168), 36);

    QPainterPath hair(QPointF(box.left() - 2, 112));
    hair.cubicTo(QPointF(box.left() - 8, 50), QPointF(cx - 40, 16), QPointF(cx, 16));
    hair.cubicTo(QPointF(cx + 40, 16), QPointF(box.right() + 8, 50), QPointF(box.right() + 2, 112));
    hair.lineTo(box.right() - 3, 96);
    hair.cubicTo(QPointF(box.right() - 6, 68), QPointF(cx + 30, 56), QPointF(cx, 58));
    hair.cubicTo(QPointF(cx - 30, 56), QPointF(box.left() + 6, 68), QPointF(box.left() + 3, 96));
    hair.closeSubpath();
    drawHair(p, hair, QPointF(cx + 10, -40), 53);

    // Leaders show where the ears are.
    for (int side = -1; side <= 1; side += 2) {
        const QPointF target(cx + side * 58.5, 118);
        const QPointF label(cx + side * 98, 150);
        drawLeader(p, label + QPointF(-side * 2, -10), target);
        drawLabel(p, QString::fromUtf8("耳"), label, 18);
    }
    drawLabel(p, QString::fromUtf8("耳贴脑"), QPointF(10, h - 14), 24, Qt::AlignLeft | Qt::AlignVCenter);
}

// Header of the ear dialog: an ear with its parts named.
void drawEarParts(QPainter &p)
{
    const qreal w = 161, h = 233;
    const EarPlace place{QPointF(46, 40), 1.42};
    fillSkin(p, QRectF(0, 0, w, h), QPointF(w * 0.3, h * 0.5));
    QPainterPath hair(QPointF(-4, -4));
    hair.lineTo(w + 4, -4);
    hair.lineTo(w + 4, 30);
    hair.cubicTo(QPointF(130, 24), QPointF(90, 16), QPointF(60, 18));
    hair.cubicTo(QPointF(30, 20), QPointF(10, 14), QPointF(-4, 12));
    hair.closeSubpath();
    drawHair(p, hair, QPointF(w * 0.7, -h * 0.5), 59);
    drawEar(p, place, EarForm::Plain);

    struct EarPart {
        const char *name;
        QPointF label;
        QPointF unitTarget;
        Qt::Alignment align;
    };
    const EarPart parts[] = {
        {"轮", {148, 50}, {61, 22}, Qt::AlignCenter},
        {"廓", {148, 112}, {47, 52}, Qt::AlignCenter},
        {"命门", {4, 78}, {3, 42}, Qt::AlignLeft | Qt::AlignVCenter},
        {"耳屏", {4, 126}, {9, 58}, Qt::AlignLeft | Qt::AlignVCenter},
        {"垂珠", {4, 190}, {28, 90}, Qt::AlignLeft | Qt::AlignVCenter},
    };
    for (const EarPart &part : parts) {
        const QString name = QString::fromUtf8(part.name);
        const qreal tw = 15.0 * name.size();
        QPointF from = part.label;
        if (part.align & Qt::AlignLeft)
            from += QPointF(tw + 2, 0);
        else
            from += QPointF(-9, 0);
        drawLeader(p, from, place.at(part.unitTarget.x(), part.unitTarget.y()));
        drawLabel(p, name, part.label, 15, part.align);
    }
    // The lobe is also called 耳珠 (as in 耳珠朝口); the tragus is 耳屏.
    drawLabel(p, QString::fromUtf8("（耳珠）"), QPointF(0, 208), 13, Qt::AlignLeft | Qt::AlignVCenter);
}

void registerPieces()
{
    using artwork::Folder;
    artwork::add({"F_1_ER1", Folder::Illustrations, foreheadSize, "jpg", drawNeedleLine});
    artwork::add({"F_1_ER2", Folder::Illustrations, foreheadSize, "jpg", drawMForehead});
    artwork::add({"TFrm1_e.Image87", Folder::Pictures, {281, 145}, "jpg", drawForeheadPositions});
    artwork::add({"F_1_E1", Folder::Illustrations, earSize, "jpg", drawEarAntiOut});
    artwork::add({"F_1_E2", Folder::Illustrations, earSize, "jpg", drawEarBeak});
    artwork::add({"F_1_E3", Folder::Illustrations, earSize, "jpg", drawEarLobeForward});
    artwork::add({"F_1_E4", Folder::Illustrations, earSize, "jpg", drawEarFlat});
    artwork::add({"TFrm1_er.Imagea", Folder::Pictures, {161, 233}, "jpg", drawEarParts});
}
ARTWORK_FAMILY(registerPieces);

}  // namespace
