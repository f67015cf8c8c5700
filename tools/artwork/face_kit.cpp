// Drawing helpers for the face pictures (see face_kit.h).
#include "face_kit.h"

#include "artwork.h"
#include "palette.h"

#include <QFontMetricsF>
#include <QPainterPathStroker>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace facekit {

// Each accessor reads its colour from artwork::palette::face at the time of the call, so the
// drawing code below always uses the palette's current values.
QColor ink() { return artwork::palette::face::ink; }
QColor skin() { return artwork::palette::face::skin; }
QColor skinLight() { return artwork::palette::face::skinLight; }
QColor skinShade() { return artwork::palette::face::skinShade; }
QColor hairColour() { return artwork::palette::face::hair; }

namespace {

// Takes the colour by value and returns the altered copy, so the caller's colour keeps its alpha.
// Clamping matters because callers pass computed alphas such as int(235 * sparkle) or 130 + 120 *
// lift, which can fall outside 0..255.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(std::clamp(alpha, 0, 255));
    return c;
}

// Cubic Bézier in Bernstein form: t = 0 gives a, t = 1 gives d, and t = 0.5 gives (a + 3b + 3c +
// d) / 8. The eye and brow code samples lids and brows with it, reusing the same control points
// that built their paths.
QPointF cubic(const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &d, qreal t)
{
    const qreal u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

// Smoothstep easing, 3t² − 2t³, with t clamped first so inputs outside 0..1 give exactly 0 or 1.
// Example: t = 0.25 gives 0.0625 × 2.5 = 0.15625, and t = 0.5 gives 0.5.
qreal smooth(qreal t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Normalises v. A near-zero vector returns (1, 0) instead of dividing by zero, which can happen
// when two sample points coincide.
QPointF unit(const QPointF &v)
{
    const qreal l = std::hypot(v.x(), v.y());
    return l > 1e-9 ? v / l : QPointF(1, 0);
}

// A polyline through points, as a path.
QPainterPath polyline(const std::vector<QPointF> &pts)
{
    // An empty vector gives an empty path. Otherwise the path moves to the first point and draws
    // straight segments to each later point in order.
    QPainterPath path;
    if (pts.empty())
        return path;
    path.moveTo(pts.front());
    for (size_t i = 1; i < pts.size(); ++i)
        path.lineTo(pts[i]);
    return path;
}

}  // namespace

void fillSkin(QPainter &p, const QPainterPath &area, const QPointF &light)
{
    // The gradient is centred on the light and reaches 0.85 of the larger side of the area's
    // bounding box. Example: a 200 × 260 box gives a radius of 221. Past the last stop, the
    // gradient keeps the darkest skin colour.
    const QRectF r = area.boundingRect();
    const qreal radius = std::max(r.width(), r.height()) * 0.85;
    QRadialGradient g(light, radius);
    g.setColorAt(0.0, skinLight());
    g.setColorAt(0.55, skin());
    g.setColorAt(1.0, QColor(214, 168, 138));
    // save/restore keeps the NoPen and gradient brush from leaking into the caller's painter.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(area);
    p.restore();
}

void fillSkin(QPainter &p, const QRectF &area, const QPointF &light)
{
    // Wraps the rectangle in a path so both overloads share one gradient setup.
    QPainterPath path;
    path.addRect(area);
    fillSkin(p, path, light);
}

void softSpot(QPainter &p, const QRectF &r, const QColor &colour)
{
    // An empty or inverted rectangle draws nothing, which also prevents scaling the painter by
    // zero or a negative factor below.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.save();
    // Translating to the centre and scaling by the half-sizes maps the unit circle onto an ellipse
    // that fills r. A circular gradient of radius 1 therefore becomes an elliptical fade exactly
    // fitting the rectangle.
    p.translate(r.center());
    p.scale(r.width() / 2, r.height() / 2);
    QRadialGradient g(QPointF(0, 0), 1.0);
    g.setColorAt(0.0, colour);
    // Alpha falls from the full value at the centre, to two thirds at half radius, to 0 at the
    // rim. Example: alpha 150 gives 100 at the midpoint.
    g.setColorAt(0.5, withAlpha(colour, colour.alpha() * 2 / 3));
    g.setColorAt(1.0, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();
}

void softStroke(QPainter &p, const QPainterPath &path, qreal width, const QColor &colour)
{
    // Layered strokes of decreasing width build a band that is densest in the middle.
    p.save();
    // The pen is replaced on each layer; only the brush needs setting once.
    p.setBrush(Qt::NoBrush);
    const int layers = 5;
    for (int i = 0; i < layers; ++i) {
        // With 5 layers the widths are 1.0, 0.8, 0.6, 0.4 and 0.2 of width. Each layer uses
        // alpha/5 + 1, so alpha 150 gives 31 per layer. The centre is covered by all five layers
        // and the edge by only one.
        const qreal w = width * (1.0 - qreal(i) / layers);
        p.setPen(QPen(withAlpha(colour, colour.alpha() / layers + 1), w, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPath(path);
    }
    p.restore();
}

// ---------------------------------------------------------------------------------
// Eye

namespace {

// The eye in its own coordinates: inner corner on the left, outer corner on the right,
// the middle of the corners at the origin.
struct EyeShape {
    // w and o are copied from Eye::width and Eye::opening; every control point below is a multiple
    // of them.
    qreal w, o;             // width and opening
    int dir;                // +1: outer corner to the right in the picture, -1: to the left
    QPointF inner, outer;   // the corners
    QPointF u1, u2, l1, l2; // control points of the upper and the lower lid
    // upper runs inner→outer and lower runs outer→inner, so together they form almond. Code that
    // samples a lid with cubic() must pass the corners in the same order.
    QPainterPath upper, lower, almond;
    // Iris centre in the eye's own, possibly mirrored, coordinates.
    QPointF irisAt;
};

// Builds the eye with the inner corner at (−w/2, 0) and raises the outer corner by lift (negative
// y is up). Example: w = 40, o = 14, lift = 2 gives inner (−20, 0), outer (20, −2), u1 (−10.4,
// −12.04) and u2 (9.6, −12.2). The lower lid's controls sit at about 0.5·o, so it bulges about
// half as much as the upper lid.
EyeShape eyeShape(const Eye &e)
{
    EyeShape g;
    g.w = e.width;
    g.o = e.opening;
    const qreal w = g.w, o = g.o;
    // An outward value of exactly 0 counts as +1.
    g.dir = e.outward >= 0 ? 1 : -1;
    g.inner = QPointF(-w / 2, 0);
    g.outer = QPointF(w / 2, -e.lift);
    g.u1 = QPointF(-0.26 * w, -0.86 * o);
    g.u2 = QPointF(0.24 * w, -0.80 * o - 0.5 * e.lift);
    g.l1 = QPointF(0.26 * w, 0.50 * o - 0.4 * e.lift);
    g.l2 = QPointF(-0.24 * w, 0.52 * o);
    g.upper = QPainterPath(g.inner);
    g.upper.cubicTo(g.u1, g.u2, g.outer);
    g.lower = QPainterPath(g.outer);
    g.lower.cubicTo(g.l1, g.l2, g.inner);
    g.almond = QPainterPath(g.inner);
    g.almond.cubicTo(g.u1, g.u2, g.outer);
    g.almond.cubicTo(g.l1, g.l2, g.inner);
    g.almond.closeSubpath();
    // drawEye mirrors x by dir, and multiplying look.x by dir cancels that mirror (dir² = 1). As a
    // result, look.x always means the same direction in the picture for both eyes.
    g.irisAt = QPointF(e.look.x() * g.dir, e.look.y());
    return g;
}

// Eye shadow, the hollow between lid and brow, and the crease of the upper lid.
void drawEyeSurround(QPainter &p, const Eye &e, const EyeShape &g)
{
    // A structured binding must name every member of EyeShape in declaration order. Adding a field
    // to EyeShape means updating each of the three bindings in this file.
    const auto &[w, o, dir, inner, outer, u1, u2, l1, l2, upper, lower, almond, irisAt] = g;
    // Eye shadow and the hollow between lid and brow.
    if (e.tint.alpha() > 0) {
        // Shadow spots are drawn only when the tint is visible. The second, half-strength spot
        // sits under the eye.
        softSpot(p, QRectF(-0.75 * w, -2.1 * o - 4, 1.6 * w, 2.6 * o + 8), e.tint);
        softSpot(p, QRectF(-0.4 * w, 0.1 * o, 1.0 * w, 1.1 * o + 6), withAlpha(e.tint, e.tint.alpha() / 2));
    }
    // The hollow between lid and brow is drawn for every eye, tinted or not.
    softSpot(p, QRectF(-0.6 * w, -1.9 * o - 6, 1.25 * w, 1.7 * o + 8), withAlpha(skinShade(), 70));

    // Crease of the upper lid: follows the lid a little above it.
    if (e.crease > 0) {
        std::vector<QPointF> pts;
        for (int i = 0; i <= 24; ++i) {
            const qreal t = 0.12 + 0.9 * i / 24.0;
            QPointF q = cubic(inner, u1, u2, outer, std::min(t, 1.0));
            // Lifts the crease off the lid by up to 0.28·o + 2.5. Example: o = 14 at t = 0.5 gives
            // sin(1.57) ≈ 1, a lift of about 6.4.
            q.ry() -= (0.28 * o + 2.5) * std::sin(M_PI * std::min(t, 1.0) * 0.95 + 0.08);
            // Drifts the crease slightly towards the outer corner, by at most 0.04·w·1.02.
            q.rx() += 0.04 * w * t;
            pts.push_back(q);
        }
        p.setBrush(Qt::NoBrush);
        // Alpha 115 × crease. withAlpha clamps values above 255 when crease exceeds about 2.2.
        p.setPen(QPen(withAlpha(ink(), int(115 * e.crease)), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(polyline(pts));
        // A soft shaded band 1.5 below the crease line, so the fold reads as a shadow rather than
        // a single ink stroke.
        softStroke(p, polyline(pts).translated(0, 1.5), 3.0, withAlpha(skinShade(), int(60 * e.crease)));
    }
}

// The white of the eye, the iris, the shadow of the upper lid and the catch-light.
void drawEyeBall(QPainter &p, const Eye &e, const EyeShape &g)
{
    const auto &[w, o, dir, inner, outer, u1, u2, l1, l2, upper, lower, almond, irisAt] = g;
    // The white of the eye, greyer towards the corners.
    {
        // The gradient centre follows the iris halfway horizontally, so the white is brightest
        // where the eye looks and greys towards both corners.
        QRadialGradient g(QPointF(irisAt.x() * 0.5, -0.1 * o), w * 0.55);
        g.setColorAt(0.0, QColor(252, 250, 246));
        g.setColorAt(0.6, QColor(238, 232, 226));
        g.setColorAt(1.0, QColor(205, 188, 180));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(almond);
    }

    p.save();
    // Everything up to restore() is clipped to the almond. The iris, the lid shadow and the
    // catch-lights therefore never spill past the lids, even when the iris is larger than the
    // opening.
    p.setClipPath(almond);
    const qreal r = e.irisRadius;
    {
        QRadialGradient g(irisAt, r);
        // The iris gets a dark centre, its own colour around 0.45, a darker ring and a near-black
        // limbus. The pen is still NoPen from the white fill, so the ellipses have no outline.
        g.setColorAt(0.0, e.irisColour.darker(160));
        g.setColorAt(0.45, e.irisColour);
        g.setColorAt(0.85, e.irisColour.darker(130));
        g.setColorAt(1.0, QColor(30, 22, 18));
        p.setBrush(g);
        p.drawEllipse(irisAt, r, r);
        p.setBrush(QColor(14, 10, 9));
        p.drawEllipse(irisAt, r * 0.42, r * 0.42);
    }
    // The upper lid casts a shadow on the eyeball.
    p.setBrush(Qt::NoBrush);
    // Two wide strokes along the upper lid. The clip keeps only the halves inside the eye, leaving
    // a band of shadow under the lid. Example: o = 14 gives widths 7.88 and 14.6.
    p.setPen(QPen(QColor(70, 45, 35, 95), o * 0.42 + 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(upper);
    p.setPen(QPen(QColor(70, 45, 35, 60), o * 0.9 + 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(upper);
    // Catch-light: the light comes from the upper left of the picture.
    if (e.sparkle > 0) {
        // The x offset is multiplied by dir to undo the mirror, so the highlight sits up and to
        // the left in the picture on both eyes.
        const QPointF hl = irisAt + QPointF(-0.38 * r * dir, -0.36 * r);
        p.setPen(Qt::NoPen);
        // Brightness follows sparkle up to 1, while size never drops below the 0.6 level. Example:
        // sparkle 0.3 gives alpha 70 and a radius of 0.144·r, so a weak sparkle is fainter but not
        // tinier.
        p.setBrush(QColor(255, 255, 255, int(235 * std::min<qreal>(e.sparkle, 1.0))));
        p.drawEllipse(hl, r * 0.24 * std::max<qreal>(e.sparkle, 0.6), r * 0.24 * std::max<qreal>(e.sparkle, 0.6));
        if (e.wet) {
            p.setBrush(QColor(255, 255, 255, 170));
            // A second, smaller light on the lower opposite side of the iris, drawn only for wet
            // eyes that have a sparkle.
            p.drawEllipse(irisAt + QPointF(0.30 * r * dir, 0.45 * r), r * 0.13, r * 0.10);
        }
    }
    p.restore();
}

// The tear duct and the lids, with the lashes.
void drawEyeLids(QPainter &p, const Eye &e, const EyeShape &g)
{
    const auto &[w, o, dir, inner, outer, u1, u2, l1, l2, upper, lower, almond, irisAt] = g;
    // Tear duct at the inner corner.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 140, 130, 200));
    // Placed just inside the inner corner. The +1 and +0.8 keep the duct visible on very small
    // eyes.
    p.drawEllipse(QPointF(inner.x() + 0.045 * w + 1, 0.02 * o), 0.035 * w + 1, 0.14 * o + 0.8);

    // Lower lid: a light rim and a soft line.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(skinLight(), 170), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The light rim is drawn 1.6 below the lid line before the line itself, so the dark line stays
    // on top.
    p.drawPath(lower.translated(0, 1.6));
    p.setPen(QPen(QColor(150, 100, 80, 170), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lower);
    if (e.wet) {
        // A moist, rosy rim along the lower lid that catches the light.
        p.setPen(QPen(QColor(226, 128, 128, 230), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(lower.translated(0, 0.8));
        std::vector<QPointF> glint;
        for (int i = 0; i <= 16; ++i)
            glint.push_back(cubic(outer, l1, l2, inner, 0.2 + 0.55 * i / 16.0) + QPointF(0, 0.4));
        p.setPen(QPen(QColor(255, 255, 255, 230), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(polyline(glint));
    }

    // Upper lid: a dark line, heavier towards the outer corner.
    p.setPen(QPen(ink(), 1.4 * e.lidWeight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(upper);
    {
        std::vector<QPointF> pts;
        // Samples the outer three quarters of the upper lid (t 0.25–1.0), 0.5 above it. A second,
        // thicker stroke there makes the lid heavier towards the outer corner.
        for (int i = 0; i <= 20; ++i)
            pts.push_back(cubic(inner, u1, u2, outer, 0.25 + 0.75 * i / 20.0) + QPointF(0, -0.5));
        p.setPen(QPen(QColor(30, 20, 16), 2.4 * e.lidWeight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(polyline(pts));
    }
    if (e.lashes) {
        p.setPen(QPen(QColor(30, 20, 16, 220), 0.9, Qt::SolidLine, Qt::RoundCap));
        const int n = 9;
        for (int i = 0; i < n; ++i) {
            // Nine lashes spaced 0.075 apart in t, from 0.38 to 0.98, so the inner part of the lid
            // has none.
            const qreal t = 0.38 + 0.6 * i / (n - 1);
            const QPointF a = cubic(inner, u1, u2, outer, t);
            // The tangent comes from a finite difference. min() keeps the second sample on the
            // curve at the outer corner.
            const QPointF b = cubic(inner, u1, u2, outer, std::min(t + 0.01, 1.0));
            const QPointF tan = unit(b - a);
            QPointF nrm(tan.y(), -tan.x());
            // Of the two normals, the one pointing up (negative y) is kept so the lashes grow
            // above the lid.
            if (nrm.y() > 0)
                nrm = -nrm;
            // Lashes lengthen towards the outer corner: 3.83 at t = 0.38 and 5.93 at t = 0.98.
            const qreal len = 2.5 + 3.5 * t;
            // Tilts each lash towards the outer corner by 0.6 + 0.6·t of the tangent, so the outer
            // lashes sweep more.
            const QPointF d = unit(nrm + tan * (0.6 + 0.6 * t));
            QPainterPath lash(a);
            // The control point is nudged along the normal and the end along the tangent, giving
            // each lash a slight upward curl.
            lash.quadTo(a + d * len * 0.6 + nrm * 0.5, a + d * len + tan * 0.8);
            p.drawPath(lash);
        }
    }
}

}  // namespace

void drawEye(QPainter &p, const Eye &e)
{
    // All three passes share one EyeShape, so the lids, the white and the crease line up exactly.
    const EyeShape g = eyeShape(e);
    p.save();
    p.translate(e.centre);
    // Mirrors the eye's own coordinates when dir is −1. The shape is always built with the outer
    // corner on the right, and this flips it to the left in the picture.
    p.scale(g.dir, 1);
    // Draws back to front: the surround first, then the eyeball, then the lids and lashes on top.
    // The helpers change pen and brush freely, and the surrounding save/restore contains those
    // changes.
    drawEyeSurround(p, e, g);
    drawEyeBall(p, e, g);
    drawEyeLids(p, e, g);
    p.restore();
}

// ---------------------------------------------------------------------------------
// Brow

namespace {

struct BrowFrame {
    // Position on the brow curve, unit tangent towards the tail, unit normal pointing up, and brow
    // thickness, all at one fraction t.
    QPointF at, along, up;
    qreal width;
};

qreal browWidth(const Brow &b, qreal t)
{
    // Width eases from headWidth to bodyWidth over [0, peak], then from bodyWidth to tailWidth
    // over [peak, 1]. Clamping peak to 0.05..0.95 keeps both divisions finite. Example: head 4,
    // body 8, peak 0.4 gives 4 + 4·smooth(0.5) = 6 at t = 0.2.
    const qreal pk = std::clamp(b.peak, 0.05, 0.95);
    if (t <= pk)
        return b.headWidth + (b.bodyWidth - b.headWidth) * smooth(t / pk);
    return b.bodyWidth + (b.tailWidth - b.bodyWidth) * smooth((t - pk) / (1 - pk));
}

BrowFrame browFrame(const Brow &b, qreal t)
{
    const QPointF d = b.tail - b.head;
    // The chord's normal is flipped to point up, so a positive arch always bows the brow upward
    // whichever way head and tail are ordered.
    QPointF n = unit(QPointF(d.y(), -d.x()));
    if (n.y() > 0)
        n = -n;
    // Both control points are offset by k. A cubic with equal offsets reaches 0.75·k at its
    // middle, so 1.33 × arch puts the top of the bow about arch above the chord.
    const qreal k = 1.33 * b.arch;
    const QPointF c1 = b.head + d * (b.peak * 0.55) + n * k;
    const QPointF c2 = b.head + d * (b.peak + (1 - b.peak) * 0.45) + n * k;
    const QPointF at = cubic(b.head, c1, c2, b.tail, t);
    // A central difference of ±0.005, clamped at the ends, gives the tangent at t, including
    // exactly at the head and the tail.
    const QPointF ahead = cubic(b.head, c1, c2, b.tail, std::min(t + 0.005, 1.0));
    const QPointF behind = cubic(b.head, c1, c2, b.tail, std::max(t - 0.005, 0.0));
    const QPointF along = unit(ahead - behind);
    QPointF up(along.y(), -along.x());
    if (up.y() > 0)
        up = -up;
    return {at, along, up, browWidth(b, t)};
}

bool inGap(const Brow &b, qreal t)
{
    // A negative gapFrom means the brow has no gap. Otherwise the open interval (gapFrom, gapTo)
    // is treated as bare.
    return b.gapFrom >= 0 && t > b.gapFrom && t < b.gapTo;
}

// The outline of the brow between two fractions; ends that meet a gap are ragged
// (narrowed), the head is blunt and the tail pointed as the widths say.
QPainterPath browShape(const Brow &b, qreal from, qreal to)
{
    std::vector<QPointF> top, bottom;
    // 49 samples per piece. The top edge lies 0.55·w above the centre line and the bottom 0.45·w
    // below, so the brow sits slightly above its curve.
    const int n = 48;
    for (int i = 0; i <= n; ++i) {
        const qreal t = from + (to - from) * i / n;
        BrowFrame f = browFrame(b, t);
        qreal w = f.width;
        if (b.gapFrom >= 0) {
            // The width narrows towards either gap boundary: 0.55 of full width at the boundary,
            // full width 0.06 away. Example: 0.03 from the boundary gives 0.55 + 0.45·0.5 = 0.775.
            const qreal edge = std::min(std::abs(t - b.gapFrom), std::abs(t - b.gapTo));
            w *= 0.55 + 0.45 * smooth(edge / 0.06);
        }
        top.push_back(f.at + f.up * w * 0.55);
        bottom.push_back(f.at - f.up * w * 0.45);
    }
    // The top edge is traced forwards and the bottom edge backwards, closing one ribbon. The
    // vector always holds 49 points, so front() is valid.
    QPainterPath path(top.front());
    for (size_t i = 1; i < top.size(); ++i)
        path.lineTo(top[i]);
    for (size_t i = bottom.size(); i-- > 0;)
        path.lineTo(bottom[i]);
    path.closeSubpath();
    return path;
}

}  // namespace

namespace {

// The hairs of a brow, laid along it in the manner of its kind.
void drawBrowHairs(QPainter &p, const Brow &b, const QPainterPath &shape, qreal len, QRandomGenerator &rng)
{
    // Uniform value in [lo, hi) drawn from the shared generator. Every call advances the same
    // sequence, so adding, removing or reordering random draws changes every later hair.
    auto rnd = [&rng](qreal lo, qreal hi) { return lo + (hi - lo) * rng.generateDouble(); };
    QPainterPathStroker grow;
    grow.setWidth(3.0);
    grow.setJoinStyle(Qt::RoundJoin);
    // Stroking the outline with width 3 extends it by 1.5 on each side. United with the shape,
    // this gives the clip region that neat hairs may barely cross.
    const QPainterPath neat = grow.createStroke(shape).united(shape);
    const qreal avgWidth = (b.headWidth + 2 * b.bodyWidth + b.tailWidth) / 4;
    // Body width counts twice in the average. Example: density 1, len 60, average width 6 gives 72
    // + 12 = 84 hairs, and the +12 keeps very short brows from being bare.
    const int count = int(b.density * len * avgWidth / 5.0) + 12;
    for (int i = 0; i < count; ++i) {
        // Raising a uniform number to the power 1.05 shifts samples slightly towards the head.
        const qreal t = std::pow(rng.generateDouble(), 1.05);
        if (inGap(b, t))
            continue;
        const BrowFrame f = browFrame(b, t);
        // The across-brow position lies within ±0.45 of the width around the centre line.
        const qreal s = rnd(-0.45, 0.45);
        qreal angle;  // degrees from the along-direction towards up
        qreal length = f.width * 0.9 + rnd(2.0, 5.0);
        qreal widthPen = rnd(0.7, 1.1);
        QPointF base = f.at + f.up * s * f.width;
        int alpha = int(rnd(150, 255));
        switch (b.hair) {
        case Brow::Hair::Fine:
            // The angle starts near 50° at the head and eases to 12° by t = 0.3, with ±8° jitter.
            // Hairs above the centre line (s > 0) lie flatter.
            angle = 50 - 38 * smooth(t / 0.3) + rnd(-8, 8) - s * 14;
            break;
        case Brow::Hair::Arrow:
            if (t < 0.24) {
                // The head's hairs rise from its lower edge and lean together above it,
                // like the point of an arrow.
                if (rng.bounded(100) < 55)
                    continue;
                // 74°–104° from the tangent: near vertical, past vertical towards the head at the
                // end of the head region.
                angle = 74 + 30 * (t / 0.24) + rnd(-6, 6);
                length = f.width * 1.2 + rnd(11, 18) * (1 - 0.4 * t / 0.24);
                widthPen = rnd(0.8, 1.15);
                alpha = int(rnd(210, 255));
                base = f.at - f.up * f.width * 0.4;
            } else {
                angle = 50 - 38 * smooth(t / 0.3) + rnd(-8, 8) - s * 14;
            }
            break;
        case Brow::Hair::Messy:
        default:
            // Messy hairs take any angle from −70° to 120° and any length from 3 up to the width
            // plus 7.
            angle = rnd(-70, 120);
            length = rnd(3.0, f.width * 1.2 + 7);
            widthPen = rnd(0.8, 1.3);
            break;
        }
        const qreal a = qDegreesToRadians(angle);
        const QPointF d = f.along * std::cos(a) + f.up * std::sin(a);
        const bool rising = b.hair == Brow::Hair::Arrow && t < 0.24;
        // Rising hairs grow from their base. Other hairs start 35% of their length behind it, so
        // they straddle the sampled point.
        const QPointF start = rising ? base : base - d * length * 0.35;
        const QPointF end = start + d * length;
        // Bends every hair towards the tail and slightly down, by 12% and 8% of its length.
        const QPointF bendTo = f.along * 0.12 * length - f.up * 0.08 * length;
        QPainterPath hair(start);
        hair.quadTo((start + end) / 2 + bendTo * 0.5, end + bendTo * 0.3);
        // bounded(3) == 0 holds for one value in three, so about a third of hairs are lighter and
        // the rest darker.
        const QColor c = rng.bounded(3) == 0 ? b.colour.lighter(135) : b.colour.darker(125);
        p.setPen(QPen(withAlpha(c, alpha), widthPen, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Neat hairs keep close to the brow's outline; rising and messy hairs do not.
        if (b.hair == Brow::Hair::Messy || rising) {
            p.drawPath(hair);
        } else {
            // The clip is set inside save/restore, so it applies to this hair only and does not
            // pile up over the loop.
            p.save();
            p.setClipPath(neat);
            p.drawPath(hair);
            p.restore();
        }
    }
}

// Stray hairs around a messy brow.
void drawStrayHairs(QPainter &p, const Brow &b, qreal len, QRandomGenerator &rng)
{
    auto rnd = [&rng](qreal lo, qreal hi) { return lo + (hi - lo) * rng.generateDouble(); };
    // One stray per 2.5 units of chord length, scaled by density. Example: len 60 and density 1
    // gives 24.
    const int strays = int(len / 2.5 * b.density);
    for (int i = 0; i < strays; ++i) {
        const qreal t = rng.generateDouble();
        const BrowFrame f = browFrame(b, t);
        // Strays sit 0.55–1.25 widths above the centre line, or 0.44–1.0 widths below it. This
        // places them around or beyond the outline (top at 0.55, bottom at 0.45).
        const qreal s = rnd(0.55, 1.25) * (rng.bounded(2) ? 1 : -0.8);
        const QPointF base = f.at + f.up * s * f.width;
        const qreal a = qDegreesToRadians(rnd(-90, 150));
        const QPointF d = f.along * std::cos(a) + f.up * std::sin(a);
        const qreal length = rnd(3, 8);
        p.setPen(QPen(withAlpha(b.colour, int(rnd(120, 220))), rnd(0.7, 1.1), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(base, base + d * length);
    }
}

// A sheen along the upper part of a glossy brow.
void drawBrowSheen(QPainter &p, const Brow &b)
{
    std::vector<QPointF> pts;
    for (int i = 0; i <= 30; ++i) {
        // Samples t from 0.08 to 0.78, leaving both ends without sheen, and skips samples inside
        // the gap.
        const qreal t = 0.08 + 0.7 * i / 30.0;
        if (inGap(b, t))
            continue;
        const BrowFrame f = browFrame(b, t);
        pts.push_back(f.at + f.up * f.width * 0.12);
    }
    // Band width is 0.35 of the body width, and alpha is 95 × gloss.
    softStroke(p, polyline(pts), b.bodyWidth * 0.35, QColor(255, 245, 235, int(95 * b.gloss)));
}

}  // namespace

void drawBrow(QPainter &p, const Brow &b)
{
    p.save();
    // Seeded from the brow, so the same Brow always draws identical hairs. The hair and stray
    // passes share this generator, so stray placement depends on how many numbers the hairs used.
    QRandomGenerator rng(b.seed);

    QPainterPath shape;
    // With a gap, the shape is two separate pieces whose facing ends are narrowed by browShape.
    if (b.gapFrom >= 0) {
        shape.addPath(browShape(b, 0, b.gapFrom));
        shape.addPath(browShape(b, b.gapTo, 1));
    } else {
        shape = browShape(b, 0, 1);
    }
    // Chord length from head to tail, not the length of the arched curve. It scales the hair and
    // stray counts.
    const qreal len = std::hypot(b.tail.x() - b.head.x(), b.tail.y() - b.head.y());

    // Base tone: soft-edged, lighter for messy brows (skin shows through).
    const int base = b.hair == Brow::Hair::Messy ? 90 : 150;
    p.setBrush(Qt::NoBrush);
    // A faint stroke at a third of the base alpha, drawn before the fill, softens the outline's
    // edge.
    p.setPen(QPen(withAlpha(b.colour, base / 3), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(b.colour, base));
    p.drawPath(shape);

    drawBrowHairs(p, b, shape, len, rng);
    if (b.hair == Brow::Hair::Messy)
        drawStrayHairs(p, b, len, rng);
    if (b.gloss > 0)
        drawBrowSheen(p, b);
    p.restore();
}

// ---------------------------------------------------------------------------------
// Nose

namespace {

// The nose's centre line at `t` (0 at the root, 1 at the tip), bowed and kinked.
qreal noseCentre(const Nose &n, qreal t)
{
    // bend bows the centre line by up to bend at t = 0.5 and by 0 at both ends. kink is an
    // S-curve: zero at 0, 0.5 and 1, with opposite peaks at 0.25 and 0.75.
    return n.x + n.bend * std::sin(M_PI * t) + n.kink * std::sin(2 * M_PI * t);
}

// A bridge of uneven height: a bony rise high on the bridge, lit and with a hard edge,
// and below it a low stretch in shade, the lines along the bridge drawn in there.
void drawUnevenBridge(QPainter &p, const Nose &n)
{
    // h is the root-to-tip height. The rise sits at 30% of it and the low stretch at 56%. k scales
    // every alpha, so uneven = 0 would draw nothing visible.
    const qreal h = n.tip - n.root, k = n.uneven;
    const qreal rise = n.root + h * 0.30, low = n.root + h * 0.56;
    softSpot(p, QRectF(n.x - n.bridge * 1.9, low - h * 0.12, n.bridge * 3.8, h * 0.24),
             withAlpha(skinShade().darker(115), int(190 * k)));
    softSpot(p, QRectF(n.x - n.bridge * 1.5, rise - h * 0.11, n.bridge * 3.0, h * 0.22),
             QColor(255, 248, 238, int(235 * k)));
    softSpot(p, QRectF(n.x - n.bridge * 0.8, rise - h * 0.06, n.bridge * 1.6, h * 0.10),
             QColor(255, 252, 248, int(220 * k)));
    // The lower edge of the rise, where the bridge drops.
    QPainterPath edge(QPointF(n.x - n.bridge * 1.2, rise + h * 0.10));
    edge.quadTo(QPointF(n.x, rise + h * 0.15), QPointF(n.x + n.bridge * 1.2, rise + h * 0.10));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(ink(), int(120 * k)), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(edge);
    // A shaded band 2 below the edge line makes the drop read as a step.
    softStroke(p, edge.translated(0, 2), 3, withAlpha(skinShade(), int(110 * k)));
}

// The root, the side planes and shadow lines of the bridge, its highlight, and a sunken
// saddle where there is one.
void drawNoseBridge(QPainter &p, const Nose &n)
{
    const qreal h = n.tip - n.root;
    auto cx = [&n](qreal t) { return noseCentre(n, t); };
    auto y = [&n, h](qreal t) { return n.root + h * t; };
    const qreal saddle = 0.45;
    // Half-width grows from 0.85·bridge at the root to 1.3·bridge at the tip. dip pinches it with
    // a bell around t = 0.45 of width 0.12. Example: bridge 4, dip 1, t = 0.45 gives 4 × 1.0525 ×
    // 0.55 ≈ 2.32.
    auto half = [&n, saddle](qreal t) {
        const qreal pinch = n.dip * 0.45 * std::exp(-std::pow((t - saddle) / 0.12, 2));
        return n.bridge * (0.85 + 0.45 * t) * (1 - pinch);
    };

    // The root sinks between the eyes.
    softSpot(p, QRectF(n.x - n.bridge * 3.2, n.root - h * 0.1, n.bridge * 6.4, h * 0.32),
             withAlpha(skinShade(), 70));

    // Side planes of the nose and the two shadow lines along the bridge.
    for (int side = -1; side <= 1; side += 2) {
        std::vector<QPointF> line, plane;
        for (int i = 0; i <= 30; ++i) {
            // Both lines cover t from 0.06 to 0.76. The side plane runs 0.9·bridge outside the
            // shadow line.
            const qreal t = 0.06 + 0.70 * i / 30.0;
            line.push_back(QPointF(cx(t) + side * half(t), y(t)));
            plane.push_back(QPointF(cx(t) + side * (half(t) + n.bridge * 0.9), y(t)));
        }
        // The shadow line turns out towards the top of the wing.
        line.push_back(QPointF(cx(0.84) + side * n.wing * 0.62, y(0.86)));
        // The wide, faint plane is drawn first and the narrower, darker line over it.
        softStroke(p, polyline(plane), n.bridge * 2.4, withAlpha(skinShade(), 55));
        softStroke(p, polyline(line), n.bridge * 1.1, withAlpha(skinShade(), 150));
    }

    // Highlight down the bridge (broken by a sunken saddle) and on the tip.
    {
        std::vector<QPointF> hi1, hi2;
        for (int i = 0; i <= 30; ++i) {
            const qreal t = 0.12 + 0.70 * i / 30.0;
            const QPointF q(cx(t), y(t));
            // With a dip, samples within 0.14 of the saddle are dropped. The highlight splits into
            // hi1 (t < 0.31) and hi2 (t > 0.59). Without a dip, every sample goes to hi1.
            if (n.dip > 0 && std::abs(t - saddle) < 0.14)
                continue;
            (n.dip > 0 && t > saddle ? hi2 : hi1).push_back(q);
        }
        softStroke(p, polyline(hi1), n.bridge * 0.9, QColor(255, 244, 230, 120));
        if (!hi2.empty())
            softStroke(p, polyline(hi2), n.bridge * 0.9, QColor(255, 244, 230, 120));
    }
    // The uneven bridge and the saddle are drawn after the highlight, so their shade and light sit
    // over it.
    if (n.uneven > 0)
        drawUnevenBridge(p, n);
    if (n.dip > 0) {
        softSpot(p, QRectF(cx(saddle) - n.bridge * 2.0, y(saddle) - h * 0.10, n.bridge * 4.0, h * 0.20),
                 withAlpha(skinShade().darker(112), int(200 * n.dip)));
        // A fold across the bottom of the saddle.
        QPainterPath fold(QPointF(cx(saddle) - n.bridge * 1.1, y(saddle) + h * 0.02));
        fold.quadTo(QPointF(cx(saddle), y(saddle) + h * 0.06), QPointF(cx(saddle) + n.bridge * 1.1, y(saddle) + h * 0.02));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(ink(), int(110 * n.dip)), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(fold);
    }
}

// The tip, centred on `tx`: its shadow and ball, the nostrils, the wings and the line
// under the tip.
void drawNoseTip(QPainter &p, const Nose &n, qreal tx)
{
    // ty is the tip height. The outer wg is used for the shadow, the ball and the line under the
    // tip. The nostril and wing loops shadow it with a copy scaled by rightWing on the right side.
    const qreal ty = n.tip;
    const qreal wg = n.wing;
    const qreal lift = n.nostrils;  // an upturned tip shows the nostrils

    // Shadow cast under the nose.
    softSpot(p, QRectF(tx - wg * 1.1, ty - 2, wg * 2.2, 12), withAlpha(skinShade().darker(115), 150));
    // Ball of the tip.
    softSpot(p, QRectF(tx - wg * 0.62, ty - wg * 0.95, wg * 1.24, wg * 0.95), withAlpha(skinShade(), 60));
    // A small light spot on the upper part of the ball, over its shade.
    softSpot(p, QRectF(tx - wg * 0.34, ty - wg * 0.82, wg * 0.6, wg * 0.5), QColor(255, 246, 234, 170));

    // Nostrils.
    for (int side = -1; side <= 1; side += 2) {
        const qreal wg = n.wing * (side > 0 ? n.rightWing : 1);
        // A larger lift raises the nostrils by 3 per unit and makes them taller (1.4 + 4.6·lift)
        // and darker, since they show more on an upturned tip.
        const QPointF c(tx + side * wg * 0.43, ty - 2.0 - lift * 3.0);
        const qreal rw = wg * (0.22 + 0.14 * lift), rh = 1.4 + 4.6 * lift;
        p.save();
        p.translate(c);
        // The tilt is mirrored by side, so the two nostrils slant symmetrically. It increases with
        // lift.
        p.rotate(side * (-14 - 10 * lift));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(64, 34, 28, int(130 + 120 * lift)));
        p.drawEllipse(QPointF(0, 0), rw, rh);
        p.setBrush(QColor(30, 16, 14, int(60 + 190 * lift)));
        // The darker inner ellipse is moved slightly outward and down inside the nostril.
        p.drawEllipse(QPointF(side * rw * 0.1, rh * 0.1), rw * 0.7, rh * 0.62);
        p.restore();
    }

    // Wings of the nostrils and the line under the tip.
    p.setBrush(Qt::NoBrush);
    for (int side = -1; side <= 1; side += 2) {
        const qreal wg = n.wing * (side > 0 ? n.rightWing : 1);
        QPainterPath wingPath(QPointF(tx + side * wg * 0.60, ty - wg * 0.72));
        // The wing curves out to 1.06–1.12·wg from the centre and back down to end near the
        // nostril. The end points rise with lift.
        wingPath.cubicTo(QPointF(tx + side * wg * 1.06, ty - wg * 0.66), QPointF(tx + side * wg * 1.12, ty - wg * 0.06),
                         QPointF(tx + side * wg * 0.80, ty + 0.5 - lift * 2));
        wingPath.quadTo(QPointF(tx + side * wg * 0.66, ty + 1.5 - lift * 3), QPointF(tx + side * wg * 0.58, ty - 1 - lift * 3));
        // The soft shadow is drawn 1.2 outward of the ink line, on the cheek side of each wing.
        softStroke(p, wingPath.translated(side * 1.2, 0), 4.0, withAlpha(skinShade(), 120));
        p.setPen(QPen(withAlpha(ink(), 210), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(wingPath);
    }
    QPainterPath under(QPointF(tx - wg * 0.30, ty - 1.5 - lift * 2));
    // The line under the tip sags 2.5 below ty at its middle. lift raises it.
    under.quadTo(QPointF(tx, ty + 2.5 - lift * 1.5), QPointF(tx + wg * 0.30, ty - 1.5 - lift * 2));
    p.setPen(QPen(withAlpha(ink(), 130), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(under);
}

}  // namespace

void drawNose(QPainter &p, const Nose &n)
{
    p.save();
    drawNoseBridge(p, n);
    drawNoseTip(p, n, noseCentre(n, 1.0) + (noseCentre(n, 0.9) - noseCentre(n, 1.0)) * 0.3);
    p.restore();
}

// ---------------------------------------------------------------------------------
// Mouth

void drawMouth(QPainter &p, const QPointF &centre, qreal width)
{
    // ul and ll are the lip heights. Example: w = 60 gives ul = 10.2 and ll = 13.2.
    const qreal w = width, ul = w * 0.17, ll = w * 0.22;
    p.save();
    p.translate(centre);
    const QPointF left(-w / 2, 0), right(w / 2, 0);
    QPainterPath upper(left);
    // The upper lip rises to −ul at ±0.1·w and dips back to −0.72·ul at the centre, forming the
    // bow of the lip.
    upper.cubicTo(QPointF(-0.34 * w, -0.45 * ul), QPointF(-0.2 * w, -ul), QPointF(-0.1 * w, -ul));
    upper.quadTo(QPointF(-0.04 * w, -ul), QPointF(0, -0.72 * ul));
    upper.quadTo(QPointF(0.04 * w, -ul), QPointF(0.1 * w, -ul));
    upper.cubicTo(QPointF(0.2 * w, -ul), QPointF(0.34 * w, -0.45 * ul), right);
    QPainterPath line(right);
    // The line between the lips runs right to left with controls 0.10·ul below, so it sags by only
    // 0.075·ul.
    line.cubicTo(QPointF(0.2 * w, 0.10 * ul), QPointF(-0.2 * w, 0.10 * ul), left);
    QPainterPath upperLip = upper;
    // connectPath continues upper from its end point (right) along line back to left, closing the
    // upper lip into one area.
    upperLip.connectPath(line);
    upperLip.closeSubpath();
    QPainterPath lowerLip(left);
    lowerLip.cubicTo(QPointF(-0.2 * w, 0.12 * ul), QPointF(0.2 * w, 0.12 * ul), right);
    // The bottom edge has controls at 0.75·ll, so the lower lip reaches 0.5625·ll deep. Example:
    // ll = 13.2 gives about 7.4.
    lowerLip.cubicTo(QPointF(0.3 * w, 0.75 * ll), QPointF(-0.3 * w, 0.75 * ll), left);
    lowerLip.closeSubpath();

    // The groove under the lower lip and the philtrum above.
    softSpot(p, QRectF(-0.3 * w, 0.8 * ll, 0.6 * w, 0.6 * ll), withAlpha(skinShade(), 110));
    softSpot(p, QRectF(-0.08 * w, -ul * 2.6, 0.16 * w, ul * 1.9), withAlpha(skinShade(), 70));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 112, 100));
    p.drawPath(upperLip);
    QLinearGradient g(0, 0, 0, ll);
    g.setColorAt(0, QColor(200, 110, 100));
    g.setColorAt(1, QColor(214, 136, 120));
    p.setBrush(g);
    p.drawPath(lowerLip);
    // A light spot on the lower lip, drawn after its fill.
    softSpot(p, QRectF(-0.18 * w, 0.25 * ll, 0.36 * w, 0.35 * ll), QColor(255, 220, 205, 130));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(QColor(150, 80, 70), 170), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(upper);
    p.setPen(QPen(QColor(70, 30, 28), 1.3, Qt::SolidLine, Qt::RoundCap));
    // The line between the lips is drawn last but one and darkest, so it stays crisp over both
    // fills.
    p.drawPath(line);
    p.setPen(QPen(withAlpha(QColor(150, 80, 70), 110), 0.9));
    p.drawPath(lowerLip);
    p.restore();
}

// ---------------------------------------------------------------------------------
// Face and hair

QPainterPath faceOutline(const QRectF &box, qreal jaw)
{
    // The outline starts at the top centre and runs through six cubics: right cheek, right jaw
    // corner, chin, left jaw corner, left cheek and back to the top.
    const qreal cx = box.center().x(), t = box.top(), w = box.width(), h = box.height();
    const qreal r = box.right(), l = box.left();
    // jaw is a fraction of the half-width. Example: w = 200 and jaw = 0.8 put the jaw corners 80
    // from the centre at 0.84 of the height. The cheeks are widest at 0.42 of the height, at the
    // box's sides.
    const qreal jx = jaw * w / 2;
    QPainterPath path(QPointF(cx, t));
    path.cubicTo(QPointF(cx + 0.40 * w, t), QPointF(r, t + 0.18 * h), QPointF(r, t + 0.42 * h));
    path.cubicTo(QPointF(r, t + 0.62 * h), QPointF(cx + jx + 0.10 * w, t + 0.74 * h), QPointF(cx + jx, t + 0.84 * h));
    path.cubicTo(QPointF(cx + jx * 0.62, t + 0.95 * h), QPointF(cx + 0.12 * w, t + h), QPointF(cx, t + h));
    path.cubicTo(QPointF(cx - 0.12 * w, t + h), QPointF(cx - jx * 0.62, t + 0.95 * h), QPointF(cx - jx, t + 0.84 * h));
    path.cubicTo(QPointF(cx - jx - 0.10 * w, t + 0.74 * h), QPointF(l, t + 0.62 * h), QPointF(l, t + 0.42 * h));
    path.cubicTo(QPointF(l, t + 0.18 * h), QPointF(cx - 0.40 * w, t), QPointF(cx, t));
    path.closeSubpath();
    return path;
}

void drawFace(QPainter &p, const QPainterPath &outline, const QPointF &light)
{
    // The skin is filled first and the ink outline stroked over it, so the outline's full width
    // stays visible.
    fillSkin(p, outline, light);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    p.restore();
}

void drawHair(QPainter &p, const QPainterPath &area, const QPointF &crown, unsigned seed, const QColor &colour)
{
    p.save();
    // Seeded generator, so the same seed always draws the same strands.
    QRandomGenerator rng(seed);
    auto rnd = [&rng](qreal lo, qreal hi) { return lo + (hi - lo) * rng.generateDouble(); };
    const QRectF box = area.boundingRect();

    // The fringe: short strands crossing the edge soften the hairline.
    const int edge = int(area.length() / 1.6);
    for (int i = 0; i < edge; ++i) {
        // pointAtPercent places strands by fraction of the outline's length, so they spread evenly
        // along it.
        const QPointF q = area.pointAtPercent(rng.generateDouble());
        const QPointF d = unit(q - crown);
        const qreal len = rnd(3, 7);
        p.setPen(QPen(withAlpha(colour, int(rnd(90, 200))), rnd(0.6, 1.0), Qt::SolidLine, Qt::RoundCap));
        // d points away from the crown. Each strand reaches 0.7·len inward and 0.45·len outward.
        // It is drawn before the fill, so an opaque fill paints over the inner part and leaves
        // loose tips beyond the hairline.
        p.drawLine(q - d * len * 0.7, q + d * len * 0.45);
    }

    // The gradient is lightest at the crown and darkens outward over the box's larger side.
    QRadialGradient g(crown, std::max(box.width(), box.height()));
    g.setColorAt(0.0, colour.lighter(150));
    g.setColorAt(0.5, colour);
    g.setColorAt(1.0, colour.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(area);

    // IntersectClip combines with any clip the caller already set. restore() at the end removes
    // it.
    p.setClipPath(area, Qt::IntersectClip);
    // Strand count is based on the bounding box, one per 14 square units. Points outside the area
    // are rejected, so fewer strands are drawn for shapes that fill little of their box.
    const int strands = int(box.width() * box.height() / 14);
    for (int i = 0; i < strands; ++i) {
        const QPointF q(rnd(box.left(), box.right()), rnd(box.top(), box.bottom()));
        if (!area.contains(q))
            continue;
        const QPointF d = unit(q - crown);
        const QPointF nrm(-d.y(), d.x());
        const qreal len = rnd(10, 28);
        const QPointF a = q - d * len / 2, b = q + d * len / 2;
        QPainterPath s(a);
        // Each strand runs along the direction away from the crown and bows sideways by up to 2.5.
        s.quadTo((a + b) / 2 + nrm * rnd(-2.5, 2.5), b);
        // bounded(3) == 0 makes about a third of the strands light and the rest near-black.
        const bool light = rng.bounded(3) == 0;
        p.setPen(QPen(light ? QColor(120, 100, 88, int(rnd(40, 90))) : QColor(8, 6, 5, int(rnd(60, 140))),
                      rnd(0.6, 1.2), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(s);
    }
    p.restore();
}

// ---------------------------------------------------------------------------------
// Lettering

void drawLabel(QPainter &p, const QString &text, const QPointF &at, qreal pixelSize, Qt::Alignment align,
               const QColor &colour, const QColor &halo)
{
    p.save();
    const QFont font = artwork::songFont(pixelSize);
    const QFontMetricsF fm(font);
    const qreal w = fm.horizontalAdvance(text);
    const qreal asc = fm.ascent(), desc = fm.descent();
    // Centred by default. AlignLeft and AlignRight move the start to `at` or to `at` minus the
    // text width, and any other flag keeps the centre.
    qreal x = at.x() - w / 2;
    if (align & Qt::AlignLeft)
        x = at.x();
    else if (align & Qt::AlignRight)
        x = at.x() - w;
    // Chinese glyphs sit between the baseline and about 0.88 of the ascent.
    qreal base = at.y() + asc * 0.44;
    // AlignTop hangs the glyph tops at about at.y. AlignBottom puts the baseline 0.2 of the
    // descent above `at`.
    if (align & Qt::AlignTop)
        base = at.y() + asc * 0.9;
    else if (align & Qt::AlignBottom)
        base = at.y() - desc * 0.2;
    // The halo is skipped when its colour is fully transparent. Otherwise the text outline is
    // stroked before the glyphs are drawn, so the glyphs sit on top. Stroke width is pixelSize / 5
    // but at least 2.5, so 20 px gives 4.
    if (halo.alpha() > 0) {
        QPainterPath path;
        artwork::addText(path, QPointF(x, base), font, text);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(halo, std::max<qreal>(2.5, pixelSize / 5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.setFont(font);
    p.setPen(colour);
    artwork::drawText(p, QPointF(x, base), text);
    p.restore();
}

void drawLeader(QPainter &p, const QPointF &from, const QPointF &to, const QColor &colour)
{
    p.save();
    p.setPen(QPen(colour, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(from, to);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // A dot of radius 1.7 marks the `to` end of the leader.
    p.drawEllipse(to, 1.7, 1.7);
    p.restore();
}

Brow browFrom(const QPointF &head, const QPointF &tail, qreal arch, qreal headWidth,
              qreal bodyWidth, qreal tailWidth, unsigned seed)
{
    // Only the listed fields are set. Every other Brow field keeps its default initialiser.
    Brow b;
    b.head = head;
    b.tail = tail;
    b.arch = arch;
    b.headWidth = headWidth;
    b.bodyWidth = bodyWidth;
    b.tailWidth = tailWidth;
    b.seed = seed;
    return b;
}

void drawProfileEye(QPainter &p, const ProfileEye &e)
{
    // The eye is two quadratic curves, front→top→back and back→bottom→front, giving a closed
    // almond for the white.
    QPainterPath eye(e.front);
    eye.quadTo(e.top, e.back);
    eye.quadTo(e.bottom, e.front);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(248, 244, 238));
    p.drawPath(eye);
    p.save();
    // The iris is clipped to the eye shape, so a large iris cannot overrun the white.
    p.setClipPath(eye);
    p.setBrush(QColor(70, 45, 32));
    p.drawEllipse(e.iris, e.irisRx, e.irisRy);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(), e.lidWidth, Qt::SolidLine, Qt::RoundCap));
    // The lid starts 1 before the front corner, ends 1 past the back corner and bows 1 higher than
    // the white's top. This lets it cover the white's upper edge.
    QPainterPath lid(e.front - QPointF(1, 0));
    lid.quadTo(e.top - QPointF(0, 1), e.back + QPointF(1, 0));
    p.drawPath(lid);
}

}  // namespace facekit
