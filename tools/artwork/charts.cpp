// The reference charts of the face: the twelve palaces (one large lettered diagram and
// twelve small ones, each ringing its palace in red) and the annual positions chart
// (every age from 1 to 99 written at its place on the face).
#include "artwork.h"
#include "kit.h"
#include "palette.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <map>
#include <cmath>
#include <vector>

namespace {

namespace pal = artwork::palette::chart;
using artwork::kit::cubics;
using artwork::kit::mirror;

// Writes text centred on `c` with a paper-coloured halo, so that it stays readable
// where it crosses a line of the drawing.
void haloText(QPainter &p, const QPointF &c, const QString &text, const QFont &font,
              const QColor &colour)
{
    QFontMetricsF fm(font);
    const qreal w = fm.horizontalAdvance(text);
    QPainterPath path;
    artwork::addText(path, c.x() - w / 2, c.y() + (fm.ascent() - fm.descent()) / 2, font, text);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::paper, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

// Writes text top to bottom, one character under the other, centred on `c`.
void verticalText(QPainter &p, const QPointF &c, const QString &text, const QFont &font,
                  const QColor &colour, qreal step)
{
    const qreal top = c.y() - step * (text.size() - 1) / 2;
    for (int i = 0; i < text.size(); ++i)
        haloText(p, QPointF(c.x(), top + i * step), text.mid(i, 1), font, colour);
}

// ---------------------------------------------------------------------------------
// The twelve palaces. The face is drawn once, in the frame of the large diagram
// (234 x 280); the small diagrams are the same drawing scaled to 94 x 109.

const QSizeF kGongFrame(234, 280);
const qreal kGongCx = 117;

// The left half (as the viewer sees it) of the face's outline, from the crown of the
// hairline round the temple and the jaw to the point of the chin.
QPainterPath gongContourHalf()
{
    QPainterPath h = cubics({{117, 26},
            {80, 26}, {46, 44}, {38, 86},
            {33, 112}, {32, 140}, {36, 168},
            {40, 200}, {48, 222}, {64, 238},
            {80, 252}, {98, 258}, {117, 258}});
    return h;
}

QPainterPath gongContour()
{
    QPainterPath half = gongContourHalf();
    QPainterPath other = mirror(kGongCx).map(half).toReversed();
    QPainterPath all = half;
    all.connectPath(other);
    all.closeSubpath();
    return all;
}

// The three pens of a chart's line work: the main lines, finer ones, and soft ones for
// folds and creases.
struct ChartPens {
    QPen ink, fine, soft;
};

ChartPens chartPens(qreal ink, qreal fine, qreal soft)
{
    return {QPen(pal::ink, ink, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
            QPen(pal::ink, fine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
            QPen(pal::inkSoft, soft, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)};
}

// A brow (the one on the viewer's left: the outline of a tapering shape, closed here) and
// its mirror image.
void drawChartBrows(QPainter &p, const QTransform &m, QPainterPath brow, const ChartPens &pens)
{
    brow.closeSubpath();
    p.setPen(pens.fine);
    p.setBrush(pal::ink);
    p.drawPath(brow);
    p.drawPath(m.map(brow));
}

// Both eyes from the lines of the one on the viewer's left: upper and lower lid, the
// crease above (when there is one), the iris, and a glint in it (when its radius is > 0).
struct ChartEye {
    QPainterPath upper, lower, crease;
    QPointF iris;
    qreal irisRadius;
    QPointF glint = {};
    qreal glintRadius = 0;
};

void drawChartEyes(QPainter &p, const QTransform &m, const ChartEye &e, const ChartPens &pens,
                   bool crease)
{
    p.setBrush(Qt::NoBrush);
    for (const QTransform &t : {QTransform(), m}) {
        p.setPen(pens.ink);
        p.drawPath(t.map(e.upper));
        p.setPen(pens.fine);
        p.drawPath(t.map(e.lower));
        if (crease) {
            p.setPen(pens.soft);
            p.drawPath(t.map(e.crease));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(pal::ink);
        p.drawEllipse(t.map(e.iris), e.irisRadius, e.irisRadius);
        if (e.glintRadius > 0) {
            p.setBrush(pal::paper);
            p.drawEllipse(t.map(e.glint), e.glintRadius, e.glintRadius);
        }
        p.setBrush(Qt::NoBrush);
    }
}

// The sides of the nose's bridge and the wings, each with its mirror image.
void drawChartNose(QPainter &p, const QTransform &m, const QPainterPath &bridge,
                   const QPainterPath &wing, const ChartPens &pens)
{
    p.setPen(pens.soft);
    p.drawPath(bridge);
    p.drawPath(m.map(bridge));
    p.setPen(pens.ink);
    p.drawPath(wing);
    p.drawPath(m.map(wing));
}

// Closed lips: the upper lip's outline, the line between the lips, the lower lip.
void drawChartLips(QPainter &p, const QPainterPath &lips, const QPainterPath &seam,
                   const QPainterPath &lowerLip, const ChartPens &pens)
{
    p.setPen(pens.fine);
    p.drawPath(lips);
    p.setPen(pens.ink);
    p.drawPath(seam);
    p.setPen(pens.fine);
    p.drawPath(lowerLip);
}

// Nine strands of hair fanning out from the centre line `cx` over the crown, clipped to
// the hair's outline. Each strand starts, bends and ends at the given points, whose x is
// scaled by the strand's place in the fan (-1 to 1); the outer strands end lower, by
// `drop` at the outermost.
void drawStrands(QPainter &p, const QPainterPath &clip, const QPen &pen, qreal cx, QPointF start,
                 QPointF bend, QPointF end, qreal drop)
{
    p.save();
    p.setClipPath(clip);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        const qreal t = -1 + i * 0.25;
        QPainterPath s;
        s.moveTo(cx + t * start.x(), start.y());
        s.quadTo(cx + t * bend.x(), bend.y(), cx + t * end.x(), end.y() + std::abs(t) * drop);
        p.drawPath(s);
    }
    p.restore();
}

// The palace chart's ears and hair: a cap from the crown down to the hairline, with a
// few strands where the picture is large enough for them.
void drawPalaceEarsAndHair(QPainter &p, const QTransform &m, const ChartPens &pens, bool small)
{
    // Ears, behind the outline of the face.
    QPainterPath ear = cubics({{37, 118},
            {26, 108}, {18, 116}, {20, 132},
            {22, 150}, {26, 166}, {38, 176}});
    QPainterPath earIn = cubics({{33, 124},
            {27, 122}, {25, 130}, {27, 142},
            {28, 152}, {31, 160}, {35, 164}});
    p.setBrush(Qt::NoBrush);
    for (const QPainterPath &e : {ear, m.map(ear)}) {
        p.setPen(pens.ink);
        p.drawPath(e);
    }
    for (const QPainterPath &e : {earIn, m.map(earIn)}) {
        p.setPen(pens.soft);
        p.drawPath(e);
    }

    QPainterPath crown = cubics({{36, 120},
            {22, 60}, {60, 8}, {117, 8},
            {174, 8}, {212, 60}, {198, 120},
            {196, 100}, {194, 90}, {196, 86},
            {188, 44}, {154, 26}, {117, 26},
            {80, 26}, {46, 44}, {38, 86},
            {40, 90}, {38, 100}, {36, 120}});
    crown.closeSubpath();
    QColor hairFill = pal::hair;
    hairFill.setAlpha(small ? 110 : 70);
    p.setPen(pens.ink);
    p.setBrush(hairFill);
    p.drawPath(crown);
    if (!small) {
        drawStrands(p, crown, pens.soft, 117, {16, 6}, {56, 12}, {76, 40}, 50);
    }
}

// The features of a chart's face drawn once and mirrored: the brow, eye and wing of the
// nose on the viewer's left, and the lips. The template of the face's 68 points is
// measured on them.
struct ChartFeatures {
    QPainterPath brow;  // head to tail along the upper edge, back along the lower one
    ChartEye eye;
    QPainterPath bridge, wing;
    QPainterPath lips, seam, lowerLip;
};

const ChartFeatures &palaceFeatures()
{
    static const ChartFeatures f{
        cubics({{102, 116}, {92, 107}, {76, 104}, {60, 111}, {76, 109}, {90, 112}, {101, 120}}),
        ChartEye{cubics({{100, 144}, {92, 134}, {72, 132}, {62, 142}}),
                 cubics({{100, 144}, {90, 151}, {72, 151}, {62, 142}}),
                 cubics({{96, 137}, {88, 130}, {74, 129}, {65, 136}}), QPointF(81, 142.5), 4.2},
        cubics({{106, 128}, {109, 146}, {108, 166}, {104, 180}}),
        cubics({{104, 180},
                {94, 182}, {92, 196}, {102, 199},
                {107, 200}, {110, 197}, {113, 199}}),
        cubics({{97, 222},
                {106, 216}, {112, 216}, {117, 219},
                {122, 216}, {128, 216}, {137, 222}}),
        cubics({{97, 222}, {108, 225}, {126, 225}, {137, 222}}),
        cubics({{101, 224}, {108, 232}, {126, 232}, {133, 224}}),
    };
    return f;
}

// The palace chart's mouth and chin, and the folds from the wings of the nose.
void drawPalaceMouth(QPainter &p, const QTransform &m, const ChartPens &pens, bool small)
{
    p.setPen(pens.soft);
    p.drawLine(QPointF(113, 204), QPointF(112, 214));
    p.drawLine(QPointF(121, 204), QPointF(122, 214));
    const ChartFeatures &f = palaceFeatures();
    drawChartLips(p, f.lips, f.seam, f.lowerLip, pens);
    if (!small) {
        p.setPen(pens.soft);
        QPainterPath chin;
        chin.moveTo(108, 246);
        chin.quadTo(117, 250, 126, 246);
        p.drawPath(chin);
        QPainterPath fold = cubics({{97, 192}, {88, 202}, {86, 214}, {90, 228}});
        p.drawPath(fold);
        p.drawPath(m.map(fold));
    }
}

void drawPalaceFace(QPainter &p, qreal scale)
{
    // Line widths are given in pixels of the finished picture.
    auto w = [scale](qreal px) { return px / scale; };
    const bool small = scale < 0.9;
    const QTransform m = mirror(kGongCx);
    const ChartPens pens = chartPens(w(small ? 0.9 : 1.3), w(small ? 0.7 : 0.9), w(small ? 0.6 : 0.8));

    drawPalaceEarsAndHair(p, m, pens, small);
    p.setBrush(Qt::NoBrush);
    p.setPen(pens.ink);
    p.drawPath(gongContour());

    // Brows: tapered strokes, thick at the head, thin at the tail.
    const ChartFeatures &f = palaceFeatures();
    drawChartBrows(p, m, f.brow, pens);

    // Eyes: almond lids, an iris, a crease above.
    drawChartEyes(p, m, f.eye, pens, !small);

    // Nose: the sides of the bridge, the wings and the underside of the tip.
    drawChartNose(p, m, f.bridge, f.wing, pens);
    p.setPen(pens.fine);
    p.drawLine(QPointF(113, 199), QPointF(121, 199));

    drawPalaceMouth(p, m, pens, small);
}

struct Palace {
    const char *name;
    std::vector<QRectF> rings;         // in the large frame
    std::vector<QPointF> labels;       // where the large diagram writes the name
    bool vertical = false;             // written top to bottom
};

// The twelve palaces in the order of the window's small pictures.
const std::vector<Palace> &palaces()
{
    auto ring = [](qreal cx, qreal cy, qreal rx, qreal ry) {
        return QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry);
    };
    auto pair = [&](qreal cx, qreal cy, qreal rx, qreal ry) {
        return std::vector<QRectF>{ring(cx, cy, rx, ry), ring(2 * kGongCx - cx, cy, rx, ry)};
    };
    auto both = [](qreal x, qreal y) {
        return std::vector<QPointF>{{x, y}, {2 * kGongCx - x, y}};
    };
    static const std::vector<Palace> all = {
        {"命宫", {ring(117, 121, 15, 10)}, {{117, 121}}},
        {"财帛宫", {ring(117, 190, 21, 12)}, {{117, 190}}},
        {"兄弟宫", pair(81, 110, 25, 10), both(80, 98)},
        {"田宅宫", pair(81, 127, 21, 7), both(80, 126)},
        {"子女宫", pair(81, 158, 20, 8), both(80, 161)},
        {"奴仆宫", pair(84, 240, 17, 11), both(88, 240)},
        {"妻妾宫", pair(57, 143, 9, 11), both(51, 153), true},
        {"迁移宫", pair(46, 106, 9, 13), both(47, 106), true},
        {"疾厄宫", {ring(117, 149, 10, 17)}, {{117, 150}}, true},
        {"官禄宫", {ring(117, 82, 24, 12)}, {{117, 82}}},
        // 福德宫: above both brows, up to the top of the forehead, on either side.
        {"福德宫", pair(79, 70, 22, 32), both(73, 83)},
        // 父母宫: the whole face in one oval, with the forehead corners (日角, 月角) where
        // the large chart names it.
        {"父母宫", {ring(117, 144, 94, 120), ring(72, 65, 11, 9), ring(2 * kGongCx - 72, 65, 11, 9)},
         both(72, 66)},
    };
    return all;
}

void drawGongLarge(QPainter &p)
{
    p.fillRect(QRectF(QPointF(0, 0), kGongFrame), pal::paper);
    drawPalaceFace(p, 1.0);
    const QFont f = artwork::songFont(11);
    for (const Palace &pal : palaces()) {
        const QString name = QString::fromUtf8(pal.name);
        for (const QPointF &at : pal.labels) {
            if (pal.vertical)
                verticalText(p, at, name, f, pal::label, 11);
            else
                haloText(p, at, name, f, pal::label);
        }
    }
}

void drawGongSmall(QPainter &p, int n)
{
    const QSizeF out(94, 109);
    p.fillRect(QRectF(QPointF(0, 0), out), pal::paper);
    const qreal sx = out.width() / kGongFrame.width();
    const qreal sy = out.height() / kGongFrame.height();
    p.save();
    p.scale(sx, sy);
    drawPalaceFace(p, (sx + sy) / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::ring, 1.6 / ((sx + sy) / 2)));
    for (const QRectF &r : palaces()[size_t(n - 1)].rings)
        p.drawEllipse(r);
    p.restore();
}

// ---------------------------------------------------------------------------------
// The annual positions chart (600 x 922): a man's face from the front, the ages
// written at their places. The face's left is the viewer's right; a man's count starts
// at his left ear.

const qreal kLnCx = 300;

QPainterPath lnContourHalf()
{
    QPainterPath h = cubics({{300, 158},
            {230, 158}, {168, 190}, {152, 270},
            {144, 320}, {142, 380}, {146, 420},
            {150, 480}, {146, 560}, {153, 622},
            {160, 690}, {176, 732}, {210, 772},
            {240, 808}, {268, 830}, {300, 832}});
    return h;
}

// The annual chart's hair, drawn close to the head and gathered in a topknot, as old
// handbooks draw a man; and the ears.
void drawLiuNianHairAndEars(QPainter &p, const QTransform &m, const ChartPens &pens)
{
    QPainterPath cap = cubics({{132, 400},
            {112, 260}, {170, 112}, {300, 108},
            {430, 112}, {488, 260}, {468, 400}});
    cap.lineTo(453, 406);
    cap.cubicTo(452, 380, 450, 330, 448, 270);
    cap.cubicTo(432, 190, 370, 158, 300, 158);
    cap.cubicTo(230, 158, 168, 190, 152, 270);
    cap.cubicTo(150, 330, 148, 380, 147, 406);
    cap.closeSubpath();
    QColor hairFill = pal::hair;
    hairFill.setAlpha(55);
    p.setPen(pens.ink);
    p.setBrush(hairFill);
    p.drawPath(cap);
    drawStrands(p, cap, pens.soft, 300, {40, 108}, {130, 130}, {165, 260}, 120);
    p.setPen(pens.ink);
    p.setBrush(hairFill);
    p.drawEllipse(QPointF(300, 100), 34, 22);
    p.setPen(pens.soft);
    p.drawLine(QPointF(272, 110), QPointF(328, 110));

    QPainterPath ear = cubics({{147, 400},
            {118, 370}, {92, 392}, {96, 438},
            {100, 490}, {110, 540}, {124, 566},
            {132, 580}, {146, 582}, {154, 570}});
    QPainterPath helix = cubics({{140, 412},
            {118, 396}, {106, 412}, {110, 446},
            {113, 480}, {120, 516}, {132, 540}});
    QPainterPath concha = cubics({{142, 450},
            {128, 452}, {126, 478}, {134, 500},
            {138, 510}, {146, 512}, {148, 506}});
    QPainterPath earArea = ear;
    earArea.closeSubpath();
    for (const QTransform &t : {QTransform(), m}) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::paper);
        p.drawPath(t.map(earArea));
        p.setBrush(Qt::NoBrush);
        p.setPen(pens.ink);
        p.drawPath(t.map(ear));
        p.setPen(pens.soft);
        p.drawPath(t.map(helix));
        p.drawPath(t.map(concha));
    }
}

const ChartFeatures &liuNianFeatures()
{
    static const ChartFeatures f{
        cubics({{272, 396}, {250, 378}, {210, 372}, {180, 390}, {212, 384}, {248, 390}, {270, 404}}),
        // Eyes with a glint in the iris.
        ChartEye{cubics({{272, 448}, {254, 428}, {214, 424}, {190, 444}}),
                 cubics({{272, 448}, {250, 462}, {212, 462}, {190, 444}}),
                 cubics({{264, 434}, {248, 420}, {214, 418}, {196, 432}}), QPointF(231, 445), 9,
                 QPointF(234, 442), 2.2},
        cubics({{284, 420}, {288, 470}, {286, 530}, {276, 572}}),
        cubics({{276, 572},
                {252, 574}, {246, 604}, {266, 610},
                {276, 613}, {282, 606}, {290, 611}}),
        cubics({{252, 702},
                {270, 688}, {288, 684}, {300, 690},
                {312, 684}, {330, 688}, {348, 702}}),
        cubics({{252, 702}, {278, 708}, {322, 708}, {348, 702}}),
        cubics({{260, 708}, {278, 724}, {322, 724}, {340, 708}}),
    };
    return f;
}

// The annual chart's nose, the folds from its wings, the philtrum, mouth and chin.
void drawLiuNianNoseAndMouth(QPainter &p, const QTransform &m, const ChartPens &pens)
{
    const ChartFeatures &f = liuNianFeatures();
    drawChartNose(p, m, f.bridge, f.wing, pens);
    QPainterPath tip = cubics({{284, 582}, {290, 576}, {310, 576}, {316, 582}});
    p.setPen(pens.soft);
    p.drawPath(tip);

    QPainterPath fold = cubics({{252, 594}, {232, 624}, {224, 668}, {232, 724}});
    p.drawPath(fold);
    p.drawPath(m.map(fold));

    p.drawLine(QPointF(291, 620), QPointF(288, 680));
    p.drawLine(QPointF(309, 620), QPointF(312, 680));
    drawChartLips(p, f.lips, f.seam, f.lowerLip, pens);

    // The cleft between lip and chin.
    p.setPen(pens.soft);
    QPainterPath chin;
    chin.moveTo(284, 756);
    chin.quadTo(300, 760, 316, 756);
    p.drawPath(chin);
}

void drawLiuNianFace(QPainter &p)
{
    const QTransform m = mirror(kLnCx);
    const ChartPens pens = chartPens(2.0, 1.3, 1.1);
    drawLiuNianHairAndEars(p, m, pens);

    QPainterPath half = lnContourHalf();
    QPainterPath face = half;
    face.connectPath(m.map(half).toReversed());
    p.setBrush(Qt::NoBrush);
    p.setPen(pens.ink);
    p.drawPath(face);

    const ChartFeatures &f = liuNianFeatures();
    drawChartBrows(p, m, f.brow, pens);
    drawChartEyes(p, m, f.eye, pens, true);

    drawLiuNianNoseAndMouth(p, m, pens);
}

// One place of the chart: its ages and name, where it lies on the face (`spot`) and
// where the lettering goes (`at`, with `align` saying which side of the lettering sits
// there). A leader line joins the two when the lettering is away from the place.
struct Tag {
    QString ages;
    QString name;
    QPointF spot;
    QPointF at;
    int align = 0;  // -1: lettering starts at `at`, 0: centred on it, +1: ends at it
    bool dot = true;
};

QString agesText(std::initializer_list<int> ages)
{
    QStringList parts;
    for (int a : ages)
        parts << QString::number(a);
    return parts.join(',');
}

// The chart's places as they are entered: one on the centre line, where the lettering
// sits on the place itself; a pair, given by the one on the viewer's right (the face's
// left) with its partner mirrored; or one place of its own with several ages.
struct TagTable {
    std::vector<Tag> tags;

    void centre(int age, const char *name, qreal y)
    {
        tags.push_back({QString::number(age), QString::fromUtf8(name), {kLnCx, y}, {kLnCx, y}, 0, false});
    }
    void pair(int ageL, const char *nameL, int ageR, const char *nameR, QPointF spot, QPointF at, int align)
    {
        tags.push_back({QString::number(ageL), QString::fromUtf8(nameL), spot, at, align, true});
        tags.push_back({QString::number(ageR), QString::fromUtf8(nameR), {2 * kLnCx - spot.x(), spot.y()},
                        {2 * kLnCx - at.x(), at.y()}, -align, true});
    }
    void one(std::initializer_list<int> ages, const char *name, QPointF spot, QPointF at, int align)
    {
        tags.push_back({agesText(ages), QString::fromUtf8(name), spot, at, align, true});
    }
};

// The ears (1-14) and the forehead (15-30).
void addEarAndForeheadTags(TagTable &t)
{
    // Ears: the face's left ear (viewer's right) carries 1-7, the right ear 8-14.
    t.one({1, 2}, "天轮", {486, 408}, {510, 392}, -1);
    t.one({3, 4}, "天城", {496, 462}, {512, 462}, -1);
    t.one({5, 6, 7}, "天廓", {482, 550}, {510, 540}, -1);
    t.one({8, 9}, "天轮", {114, 408}, {90, 392}, 1);
    t.one({10, 11}, "人轮", {104, 462}, {88, 462}, 1);
    t.one({12, 13, 14}, "地轮", {118, 550}, {16, 574}, -1);

    // Forehead.
    t.centre(15, "火星", 182);
    t.centre(16, "天中", 218);
    t.pair(17, "日角", 18, "月角", {350, 236}, {358, 236}, -1);
    t.centre(19, "天庭", 256);
    t.pair(20, "左辅角", 21, "右辅角", {372, 276}, {380, 276}, -1);
    t.centre(22, "司空", 296);
    t.pair(23, "左边城", 24, "右边城", {438, 298}, {408, 308}, 0);
    t.centre(25, "中正", 336);
    t.pair(26, "丘陵", 27, "冢墓", {382, 358}, {358, 342}, 0);
    t.pair(29, "左山林", 30, "右山林", {444, 362}, {388, 342}, -1);
    t.centre(28, "印堂", 404);
}

// Brows, eyes, nose and cheeks (31-50).
void addMiddleTags(TagTable &t)
{
    t.pair(31, "凌云", 32, "紫气", {330, 394}, {334, 372}, 0);
    t.pair(33, "繁霞", 34, "彩霞", {392, 384}, {405, 368}, 0);
    t.pair(35, "太阳", 36, "太阴", {332, 448}, {330, 418}, -1);
    t.pair(37, "中阳", 38, "中阴", {369, 457}, {369, 476}, 0);
    t.pair(39, "少阳", 40, "少阴", {410, 444}, {418, 418}, -1);

    // Nose and cheeks.
    t.centre(41, "山根", 446);
    t.pair(42, "精舍", 43, "光殿", {318, 462}, {334, 500}, -1);
    t.centre(44, "年上", 494);
    t.centre(45, "寿上", 540);
    t.pair(46, "左颧", 47, "右颧", {404, 524}, {412, 524}, -1);
    t.centre(48, "准头", 596);
    t.pair(49, "兰台", 50, "廷尉", {334, 600}, {346, 604}, -1);
}

// Mouth, cheeks and chin (51-75).
void addLowerTags(TagTable &t)
{
    t.centre(51, "人中", 640);
    t.pair(52, "左仙库", 53, "右仙库", {324, 660}, {334, 660}, -1);
    t.pair(54, "食仓", 55, "禄仓", {338, 690}, {352, 684}, -1);
    t.pair(56, "左法令", 57, "右法令", {372, 640}, {382, 632}, -1);
    t.pair(58, "左虎耳", 59, "右虎耳", {442, 582}, {404, 566}, 0);
    t.centre(60, "水星", 704);
    t.centre(61, "承浆", 740);
    t.pair(62, "左地库", 63, "右地库", {334, 736}, {344, 742}, -1);
    t.pair(64, "陂池", 65, "鹅鸭", {372, 712}, {382, 712}, -1);
    t.pair(66, "左金缕", 67, "右金缕", {372, 760}, {330, 774}, -1);
    t.pair(68, "左归来", 69, "右归来", {332, 806}, {372, 828}, -1);
    t.centre(70, "颂堂", 774);
    t.centre(71, "地阁", 806);
    t.pair(72, "左奴仆", 73, "右奴仆", {414, 738}, {450, 700}, -1);
    t.pair(74, "左腮骨", 75, "右腮骨", {430, 690}, {462, 652}, -1);
}

void addHourTags(TagTable &t)
{
    // From 76 the count circles the face by the twelve double hours: the hour of the
    // rat (子) at the chin, up the face's left side to the hour of the horse (午) at the
    // top, and down its right side.
    const char *branches[12] = {"子位", "丑位", "寅位", "卯位", "辰位", "巳位",
                                "午位", "未位", "申位", "酉位", "戌位", "亥位"};
    struct Spot { QPointF spot, at; int align; };
    Spot ring[12] = {
        {{300, 832}, {300, 860}, 0},     // 子
        {{362, 804}, {420, 790}, -1},    // 丑
        {{447, 628}, {470, 604}, -1},    // 寅
        {{455, 400}, {498, 330}, -1},    // 卯
        {{446, 250}, {486, 250}, -1},    // 辰
        {{400, 135}, {420, 128}, -1},    // 巳
        {{300, 78}, {300, 56}, 0},       // 午
    };
    for (int i = 7; i < 12; ++i) {
        const Spot &o = ring[12 - i];
        ring[i] = {{2 * kLnCx - o.spot.x(), o.spot.y()}, {2 * kLnCx - o.at.x(), o.at.y()}, -o.align};
    }
    for (int i = 0; i < 12; ++i)
        t.tags.push_back({agesText({76 + 2 * i, 77 + 2 * i}), QString::fromUtf8(branches[i]), ring[i].spot,
                          ring[i].at, ring[i].align, true});
}

std::vector<Tag> liuNianTags()
{
    TagTable t;
    addEarAndForeheadTags(t);
    addMiddleTags(t);
    addLowerTags(t);
    addHourTags(t);
    return t.tags;
}

const qreal kAgePx = 13;
const qreal kNamePx = 14;

QRectF tagRect(const Tag &t)
{
    const qreal w = QFontMetricsF(artwork::sansFont(kAgePx, true)).horizontalAdvance(t.ages) + 1 +
                    QFontMetricsF(artwork::songFont(kNamePx)).horizontalAdvance(t.name);
    const qreal h = kNamePx + 2;
    qreal left = t.at.x() - w / 2;
    if (t.align < 0)
        left = t.at.x();
    else if (t.align > 0)
        left = t.at.x() - w;
    return QRectF(left, t.at.y() - h / 2, w, h);
}

// Adds `text` to `path` with its left end at x and its vertical middle at `mid`.
qreal addLettering(QPainterPath &path, qreal x, qreal mid, const QFont &font, const QString &text,
                   bool digits)
{
    QFontMetricsF fm(font);
    const qreal h = digits ? fm.capHeight() : fm.ascent() - fm.descent();
    artwork::addText(path, x, mid + h / 2, font, text);
    return fm.horizontalAdvance(text);
}

void drawTag(QPainter &p, const Tag &t)
{
    const QRectF r = tagRect(t);
    if (t.dot) {
        const QRectF near = r.adjusted(-3, -3, 3, 3);
        if (!near.contains(t.spot)) {
            const QPointF end(std::clamp(t.spot.x(), r.left() - 1, r.right() + 1),
                              std::clamp(t.spot.y(), r.top(), r.bottom()));
            p.setPen(QPen(pal::inkSoft, 0.9, Qt::DotLine));
            p.drawLine(t.spot, end);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(pal::age);
        p.drawEllipse(t.spot, 2.6, 2.6);
    }
    QPainterPath ages, name;
    const qreal mid = r.center().y();
    const qreal aw = addLettering(ages, r.left(), mid, artwork::sansFont(kAgePx, true), t.ages, true);
    addLettering(name, r.left() + aw + 1, mid, artwork::songFont(kNamePx), t.name, false);
    // A paper-coloured halo keeps the lettering clear of the lines underneath.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::paper, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(ages);
    p.drawPath(name);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::age);
    p.drawPath(ages);
    p.setBrush(pal::ink);
    p.drawPath(name);
}

void drawLiuNian(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 600, 922), pal::paper);
    // A double frame, as a handbook plate.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::ink, 2));
    p.drawRect(QRectF(4, 4, 592, 914));
    p.setPen(QPen(pal::ink, 0.8));
    p.drawRect(QRectF(8, 8, 584, 906));

    drawLiuNianFace(p);
    for (const Tag &t : liuNianTags())
        drawTag(p, t);

    // Heading at the top left, caption at the foot.
    p.setPen(pal::ink);
    p.setFont(artwork::songFont(26, true));
    artwork::drawText(p, QPointF(24, 46), QString::fromUtf8("流年气运"));
    p.setFont(artwork::songFont(28, true));
    const QString caption = QString::fromUtf8("流年运气图");
    const qreal cw = QFontMetricsF(p.font()).horizontalAdvance(caption);
    artwork::drawText(p, QPointF(300 - cw / 2, 902), caption);
}

// The spot of every age from 1 to 100 on the annual chart, one line each:
// AGE, PLACE, the man's spot (x, y) and the woman's (x, y), separated by tabs, in the
// picture's own pixels. The man's spot is the red dot of the place the chart letters the
// age at. A woman's years are counted from the right ear, so her spot is the man's
// mirrored across the centre line of the face. The chart ends at 99; by the verse
// "亥尽百岁归子位" the hundredth year returns to 子位, where the count of the hours began.
QByteArray liuNianSpots()
{
    std::map<int, const Tag *> byAge;
    const std::vector<Tag> tags = liuNianTags();
    for (const Tag &t : tags)
        for (const QString &age : t.ages.split(','))
            byAge[age.toInt()] = &t;
    byAge[100] = byAge.at(76);
    QByteArray out;
    for (int age = 1; age <= 100; ++age) {
        const Tag &t = *byAge.at(age);
        const int x = qRound(t.spot.x()), y = qRound(t.spot.y());
        out += QString("%1\t%2\t%3\t%4\t%5\t%6\n")
                   .arg(age)
                   .arg(t.name)
                   .arg(x)
                   .arg(y)
                   .arg(qRound(2 * kLnCx) - x)
                   .arg(y)
                   .toUtf8();
    }
    return out;
}

// ---------------------------------------------------------------------------------
// The face templates: the 68 points of dlib's face scheme (jaw 0-16, brows 17-26, nose
// 27-35, eyes 36-47, lips 48-67) measured on a chart's drawing, in that order, and the top of
// the hairline, which the points do not reach. The program carries a chart's places onto a
// photo by a warp from these points to the photo's.

// The k-th cubic segment of a path made by cubics().
QPainterPath cubicOf(const QPainterPath &path, int k)
{
    const int i = 1 + 3 * k;
    QPainterPath s(QPointF(path.elementAt(i - 1)));
    s.cubicTo(QPointF(path.elementAt(i)), QPointF(path.elementAt(i + 1)), QPointF(path.elementAt(i + 2)));
    return s;
}

std::vector<QPointF> facePoints(const QPainterPath &contourHalf, const ChartFeatures &f, qreal cx, qreal tipY)
{
    const QTransform m = mirror(cx);
    std::vector<QPointF> pts(68);
    auto at = [](const QPainterPath &path, qreal t) { return path.pointAtPercent(std::clamp(t, 0.0, 1.0)); };
    const QPointF inner = f.eye.upper.pointAtPercent(0), outer = f.eye.upper.pointAtPercent(1);

    // The jaw from the level of the eyes down to the chin, in equal steps along the outline.
    const qreal eyeY = (inner.y() + outer.y()) / 2;
    qreal start = 0;
    while (start < 1 && contourHalf.pointAtPercent(start).y() < eyeY)
        start += 0.0005;
    for (int i = 0; i <= 8; ++i)
        pts[size_t(i)] = at(contourHalf, start + (1 - start) * i / 8);
    pts[8].setX(cx);
    for (int i = 9; i <= 16; ++i)
        pts[size_t(i)] = m.map(pts[size_t(16 - i)]);

    // Brows along the middle of the drawn stroke, tail to head.
    const QPainterPath upper = cubicOf(f.brow, 0), lower = cubicOf(f.brow, 1);
    for (int i = 0; i < 5; ++i) {
        const qreal u = i / 4.0;  // 0 at the tail
        pts[size_t(17 + i)] = (at(upper, 1 - u) + at(lower, u)) / 2;
        pts[size_t(26 - i)] = m.map(pts[size_t(17 + i)]);
    }

    // The nose: its ridge from between the eyes to the tip, the base from wing to wing.
    const QPointF top(cx, (pts[21].y() + inner.y()) / 2), tip(cx, tipY);
    for (int i = 0; i < 4; ++i)
        pts[size_t(27 + i)] = top + (tip - top) * (i / 3.0);
    const QPainterPath base = cubicOf(f.wing, 1);
    pts[31] = at(base, 0.1);
    pts[32] = at(base, 0.6);
    pts[33] = QPointF(cx, base.pointAtPercent(1).y());
    pts[34] = m.map(pts[32]);
    pts[35] = m.map(pts[31]);

    // Eyes: the left one (as the viewer sees it) from its outer corner over the upper lid,
    // the right one from its inner corner.
    pts[36] = outer;
    pts[37] = at(f.eye.upper, 2 / 3.0);
    pts[38] = at(f.eye.upper, 1 / 3.0);
    pts[39] = inner;
    pts[40] = at(f.eye.lower, 1 / 3.0);
    pts[41] = at(f.eye.lower, 2 / 3.0);
    const int mirrorOf[6] = {39, 38, 37, 36, 41, 40};
    for (int i = 0; i < 6; ++i)
        pts[size_t(42 + i)] = m.map(pts[size_t(mirrorOf[i])]);

    // Lips: the outer line from the left corner over the upper lip and back under the lower
    // one, then the line between the lips (the charts draw them closed).
    const QPainterPath upperLeft = cubicOf(f.lips, 0);
    pts[48] = at(upperLeft, 0);
    pts[49] = at(upperLeft, 0.4);
    pts[50] = at(upperLeft, 0.75);
    pts[51] = at(upperLeft, 1);
    pts[52] = m.map(pts[50]);
    pts[53] = m.map(pts[49]);
    pts[54] = m.map(pts[48]);
    const qreal lowerAt[5] = {0.85, 0.68, 0.5, 0.32, 0.15};
    for (int i = 0; i < 5; ++i)
        pts[size_t(55 + i)] = at(f.lowerLip, lowerAt[i]);
    pts[57].setX(cx);
    const qreal seamAt[5] = {0.06, 0.3, 0.5, 0.7, 0.94};
    for (int i = 0; i < 5; ++i)
        pts[size_t(60 + i)] = at(f.seam, seamAt[i]);
    pts[62].setX(cx);
    pts[65] = pts[63];
    pts[66] = pts[62];
    pts[67] = pts[61];
    return pts;
}

void addTemplateLines(QByteArray &out, const std::vector<QPointF> &pts, const QPointF &hairline)
{
    auto line = [&out](const QString &key, const QPointF &p) {
        out += QString("%1\t%2\t%3\n").arg(key).arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1).toUtf8();
    };
    for (size_t i = 0; i < pts.size(); ++i)
        line(QString::number(i), pts[i]);
    line("hairline", hairline);
}

// The annual chart's template: "INDEX<TAB>X<TAB>Y" for the 68 points, then
// "hairline<TAB>X<TAB>Y", in the chart picture's pixels.
QByteArray liuNianTemplate()
{
    QByteArray out;
    addTemplateLines(out, facePoints(lnContourHalf(), liuNianFeatures(), kLnCx, 584), {kLnCx, 158});
    return out;
}

// The palace chart's template, in the pixels of the large diagram: the points and the
// hairline as on the annual chart, then each palace's rings, "ring<TAB>NAME<TAB>CX<TAB>CY
// <TAB>RX<TAB>RY", in the order of the window's small pictures.
QByteArray palaceTemplate()
{
    QByteArray out;
    addTemplateLines(out, facePoints(gongContourHalf(), palaceFeatures(), kGongCx, 190), {kGongCx, 26});
    for (const Palace &pal : palaces())
        for (const QRectF &r : pal.rings)
            out += QString("ring\t%1\t%2\t%3\t%4\t%5\n")
                       .arg(QString::fromUtf8(pal.name))
                       .arg(r.center().x(), 0, 'f', 1)
                       .arg(r.center().y(), 0, 'f', 1)
                       .arg(r.width() / 2, 0, 'f', 1)
                       .arg(r.height() / 2, 0, 'f', 1)
                       .toUtf8();
    return out;
}

void registerPieces()
{
    using artwork::Folder;
    artwork::add({"TFrmGong12.Imagea", Folder::Pictures, {234, 280}, "jpg", drawGongLarge, pal::paper, false, {},
                  nullptr, {{"forms/TFrmGong12.face.txt", palaceTemplate}}});
    for (int n = 1; n <= 12; ++n)
        artwork::add({QString("TFrmGong12.Image%1").arg(n), Folder::Pictures, {94, 109}, "jpg",
                      [n](QPainter &p) { drawGongSmall(p, n); }, pal::paper});
    artwork::add({"TFrmLiuNian.Image1", Folder::Pictures, {600, 922}, "jpg", drawLiuNian, pal::paper, false,
                  "forms/TFrmLiuNian.spots.txt", liuNianSpots, {{"forms/TFrmLiuNian.face.txt", liuNianTemplate}}});
}

ARTWORK_FAMILY(registerPieces);

}  // namespace
