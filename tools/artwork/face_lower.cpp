// The lower face: philtrum (F_3_REN*), nasolabial folds (F_3_FA*), mouth
// (F_3_KOU*) and chin (F_3_XB*) illustrations, the header pictures of their
// dialogs, and the chart of the places where moles and marks are read.
#include "artwork.h"
#include "lower_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace {

using namespace lowerkit;

// --- skin ground -------------------------------------------------------------------

// A close-up fills the whole picture with skin, lit in the middle.
void skinGround(QPainter &p, QSizeF size, QPointF light)
{
    QRadialGradient g(light, std::max(size.width(), size.height()) * 0.75);
    g.setColorAt(0, skin.lighter(104));
    g.setColorAt(0.55, skin);
    g.setColorAt(1, skinShade.lighter(108));
    p.fillRect(QRectF(QPointF(0, 0), size), g);
}

void softStroke(QPainter &p, const QPainterPath &path, const QColor &c, qreal width, int alpha)
{
    QColor col = c;
    col.setAlpha(alpha);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(col, width));
    p.drawPath(path);
    p.restore();
}

// --- nose and mouth close-ups (philtrum, folds, headers) ----------------------------

struct Philtrum {
    qreal depth = 0.6;      // 0: flat, no groove; 1: deep
    qreal topHalf = 5;      // half width of the groove under the nose
    qreal bottomHalf = 9;   // half width where it meets the upper lip
};

struct Closeup {
    QSizeF size;
    qreal noseTop = -30;    // where the bridge of the nose starts (may lie above the picture)
    qreal noseY = 30;       // tip of the nose
    qreal wing = 22;
    Mouth mouth;
    Philtrum philtrum;
    QVector<QVector<QPointF>> folds;  // right-hand folds, mirrored for the left
    qreal foldStrength = 1;
    bool mole = false;
    qreal chinCrease = 0;   // y of the crease under the lower lip, 0 for none
};

// A soft brush: the path stroked several times, narrower and narrower, so that the
// colour gathers in the middle and fades out at the edges.
void softBrush(QPainter &p, const QPainterPath &path, const QColor &c, qreal width, int alpha, int steps = 6)
{
    for (int i = 0; i < steps; ++i)
        softStroke(p, path, c, width * (1.0 - qreal(i) / steps), std::max(1, alpha / steps));
}

// A filled shape with a soft edge: the shape and smaller copies of it, each faint.
void softFill(QPainter &p, const QPainterPath &path, QPointF centre, const QColor &c, int alpha, int steps = 5)
{
    p.save();
    p.setPen(Qt::NoPen);
    QColor col = c;
    col.setAlpha(std::max(1, alpha / steps));
    p.setBrush(col);
    for (int i = 0; i < steps; ++i) {
        const qreal k = 1.0 - 0.7 * i / steps;
        QTransform t;
        t.translate(centre.x(), centre.y());
        t.scale(k, 1.0 - 0.2 * i / steps);
        t.translate(-centre.x(), -centre.y());
        p.drawPath(t.map(path));
    }
    p.restore();
}

void drawFold(QPainter &p, const QVector<QPointF> &pts, qreal strength)
{
    const QPainterPath path = smoothPath(pts);
    // The cheek swells beside the crease: light on its outer side, shadow on the
    // inner side, then the crease itself.
    QPainterPath light = path;
    light.translate(3.5, 0);
    softBrush(p, light, QColor(255, 246, 234), 7, int(180 * std::min(strength, 1.0)));
    QPainterPath shadow = path;
    shadow.translate(-2.8, 0);
    softBrush(p, shadow, QColor(168, 110, 84), 8 * strength, int(110 * strength));
    softStroke(p, path, QColor(140, 88, 66), 0.6 + 0.8 * strength, int(60 + 120 * std::min(strength, 1.0)));
}

// The lower part of a nose, close up: soft bridge, rounded tip, wings with their
// creases, nostrils and the shadow the nose casts on the upper lip.
void noseCloseup(QPainter &p, qreal cx, qreal top, qreal tipY, qreal w)
{
    const QColor shade(168, 112, 86);
    const QColor crease(120, 74, 58);
    // Sides of the bridge.
    for (int s : {-1, 1}) {
        QPainterPath side;
        side.moveTo(cx + s * w * 0.3, top);
        side.cubicTo(QPointF(cx + s * w * 0.34, top + (tipY - top) * 0.5), QPointF(cx + s * w * 0.45, tipY - w * 0.9),
                     QPointF(cx + s * w * 0.55, tipY - w * 0.45));
        softBrush(p, side, shade, w * 0.35, 110);
    }
    // Shadow cast under the nose onto the lip.
    QPainterPath cast;
    cast.addEllipse(QPointF(cx, tipY + w * 0.16), w * 0.78, w * 0.2);
    softFill(p, cast, QPointF(cx, tipY + w * 0.16), shade, 110);
    // Wings: a rounded lobe each, with the crease round its outer edge.
    for (int s : {-1, 1}) {
        QPainterPath lobe;
        lobe.addEllipse(QPointF(cx + s * w * 0.7, tipY - w * 0.22), w * 0.34, w * 0.32);
        softFill(p, lobe, QPointF(cx + s * w * 0.7, tipY - w * 0.22), QColor(255, 240, 226), 70);
        // The crease: faint where it leaves the cheek, firm round the wing, and
        // fading out where it reaches the nostril.
        QPainterPath c;
        c.moveTo(cx + s * w * 0.5, tipY - w * 0.64);
        c.cubicTo(QPointF(cx + s * w * 1.0, tipY - w * 0.7), QPointF(cx + s * w * 1.12, tipY - w * 0.12),
                  QPointF(cx + s * w * 0.86, tipY + w * 0.02));
        QPainterPath groove = c;
        groove.translate(s * 1.5, 0);
        softBrush(p, groove, shade, w * 0.22, 120);
        const int n = 12;
        for (int i = 0; i < n; ++i) {
            const qreal t0 = qreal(i) / n, t1 = qreal(i + 1) / n;
            QPainterPath seg;
            seg.moveTo(c.pointAtPercent(t0));
            seg.lineTo(c.pointAtPercent(t1));
            const qreal mid = (t0 + t1) / 2;
            const qreal strength = std::sin(std::min(1.0, mid * 1.4) * M_PI * 0.5) * (mid > 0.85 ? (1 - mid) / 0.15 : 1.0);
            softStroke(p, seg, crease, 1.4, int(40 + 190 * strength));
        }
    }
    // Tip: a ball with light on it.
    QPainterPath ball;
    ball.addEllipse(QPointF(cx, tipY - w * 0.3), w * 0.42, w * 0.36);
    softFill(p, ball, QPointF(cx, tipY - w * 0.38), QColor(255, 248, 238), 150);
    // Nostrils, half hidden under the tip.
    for (int s : {-1, 1}) {
        p.save();
        p.translate(cx + s * w * 0.37, tipY + w * 0.01);
        p.rotate(s * 16);
        QPainterPath n;
        n.addEllipse(QPointF(0, 0), w * 0.22, w * 0.09);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 94, 74, 120));
        p.drawEllipse(QPointF(0, 0), w * 0.27, w * 0.13);
        p.setBrush(QColor(86, 46, 38));
        p.drawPath(n);
        p.restore();
    }
    // Underside of the tip between the nostrils.
    QPainterPath under;
    under.moveTo(cx - w * 0.62, tipY + w * 0.02);
    under.cubicTo(QPointF(cx - w * 0.35, tipY + w * 0.16), QPointF(cx + w * 0.35, tipY + w * 0.16),
                  QPointF(cx + w * 0.62, tipY + w * 0.02));
    softStroke(p, under, crease, 0.9, 70);
}

void drawCloseup(QPainter &p, const Closeup &c)
{
    const qreal cx = c.size.width() / 2;
    skinGround(p, c.size, {cx, (c.noseY + c.mouth.centre.y()) / 2});

    // Philtrum: a groove between two ridges from under the nose to the lip's peaks.
    const Philtrum &ph = c.philtrum;
    const qreal gTop = c.noseY + c.wing * 0.12;
    const qreal lipTop = c.mouth.centre.y() - c.mouth.upper * 0.85;
    auto edge = [&](int s) {
        QPainterPath r;
        r.moveTo(cx + s * ph.topHalf, gTop);
        r.cubicTo(QPointF(cx + s * ph.topHalf, gTop + (lipTop - gTop) * 0.45),
                  QPointF(cx + s * ph.bottomHalf, lipTop - (lipTop - gTop) * 0.25),
                  QPointF(cx + s * ph.bottomHalf, lipTop));
        return r;
    };
    if (ph.depth > 0) {
        QPainterPath groove = edge(-1);
        QPainterPath right = edge(1).toReversed();
        groove.lineTo(right.pointAtPercent(0));
        groove.connectPath(right);
        groove.closeSubpath();
        // Darkest along the middle of the groove, fading towards the ridges.
        QLinearGradient across(QPointF(cx - ph.bottomHalf * 1.05, 0), QPointF(cx + ph.bottomHalf * 1.05, 0));
        const QColor g0(156, 98, 76, 0), g1(156, 98, 76, int(150 * ph.depth));
        across.setColorAt(0, g0);
        across.setColorAt(0.5, g1);
        across.setColorAt(1, g0);
        p.setPen(Qt::NoPen);
        p.setBrush(across);
        p.drawPath(groove);
        QLinearGradient down(QPointF(0, gTop), QPointF(0, lipTop));
        down.setColorAt(0, QColor(150, 92, 72, int(90 * ph.depth)));
        down.setColorAt(0.6, QColor(150, 92, 72, 0));
        p.setBrush(down);
        p.drawPath(groove);
        for (int s : {-1, 1}) {
            QPainterPath ridge = edge(s);
            QPainterPath light = ridge;
            light.translate(s * 1.8, 0);
            softBrush(p, light, QColor(255, 250, 244), 5.5, int(260 * ph.depth));
            QPainterPath inner = ridge;
            inner.translate(-s * 0.6, 0);
            softStroke(p, inner, QColor(150, 96, 74), 0.5 + 0.7 * ph.depth, int(20 + 110 * ph.depth));
        }
    } else {
        // A flat philtrum: only an even sheen over the upper lip.
        QPainterPath sheen;
        sheen.addEllipse(QPointF(cx, (gTop + lipTop) / 2), c.mouth.halfWidth * 0.5, (lipTop - gTop) * 0.45);
        softFill(p, sheen, QPointF(cx, (gTop + lipTop) / 2), QColor(255, 246, 236), 120);
    }
    if (c.mole)
        mole(p, {cx + 0.5, gTop + (lipTop - gTop) * 0.5}, 3.4);

    for (const QVector<QPointF> &fold : c.folds) {
        drawFold(p, fold, c.foldStrength);
        p.save();
        // The left fold through a reflection, so that its shading falls the same way.
        p.translate(2 * cx, 0);
        p.scale(-1, 1);
        drawFold(p, fold, c.foldStrength);
        p.restore();
    }

    noseCloseup(p, cx, c.noseTop, c.noseY, c.wing);
    mouthFront(p, c.mouth);
    if (c.chinCrease > 0) {
        QPainterPath crease;
        crease.moveTo(cx - c.mouth.halfWidth * 0.45, c.chinCrease + 1);
        crease.quadTo(QPointF(cx, c.chinCrease - 3), QPointF(cx + c.mouth.halfWidth * 0.45, c.chinCrease + 1));
        softBrush(p, crease, QColor(160, 106, 82), 5, 130);
    }
}

Mouth closeMouth(qreal cx, qreal y, qreal hw, qreal upper = 8, qreal lower = 10)
{
    Mouth m;
    m.centre = {cx, y};
    m.halfWidth = hw;
    m.upper = upper;
    m.lower = lower;
    m.line = 1.4;
    return m;
}

// A mouth of a close-up whose upper lip dips by `bow` in the middle, with its peaks at
// `peak` of the half width.
Mouth shapedMouth(Mouth m, qreal bow, qreal peak = 0.28)
{
    m.bow = bow;
    m.peak = peak;
    return m;
}

// The close-ups of the philtrum and the folds, and the headers of their dialogs.
struct CloseupPicture {
    const char *name;
    artwork::Folder folder;
    Closeup closeup;
};

const std::vector<CloseupPicture> &closeups()
{
    using artwork::Folder;
    // Philtrum 1 and folds 3 share this picture: deep long philtrum, short folds that
    // run into the corners of the mouth.
    const Closeup deep{.size = {168, 112}, .noseY = 28, .wing = 24, .mouth = closeMouth(84, 88, 32),
                       .philtrum = {1.0, 5, 9}, .folds = {{{110, 30}, {119, 48}, {121, 68}, {116, 86}}},
                       .foldStrength = 1.1};
    static const std::vector<CloseupPicture> all = {
        {"F_3_REN1", Folder::Illustrations, deep},
        // Shallow and short.
        {"F_3_REN2", Folder::Illustrations,
         {.size = {162, 106}, .noseY = 32, .wing = 24, .mouth = closeMouth(81, 66, 32), .philtrum = {0.3, 5, 8},
          .folds = {{{108, 30}, {120, 52}, {122, 80}}}, .foldStrength = 0.25, .chinCrease = 92}},
        // Flat, no groove.
        {"F_3_REN3", Folder::Illustrations,
         {.size = {162, 106}, .noseY = 30, .wing = 24, .mouth = shapedMouth(closeMouth(81, 80, 32), 0.04),
          .philtrum = {0, 5, 8}, .folds = {{{108, 30}, {120, 54}, {122, 86}}}, .foldStrength = 0.25}},
        // A mole in the groove.
        {"F_3_REN4", Folder::Illustrations,
         {.size = {162, 106}, .noseY = 28, .wing = 24, .mouth = closeMouth(81, 82, 32), .philtrum = {0.7, 5, 9},
          .folds = {{{108, 28}, {120, 52}, {122, 86}}}, .foldStrength = 0.25, .mole = true}},
        // Narrow at the top, wide at the bottom.
        {"F_3_REN5", Folder::Illustrations,
         {.size = {162, 106}, .noseY = 28, .wing = 24, .mouth = shapedMouth(closeMouth(81, 82, 34), 0.3, 0.46),
          .philtrum = {0.85, 2.2, 16}, .folds = {{{108, 28}, {120, 52}, {122, 86}}}, .foldStrength = 0.25}},
        // Symmetric deep long folds past the mouth corners.
        {"F_3_FA1", Folder::Illustrations,
         {.size = {176, 120}, .noseY = 32, .wing = 24, .mouth = closeMouth(88, 84, 29), .philtrum = {0.6, 5, 8},
          .folds = {{{113, 26}, {126, 48}, {132, 80}, {130, 117}}}, .foldStrength = 1.2}},
        // Two folds on each side.
        {"F_3_FA2", Folder::Illustrations,
         {.size = {176, 120}, .noseY = 32, .wing = 24, .mouth = closeMouth(88, 84, 29), .philtrum = {0.6, 5, 8},
          .folds = {{{113, 28}, {124, 50}, {128, 78}, {125, 104}}, {{121, 22}, {136, 46}, {143, 78}, {141, 110}}},
          .foldStrength = 1.0}},
        {"F_3_FA3", Folder::Illustrations, deep},
        // Nose and mouth, the header of the philtrum dialog.
        {"TFrm3_ren.Imagea", Folder::Pictures,
         {.size = {121, 113}, .noseTop = -4, .noseY = 52, .wing = 19, .mouth = closeMouth(60.5, 90, 25, 6.5, 8),
          .philtrum = {0.6, 4, 7}, .folds = {{{80, 50}, {90, 70}, {92, 100}}}, .foldStrength = 0.45}},
        // Nose and lips with the folds, the header of the folds dialog.
        {"TFrm3_fa.Imagea", Folder::Pictures,
         {.size = {169, 121}, .noseTop = -14, .noseY = 46, .wing = 22, .mouth = closeMouth(84.5, 92, 28, 7, 9),
          .philtrum = {0.55, 4.5, 8}, .folds = {{{108, 42}, {119, 62}, {123, 90}, {121, 116}}},
          .foldStrength = 0.8}},
    };
    return all;
}

// --- mouths ------------------------------------------------------------------------

void mouthGround(QPainter &p, QSizeF size, qreal cx, qreal lipTop, qreal philtrumDepth)
{
    skinGround(p, size, {cx, size.height() / 2});
    if (philtrumDepth > 0) {
        for (int s : {-1, 1}) {
            QPainterPath ridge;
            ridge.moveTo(cx + s * 4.5, -2);
            ridge.lineTo(cx + s * 6.5, lipTop);
            softBrush(p, ridge, QColor(255, 248, 240), 4, int(220 * philtrumDepth));
            softStroke(p, ridge.translated(-s * 1.2, 0), QColor(160, 104, 82), 0.8, int(90 * philtrumDepth));
        }
    }
}

void drawKou1(QPainter &p)  // cherry mouth: small, full and red
{
    const QSizeF size(124, 53);
    mouthGround(p, size, 62, 18, 0.4);
    Mouth m = closeMouth(62, 29, 19, 10, 12);
    m.colour = QColor(214, 38, 58);
    m.bow = 0.5;
    m.peak = 0.34;
    mouthFront(p, m);
    // Shine on the full lower lip.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QPointF(60, 35), 6, 2);
}

void drawMoonMouth(QPainter &p, qreal lift)
{
    const QSizeF size(124, 53);
    const qreal cy = lift > 0 ? 31 : 24;
    mouthGround(p, size, 62, cy - 6, 0.4);
    Mouth m = closeMouth(62, cy, 44, 6, 8);
    m.cornerLift = lift;
    mouthFront(p, m);
    // Small creases in the skin carry the curve on: each starts inside the corner of the
    // lips, on the mouth line, and fades out a little beyond it.
    for (int s : {-1, 1}) {
        const qreal x0 = 62 + s * 40;
        const QPointF start(x0, mouthLineY(m, x0));
        const QPointF corner(62 + s * 44, mouthLineY(m, 62 + s * 44));
        const QPointF dir = corner - start;
        QPainterPath tail;
        tail.moveTo(start);
        tail.quadTo(corner + dir * 0.6, corner + QPointF(s * 5, dir.y() * 1.6));
        softBrush(p, tail, QColor(150, 92, 76), 3.2, 150);
        softStroke(p, tail, lipDark, 1.1, 170);
    }
}

void drawKou2(QPainter &p)  // upturned moon: corners up
{
    drawMoonMouth(p, 11);
}

void drawKou3(QPainter &p)  // overturned boat: corners down
{
    drawMoonMouth(p, -11);
}

void drawKou4(QPainter &p)  // wrinkled lips
{
    const QSizeF size(124, 53);
    mouthGround(p, size, 62, 20, 0.3);
    Mouth m = closeMouth(62, 27, 40, 6.5, 8);
    m.colour = QColor(176, 102, 96);
    mouthFront(p, m);
    // Vertical creases across both lips and fine lines round the mouth.
    for (int i = -7; i <= 7; ++i) {
        const qreal x = 62 + i * 4.8;
        const qreal t = std::abs(i) / 8.0;
        const qreal top = mouthLineY(m, x) - m.upper * std::sqrt(1 - t * t) * 0.9;
        const qreal bottom = mouthLineY(m, x) + m.lower * std::sqrt(1 - t * t) * 0.9;
        QPainterPath crease;
        crease.moveTo(x + 0.6, top);
        crease.lineTo(x - 0.4, mouthLineY(m, x) - 0.8);
        crease.moveTo(x - 0.3, mouthLineY(m, x) + 0.8);
        crease.lineTo(x + 0.5, bottom);
        softStroke(p, crease, lipDark, 1.0, 230);
    }
    for (int i = -4; i <= 4; ++i) {
        if (i == 0)
            continue;
        const qreal x = 62 + i * 8.5;
        QPainterPath above;
        above.moveTo(x, 19.5 + std::abs(i) * 0.6);
        above.quadTo(QPointF(x + i * 0.3, 16), QPointF(x + i * 0.6, 12.5));
        softStroke(p, above, inkSoft, 0.8, 120);
        QPainterPath below;
        below.moveTo(x, 36 - std::abs(i) * 0.5);
        below.quadTo(QPointF(x + i * 0.3, 40), QPointF(x + i * 0.6, 43));
        softStroke(p, below, inkSoft, 0.8, 110);
    }
}

void drawKou5(QPainter &p)  // pursed forward as if blowing a fire
{
    const QSizeF size(124, 53);
    mouthGround(p, size, 62, 13, 0.35);
    const qreal cx = 62, cy = 28;
    // Cheeks puffed out with the breath, round and lit.
    for (int side : {-1, 1}) {
        const QPointF c(cx + side * 46, cy + 2);
        QPainterPath cheek;
        cheek.addEllipse(c, 16, 20);
        softFill(p, cheek, c, QColor(255, 246, 238), 150, 6);
        QPainterPath rim;
        rim.moveTo(c + QPointF(-side * 14, -16));
        rim.quadTo(c + QPointF(-side * 22, 0), c + QPointF(-side * 14, 16));
        softBrush(p, rim, QColor(170, 112, 86), 6, 120);
    }
    // The skin drawn in round the lips: short creases above and below them.
    for (int i = -3; i <= 3; ++i) {
        QPainterPath up;
        up.moveTo(cx + i * 6.5, cy - 23);
        up.quadTo(QPointF(cx + i * 5.5, cy - 19), QPointF(cx + i * 4.5, cy - 15.5));
        softStroke(p, up, QColor(150, 98, 76), 0.9, 140);
        QPainterPath down;
        down.moveTo(cx + i * 6.5, cy + 24);
        down.quadTo(QPointF(cx + i * 5.5, cy + 21), QPointF(cx + i * 4.5, cy + 18.5));
        softStroke(p, down, QColor(150, 98, 76), 0.9, 120);
    }
    // Shadow round the pout, where it stands out from the face.
    QPainterPath pout;
    pout.addEllipse(QPointF(cx, cy + 2), 23, 17);
    softFill(p, pout, QPointF(cx, cy + 2), QColor(160, 104, 80), 90, 6);
    // Upper lip: an arch with a small bow, its lower edge the top of the opening.
    QPainterPath upper;
    upper.moveTo(cx - 18, cy + 1);
    upper.cubicTo(QPointF(cx - 18, cy - 10), QPointF(cx - 9, cy - 14), QPointF(cx - 4, cy - 13));
    upper.quadTo(QPointF(cx, cy - 11), QPointF(cx + 4, cy - 13));
    upper.cubicTo(QPointF(cx + 9, cy - 14), QPointF(cx + 18, cy - 10), QPointF(cx + 18, cy + 1));
    upper.cubicTo(QPointF(cx + 12, cy + 0.5), QPointF(cx + 7, cy), QPointF(cx, cy));
    upper.cubicTo(QPointF(cx - 7, cy), QPointF(cx - 12, cy + 0.5), QPointF(cx - 18, cy + 1));
    // Lower lip: fuller, rounded below the opening.
    QPainterPath lower;
    lower.moveTo(cx - 18, cy + 1);
    lower.cubicTo(QPointF(cx - 12, cy + 0.5), QPointF(cx - 7, cy), QPointF(cx, cy));
    lower.cubicTo(QPointF(cx + 7, cy), QPointF(cx + 12, cy + 0.5), QPointF(cx + 18, cy + 1));
    lower.cubicTo(QPointF(cx + 18, cy + 12), QPointF(cx + 9, cy + 17), QPointF(cx, cy + 17));
    lower.cubicTo(QPointF(cx - 9, cy + 17), QPointF(cx - 18, cy + 12), QPointF(cx - 18, cy + 1));
    QLinearGradient gu(QPointF(0, cy - 14), QPointF(0, cy));
    gu.setColorAt(0, lip);
    gu.setColorAt(1, lip.darker(130));
    p.setPen(pen(lipDark, 1.1));
    p.setBrush(gu);
    p.drawPath(upper);
    QLinearGradient gl(QPointF(0, cy + 2), QPointF(0, cy + 17));
    gl.setColorAt(0, lip.darker(120));
    gl.setColorAt(0.4, lip.lighter(115));
    gl.setColorAt(1, lip);
    p.setBrush(gl);
    p.drawPath(lower);
    // Puckering on the lips, running in towards the opening.
    for (int i = -3; i <= 3; ++i) {
        if (i == 0)
            continue;
        QPainterPath up;
        up.moveTo(cx + i * 4.2, cy - 12 + std::abs(i) * 0.8);
        up.lineTo(cx + i * 2.0, cy - 3);
        softStroke(p, up, lipDark, 0.9, 180);
        QPainterPath down;
        down.moveTo(cx + i * 4.2, cy + 15 - std::abs(i) * 1.2);
        down.lineTo(cx + i * 2.0, cy + 3);
        softStroke(p, down, lipDark, 0.9, 160);
    }
    // The small round opening the breath goes through.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(54, 14, 16));
    p.drawEllipse(QPointF(cx, cy), 4.5, 3.6);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QPointF(cx - 2, cy + 10), 5, 1.8);
}

void drawKouHeader(QPainter &p)  // close-up of lips, 137 x 97
{
    const QSizeF size(137, 97);
    mouthGround(p, size, 68.5, 40, 0.7);
    Mouth m = closeMouth(68.5, 52, 50, 13, 17);
    m.line = 1.8;
    mouthFront(p, m);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QPointF(66, 61), 14, 3.5);
    QPainterPath crease;
    crease.moveTo(52, 85);
    crease.quadTo(QPointF(68.5, 80), QPointF(85, 85));
    softStroke(p, crease, QColor(160, 106, 82), 3, 100);
}

// --- chins -------------------------------------------------------------------------

const QSizeF chinSize(160, 93);
constexpr qreal chinCx = 80;

// The lower face from the front: mouth at the top, then the chin whose outline is
// given by the right half (x from the middle), and the neck below it.
void drawChinFront(QPainter &p, const QVector<QPointF> &rightHalf, const QVector<qreal> &radii,
                   qreal neckHalf = 30, const std::function<void(QPainter &, const QPainterPath &)> &extra = {})
{
    QLinearGradient bg(QPointF(0, 0), QPointF(0, 93));
    bg.setColorAt(0, QColor(226, 232, 238));
    bg.setColorAt(1, QColor(206, 214, 224));
    p.fillRect(QRectF(QPointF(0, 0), chinSize), bg);
    // Neck behind the chin.
    QLinearGradient ng(QPointF(0, 50), QPointF(0, 93));
    ng.setColorAt(0, skinShade.darker(118));
    ng.setColorAt(1, skinShade);
    p.setPen(Qt::NoPen);
    p.setBrush(ng);
    p.drawRect(QRectF(chinCx - neckHalf, 30, neckHalf * 2, 70));
    p.setPen(pen(QColor(160, 110, 86), 1));
    p.drawLine(QPointF(chinCx - neckHalf, 60), QPointF(chinCx - neckHalf - 2, 93));
    p.drawLine(QPointF(chinCx + neckHalf, 60), QPointF(chinCx + neckHalf + 2, 93));

    QVector<QPointF> pts{{chinCx + 75, -20}};
    QVector<qreal> rs{0};
    for (int i = 0; i < rightHalf.size(); ++i) {
        pts.append({chinCx + rightHalf[i].x(), rightHalf[i].y()});
        rs.append(radii.value(i, 0));
    }
    for (int i = rightHalf.size() - 1; i >= 0; --i) {
        if (rightHalf[i].x() == 0)
            continue;
        pts.append({chinCx - rightHalf[i].x(), rightHalf[i].y()});
        rs.append(radii.value(i, 0));
    }
    pts.append({chinCx - 75, -20});
    rs.append(0);
    const QPainterPath face = roundedPolygon(pts, rs);
    QRadialGradient sg(QPointF(chinCx, 30), 90);
    sg.setColorAt(0, skin.lighter(104));
    sg.setColorAt(0.55, skin);
    sg.setColorAt(1, skinShade);
    p.setPen(Qt::NoPen);
    p.setBrush(sg);
    p.drawPath(face);
    p.save();
    p.setClipPath(face);
    // Light on the front of the chin.
    const qreal chinBottom = face.boundingRect().bottom();
    QRadialGradient hl(QPointF(chinCx, chinBottom - 16), 22);
    hl.setColorAt(0, QColor(255, 244, 232, 150));
    hl.setColorAt(1, QColor(255, 244, 232, 0));
    p.setBrush(hl);
    p.drawEllipse(QPointF(chinCx, chinBottom - 16), 26, 16);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(130, 84, 64), 1.3));
    p.drawPath(face);
    Mouth m = closeMouth(chinCx, 16, 25, 5, 7);
    m.line = 1.1;
    mouthFront(p, m);
    if (extra)
        extra(p, face);
}

void drawXb1(QPainter &p)  // pointed
{
    drawChinFront(p, {{62, 0}, {54, 38}, {0, 88}}, {0, 24, 3}, 26);
}

void drawXb2(QPainter &p)  // square
{
    drawChinFront(p, {{63, 0}, {62, 36}, {44, 66}, {30, 80}, {0, 80}}, {0, 20, 8, 4, 0}, 32);
}

void drawXb3(QPainter &p)  // cleft
{
    drawChinFront(p, {{63, 0}, {60, 36}, {40, 70}, {14, 82}, {0, 78}}, {0, 22, 14, 10, 2}, 30,
                  [](QPainter &q, const QPainterPath &) {
                      QPainterPath cleft;
                      cleft.moveTo(chinCx, 60);
                      cleft.quadTo(QPointF(chinCx - 1, 70), QPointF(chinCx, 78));
                      softStroke(q, cleft, QColor(150, 96, 74), 4, 90);
                      softStroke(q, cleft, QColor(110, 70, 54), 1.3, 220);
                  });
}

void drawXb4(QPainter &p)  // shrunken, wrinkled, receding
{
    drawChinFront(p, {{63, 0}, {58, 30}, {36, 52}, {16, 62}, {0, 64}}, {0, 20, 14, 10, 8}, 34,
                  [](QPainter &q, const QPainterPath &face) {
                      // The lip pushed out over a small chin: a hard shadow under it,
                      // and the skin of the chin puckered into folds.
                      QPainterPath under;
                      under.moveTo(chinCx - 18, 28);
                      under.quadTo(QPointF(chinCx, 33), QPointF(chinCx + 18, 28));
                      softBrush(q, under, QColor(140, 88, 66), 7, 220);
                      // The small chin falls away below: darker towards its foot.
                      QLinearGradient fall(QPointF(0, 44), QPointF(0, 66));
                      fall.setColorAt(0, QColor(170, 112, 86, 0));
                      fall.setColorAt(1, QColor(170, 112, 86, 110));
                      q.setPen(Qt::NoPen);
                      q.setBrush(fall);
                      q.drawPath(face.intersected([] {
                          QPainterPath r;
                          r.addRect(QRectF(0, 44, 160, 30));
                          return r;
                      }()));
                      // Wavy creases across the puckered skin of the chin.
                      const qreal rows[][2] = {{38, 15}, {45, 13}, {52, 10}};
                      for (const auto &row : rows) {
                          QPainterPath w;
                          const qreal y = row[0], half = row[1];
                          w.moveTo(chinCx - half, y);
                          for (int k = 1; k <= 8; ++k) {
                              const qreal x = chinCx - half + 2 * half * k / 8.0;
                              w.lineTo(x, y + (k % 2 ? -1.3 : 1.0) + 0.02 * (x - chinCx) * (x - chinCx) / half);
                          }
                          softStroke(q, w, QColor(125, 80, 62), 1.0, 210);
                      }
                      for (int s : {-1, 1}) {
                          QPainterPath fold;
                          fold.moveTo(chinCx + s * 27, 18);
                          fold.quadTo(QPointF(chinCx + s * 30, 34), QPointF(chinCx + s * 24, 48));
                          softStroke(q, fold, QColor(130, 84, 64), 1.2, 200);
                      }
                  });
}

void drawXb5(QPainter &p)  // double chin
{
    drawChinFront(p, {{66, 0}, {64, 40}, {50, 82}, {0, 91}}, {0, 24, 26, 30}, 44,
                  [](QPainter &q, const QPainterPath &face) {
                      // The first chin, rounded, resting on a second roll of flesh.
                      QPainterPath first;
                      first.moveTo(chinCx - 40, 50);
                      first.cubicTo(QPointF(chinCx - 30, 73), QPointF(chinCx + 30, 73), QPointF(chinCx + 40, 50));
                      QPainterPath below = first;
                      below.translate(0, 4);
                      q.save();
                      q.setClipPath(face);
                      softBrush(q, below, QColor(168, 110, 84), 9, 150);
                      q.restore();
                      QRadialGradient hl(QPointF(chinCx, 58), 26);
                      hl.setColorAt(0, QColor(255, 246, 236, 160));
                      hl.setColorAt(1, QColor(255, 246, 236, 0));
                      q.setPen(Qt::NoPen);
                      q.setBrush(hl);
                      q.drawEllipse(QPointF(chinCx, 58), 28, 12);
                      softStroke(q, first, QColor(120, 78, 60), 1.4, 230);
                      QPainterPath roll;
                      roll.moveTo(chinCx - 22, 84);
                      roll.quadTo(QPointF(chinCx, 89), QPointF(chinCx + 22, 84));
                      softStroke(q, roll, QColor(150, 100, 78), 1.0, 120);
                  });
}

// The area of the head behind the profile's outline, up to the picture's right edge.
QPainterPath chinProfileArea(const QVector<QPointF> &pr)
{
    QPainterPath head = smoothPath(pr);
    head.lineTo(170, 100);
    head.lineTo(170, -10);
    head.lineTo(pr.first().x(), -10);
    head.closeSubpath();
    return head;
}

// The ground and the lit skin of the head.
void drawChinProfileHead(QPainter &p, const QVector<QPointF> &pr)
{
    QLinearGradient bg(QPointF(0, 0), QPointF(0, 93));
    bg.setColorAt(0, QColor(226, 232, 238));
    bg.setColorAt(1, QColor(206, 214, 224));
    p.fillRect(QRectF(QPointF(0, 0), chinSize), bg);
    const QPainterPath head = chinProfileArea(pr);
    QLinearGradient sg(QPointF(20, 0), QPointF(160, 0));
    sg.setColorAt(0, skin.lighter(104));
    sg.setColorAt(0.55, skin);
    sg.setColorAt(1, skinShade.lighter(105));
    p.setPen(Qt::NoPen);
    p.setBrush(sg);
    p.drawPath(head);
}

// Inside the head: hair behind the ear, the jaw line over the shaded neck, the ear, the cheek.
void drawChinProfileSide(QPainter &p, const QVector<QPointF> &pr)
{
    const QPainterPath head = chinProfileArea(pr);
    p.save();
    p.setClipPath(head);
    // Hair behind the ear, top right.
    QPainterPath hairShape;
    hairShape.moveTo(128, -5);
    hairShape.cubicTo(QPointF(138, 10), QPointF(146, 24), QPointF(165, 30));
    hairShape.lineTo(165, -5);
    hairShape.closeSubpath();
    p.setBrush(hair);
    p.drawPath(hairShape);
    // The jaw line, from under the chin back to the angle and up behind the cheek;
    // below it the neck lies in shadow.
    // The angle of the jaw lies below the ear whatever the chin does.
    const QPointF menton = pr[10];
    const QPointF angle(122, 46);
    QPainterPath jaw;
    jaw.moveTo(menton);
    jaw.cubicTo(menton + QPointF(20, 0), angle + QPointF(-24, 8), angle);
    jaw.quadTo(angle + QPointF(4, -3), angle + QPointF(5, -8));
    QPainterPath neck = jaw;
    neck.lineTo(148, angle.y() - 2);
    neck.lineTo(170, angle.y() - 10);
    neck.lineTo(170, 100);
    neck.lineTo(menton.x() - 20, 100);
    neck.closeSubpath();
    QLinearGradient ng(QPointF(0, angle.y() - 10), QPointF(0, 93));
    ng.setColorAt(0, QColor(172, 118, 92, 170));
    ng.setColorAt(1, QColor(172, 118, 92, 110));
    p.setBrush(ng);
    p.drawPath(neck);
    softStroke(p, jaw, QColor(140, 92, 70), 1.2, 220);
    // The ear: it sits level with the eyes and the nose, above the angle of the jaw, so
    // that only its lower part and the lobe come into the picture.
    QPainterPath ear;
    ear.moveTo(134, -24);
    ear.cubicTo(QPointF(124, -24), QPointF(120, -4), QPointF(124, 10));
    ear.cubicTo(QPointF(126, 22), QPointF(136, 24), QPointF(140, 14));
    ear.cubicTo(QPointF(146, 2), QPointF(146, -16), QPointF(134, -24));
    p.setBrush(skin.darker(106));
    p.setPen(pen(QColor(130, 84, 64), 1.1));
    p.drawPath(ear);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(150, 100, 78), 0.9));
    p.drawPath(smoothPath({{131, -8}, {126, 0}, {128, 8}, {134, 10}}));
    // Cheek: a soft line from the nose wing down towards the mouth.
    softStroke(p, smoothPath({pr[1] + QPointF(16, -6), pr[1] + QPointF(24, 4), pr[5] + QPointF(16, -2)}),
               QColor(160, 108, 84), 1.0, 60);
    p.restore();
}

// The lips, the outline of the profile, the nostril and the wing of the nose.
void drawChinProfileFront(QPainter &p, const QVector<QPointF> &pr)
{
    // Lips: the coloured parts between their borders and the mouth.
    auto lipShape = [&](const QVector<QPointF> &front, QPointF back) {
        QPainterPath l = smoothPath(front);
        l.quadTo((front.last() + back) / 2 + QPointF(0, (back.y() - front.last().y()) > 0 ? -1 : 1), back);
        l.quadTo((front.first() + back) / 2 + QPointF(3, 0), front.first());
        l.closeSubpath();
        return l;
    };
    // The corner of the mouth lies a little behind the lips, not far back like a beak's.
    const QPointF mouthBack = pr[5] + QPointF(9, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(194, 100, 94));
    p.drawPath(lipShape({pr[3], pr[4], pr[5]}, mouthBack));
    p.setBrush(QColor(204, 112, 104));
    p.drawPath(lipShape({pr[5], pr[6], pr[7]}, mouthBack));
    QPainterPath mouthLine;
    mouthLine.moveTo(pr[5]);
    mouthLine.quadTo(pr[5] + QPointF(8, 2), mouthBack);
    softStroke(p, mouthLine, lipDark, 1.5, 255);
    // Outline of the whole profile.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(110, 70, 54), 1.4));
    p.drawPath(smoothPath(pr));
    // Nostril and the wing of the nose.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 56, 46));
    p.save();
    p.translate(pr[1] + QPointF(10, 5));
    p.rotate(-12);
    p.setBrush(QColor(120, 70, 58));
    p.drawEllipse(QPointF(0, 0), 4, 1.6);
    p.restore();
    softStroke(p, smoothPath({pr[1] + QPointF(8, -6), pr[1] + QPointF(18, -6), pr[1] + QPointF(22, 2), pr[1] + QPointF(17, 7)}),
               QColor(120, 74, 58), 1.3, 230);
}

// A profile facing left. The outline runs from the bridge of the nose down to the
// neck; its points, in order: bridge, nose tip, under the nose, top of the upper lip,
// front of the upper lip, mouth, front of the lower lip, foot of the lower lip, the
// fold above the chin, front of the chin, underside of the chin, throat, neck.
void drawChinProfile(QPainter &p, const QVector<QPointF> &pr)
{
    drawChinProfileHead(p, pr);
    drawChinProfileSide(p, pr);
    drawChinProfileFront(p, pr);
}

void drawXb6(QPainter &p)  // profile: short, receding chin
{
    drawChinProfile(p, {{42, -10}, {20, 10}, {38, 19}, {37, 28}, {34.5, 33.5}, {37, 39.5}, {35.5, 45},
                        {40, 51}, {49, 56}, {54, 62}, {62, 68}, {92, 80}, {108, 95}});
}

void drawXb7(QPainter &p)  // profile: fleshy, slightly jutting chin
{
    drawChinProfile(p, {{42, -10}, {20, 10}, {38, 19}, {37, 28}, {34.5, 33.5}, {37, 39.5}, {35.5, 45},
                        {40, 51}, {44, 57}, {31, 70}, {42, 84}, {74, 91}, {96, 97}});
}

// --- places of moles and marks --------------------------------------------------------

// The shoulders, the head, the hair and the ears in outline.
void drawMoleHead(QPainter &p, qreal cx, const QColor &line)
{
    // Shoulders and neck.
    QPainterPath body;
    body.moveTo(2, 207);
    body.cubicTo(QPointF(6, 186), QPointF(40, 178), QPointF(76, 172));
    body.lineTo(76, 150);
    body.moveTo(124, 150);
    body.lineTo(124, 172);
    body.cubicTo(QPointF(160, 178), QPointF(194, 186), QPointF(198, 207));
    p.setPen(pen(line, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    QPainterPath collar;
    collar.moveTo(76, 172);
    collar.lineTo(100, 196);
    collar.lineTo(124, 172);
    p.drawPath(collar);
    // Head outline.
    const QVector<QPointF> side{{100, 12}, {132, 16}, {150, 40}, {154, 70}, {152, 100}, {146, 126}, {130, 150}, {112, 162}, {100, 164}};
    QVector<QPointF> all = side;
    const QVector<QPointF> other = mirrored(side, cx);
    for (int i = 1; i < other.size() - 1; ++i)
        all.append(other[i]);
    const QPainterPath head = smoothPath(all, true);
    p.setBrush(QColor(253, 246, 238));
    p.drawPath(head);
    // Hair: outlined cap with a few strands.
    QPainterPath hairPath = smoothPath({{47, 66}, {52, 42}, {75, 34}, {100, 32}, {125, 34}, {148, 42}, {153, 66}});
    p.save();
    p.setClipPath(head);
    QPainterPath cap = hairPath;
    cap.lineTo(170, 0);
    cap.lineTo(30, 0);
    cap.closeSubpath();
    p.setBrush(QColor(226, 222, 218));
    p.setPen(Qt::NoPen);
    p.drawPath(cap);
    p.restore();
    p.setPen(pen(line, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hairPath);
    p.drawPath(head);
    for (int i = 0; i < 6; ++i) {
        QPainterPath strand;
        strand.moveTo(70 + i * 12, 18 + std::abs(2.5 - i) * 2);
        strand.quadTo(QPointF(74 + i * 11, 26), QPointF(72 + i * 11.5, 33));
        softStroke(p, strand, line, 0.8, 150);
    }
    // Ears.
    earFront(p, QRectF(150, 74, 12, 34), false, false);
    earFront(p, QRectF(38, 74, 12, 34), true, false);
}

// Brows, eyes, nose, mouth, chin crease: plain ink lines.
void drawMoleFeatures(QPainter &p, qreal cx, const QColor &line)
{
    for (int s : {-1, 1}) {
        QPainterPath b;
        b.moveTo(cx + s * 10, 70);
        b.quadTo(QPointF(cx + s * 26, 63), QPointF(cx + s * 42, 67));
        p.setPen(pen(line, 2.2));
        p.drawPath(b);
        QPainterPath e;
        e.moveTo(cx + s * 14, 82);
        e.quadTo(QPointF(cx + s * 26, 75), QPointF(cx + s * 38, 81));
        e.quadTo(QPointF(cx + s * 26, 87), QPointF(cx + s * 14, 82));
        p.setPen(pen(line, 1.1));
        p.drawPath(e);
        p.setPen(pen(line, 0.9));
        p.drawEllipse(QPointF(cx + s * 26, 81), 3.2, 3.2);
        p.setPen(pen(line, 1.1));
        // Nose wings and folds.
        QPainterPath w;
        w.moveTo(cx + s * 6, 100);
        w.quadTo(QPointF(cx + s * 14, 104), QPointF(cx + s * 9, 113));
        p.drawPath(w);
        QPainterPath fold;
        fold.moveTo(cx + s * 17, 106);
        fold.quadTo(QPointF(cx + s * 26, 120), QPointF(cx + s * 24, 138));
        p.setPen(pen(line, 0.8));
        p.drawPath(fold);
        // Cheekbone line.
        QPainterPath cheek;
        cheek.moveTo(cx + s * 38, 98);
        cheek.quadTo(QPointF(cx + s * 44, 104), QPointF(cx + s * 43, 112));
        p.drawPath(cheek);
    }
    p.setPen(pen(line, 1.1));
    QPainterPath nose;
    nose.moveTo(cx - 7, 113);
    nose.quadTo(QPointF(cx, 118), QPointF(cx + 7, 113));
    p.drawPath(nose);
    p.setPen(pen(line, 0.8));
    p.drawLine(QPointF(cx - 4, 84), QPointF(cx - 6, 104));
    p.drawLine(QPointF(cx + 4, 84), QPointF(cx + 6, 104));
    p.drawLine(QPointF(cx - 3, 118), QPointF(cx - 4, 127));
    p.drawLine(QPointF(cx + 3, 118), QPointF(cx + 4, 127));
    p.setPen(pen(line, 1.2));
    QPainterPath mouth;
    mouth.moveTo(cx - 17, 134);
    mouth.quadTo(QPointF(cx, 131), QPointF(cx + 17, 134));
    p.drawPath(mouth);
    QPainterPath upperLip;
    upperLip.moveTo(cx - 17, 134);
    upperLip.quadTo(QPointF(cx - 8, 127), QPointF(cx, 129));
    upperLip.quadTo(QPointF(cx + 8, 127), QPointF(cx + 17, 134));
    p.setPen(pen(line, 0.8));
    p.drawPath(upperLip);
    QPainterPath lowerLip;
    lowerLip.moveTo(cx - 14, 135);
    lowerLip.quadTo(QPointF(cx, 143), QPointF(cx + 14, 135));
    p.drawPath(lowerLip);
}

// The 24 places of the mole dialog's check list, in its order, each with its spot on the
// 200 x 207 plan and the side of the picture its number stands on. A place that lies on
// both sides of the face is shown on one of them.
struct MolePlace {
    const char *name;
    QPointF spot;
    bool left;  // numbered in the column on the left of the picture
};

const MolePlace kMolePlaces[24] = {
    {"眉毛上方", {76, 59}, true},  {"眉中", {127, 66}, false},   {"山根", {100, 82}, false},
    {"奸门", {52, 75}, true},      {"鱼尾", {142, 80}, false},   {"年寿", {100, 97}, true},
    {"泪堂", {74, 89}, true},      {"准头", {100, 110}, false},  {"命门", {147, 90}, false},
    {"耳内", {43, 87}, true},      {"耳珠", {44, 104}, true},     {"法令", {124, 124}, false},
    {"人中", {100, 123}, false},   {"鼻柱", {100, 116}, true},   {"唇上", {94, 130}, true},
    {"唇边", {118, 136}, false},   {"官禄", {100, 48}, false},   {"印堂", {100, 69}, true},
    {"田宅", {126, 75}, false},    {"地馈", {78, 152}, true},    {"颧骨", {60, 104}, true},
    {"驿马", {145, 57}, false},    {"边城", {59, 45}, true},     {"承浆", {100, 147}, false},
};

// Whether the segments a-b and c-d cross.
bool segmentsCross(QPointF a, QPointF b, QPointF c, QPointF d)
{
    auto side = [](QPointF o, QPointF p, QPointF q) {
        return (p.x() - o.x()) * (q.y() - o.y()) - (p.y() - o.y()) * (q.x() - o.x());
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// The distance from q to the segment a-b.
qreal distanceToSegment(QPointF q, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const qreal len2 = QPointF::dotProduct(ab, ab);
    const qreal t = len2 > 0 ? std::clamp(QPointF::dotProduct(q - a, ab) / len2, 0.0, 1.0) : 0.0;
    return QLineF(q, a + ab * t).length();
}

// One column of numbers beside the head: the places it numbers, top to bottom, ordered
// so that no two leaders cross, and no leader runs over another place's dot, where a swap
// of places can avoid it.
std::vector<int> moleColumn(bool left, qreal x, qreal top, qreal step)
{
    std::vector<int> column;
    for (int i = 0; i < 24; ++i)
        if (kMolePlaces[i].left == left)
            column.push_back(i);
    std::sort(column.begin(), column.end(),
              [](int a, int b) { return kMolePlaces[a].spot.y() < kMolePlaces[b].spot.y(); });
    auto crossings = [&] {
        int n = 0;
        for (size_t a = 0; a < column.size(); ++a) {
            const QPointF from(x, top + step * qreal(a));
            for (size_t b = a + 1; b < column.size(); ++b)
                n += segmentsCross(from, kMolePlaces[column[a]].spot, {x, top + step * qreal(b)},
                                   kMolePlaces[column[b]].spot);
            for (int other = 0; other < 24; ++other)
                if (other != column[a])
                    n += distanceToSegment(kMolePlaces[other].spot, from, kMolePlaces[column[a]].spot) < 3;
        }
        return n;
    };
    // Moves one number up or down the column while that makes fewer faults.
    for (bool better = true; better;) {
        better = false;
        for (size_t from = 0; from < column.size(); ++from)
            for (size_t to = 0; to < column.size(); ++to) {
                if (to == from)
                    continue;
                const int before = crossings();
                const std::vector<int> kept = column;
                const int moved = column[from];
                column.erase(column.begin() + std::ptrdiff_t(from));
                column.insert(column.begin() + std::ptrdiff_t(to), moved);
                if (crossings() < before)
                    better = true;
                else
                    column = kept;
            }
    }
    return column;
}

// The places where marks are read: a black dot at each, numbered 1 to 24 in the order of
// the dialog's list. The numbers stand in two columns beside the head, with a thin
// leader to each dot.
void drawMoleDots(QPainter &p)
{
    const QColor number(150, 30, 20), leader(200, 124, 112);
    // The plan is stretched upright by 259 / 207 when drawn: dots are drawn that much
    // flatter so that they come out round.
    const qreal squash = 207.0 / 259.0;
    const qreal top = 36, step = 12.5;
    for (bool left : {true, false}) {
        const qreal x = left ? 14 : 186;
        const std::vector<int> column = moleColumn(left, x, top, step);
        for (size_t k = 0; k < column.size(); ++k) {
            const MolePlace &m = kMolePlaces[column[k]];
            const QPointF at(x, top + step * qreal(k));
            p.setPen(pen(leader, 0.7));
            p.drawLine(QPointF(left ? x + 8 : x - 8, at.y()), m.spot);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(m.spot, 2.0, 2.0 * squash);
            p.setPen(number);
            p.setFont(artwork::sansFont(11, true));
            p.drawText(QRectF(at.x() - 10, at.y() - 7, 20, 14), Qt::AlignCenter, QString::number(column[k] + 1));
        }
    }
}

// A man's head and shoulders in outline with a numbered dot at each place where marks
// are read.
// The dialog squeezes the 200 x 259 picture into a box of 209 x 217, so it is drawn
// on a 200 x 207 plan and stretched upright by the same amount.
void drawMolePlaces(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 200, 259), Qt::white);
    p.save();
    p.scale(1.0, 259.0 / 207.0);
    const qreal cx = 100;
    const QColor line(40, 30, 26);
    drawMoleHead(p, cx, line);
    drawMoleFeatures(p, cx, line);
    drawMoleDots(p);
    p.restore();
    letter(p, {12, 14}, QStringLiteral("左"), 17, line);
    letter(p, {188, 14}, QStringLiteral("右"), 17, line);
}

void registerPieces()
{
    using artwork::Folder;
    auto ill = [](const char *name, QSize size, void (*fn)(QPainter &)) {
        artwork::add({name, Folder::Illustrations, size, "jpg", fn});
    };
    auto pic = [](const char *name, QSize size, void (*fn)(QPainter &)) {
        artwork::add({name, Folder::Pictures, size, "jpg", fn});
    };
    for (const CloseupPicture &c : closeups())
        artwork::add({c.name, c.folder, c.closeup.size.toSize(), "jpg",
                      [&c](QPainter &p) { drawCloseup(p, c.closeup); }});
    ill("F_3_KOU1", {124, 53}, drawKou1);
    ill("F_3_KOU2", {124, 53}, drawKou2);
    ill("F_3_KOU3", {124, 53}, drawKou3);
    ill("F_3_KOU4", {124, 53}, drawKou4);
    ill("F_3_KOU5", {124, 53}, drawKou5);
    ill("F_3_XB1", {160, 93}, drawXb1);
    ill("F_3_XB2", {160, 93}, drawXb2);
    ill("F_3_XB3", {160, 93}, drawXb3);
    ill("F_3_XB4", {160, 93}, drawXb4);
    ill("F_3_XB5", {160, 93}, drawXb5);
    ill("F_3_XB6", {160, 93}, drawXb6);
    ill("F_3_XB7", {160, 93}, drawXb7);
    pic("TFrm3_kou.Imagea", {137, 97}, drawKouHeader);
    pic("TFrmo_zhi.Image1", {200, 259}, drawMolePlaces);
}
ARTWORK_FAMILY(registerPieces);

}  // namespace
