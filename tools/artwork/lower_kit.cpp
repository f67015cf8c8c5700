// Drawing helpers of the lower-face pictures; see lower_kit.h.
#include "lower_kit.h"

#include "artwork.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace lowerkit {

namespace {
qreal length(QPointF v)
{
    return std::sqrt(v.x() * v.x() + v.y() * v.y());
}
// A zero vector gives the origin rather than dividing by zero, so coincident points produce no
// offset.
QPointF unit(QPointF v)
{
    const qreal l = length(v);
    return l > 0 ? v / l : QPointF();
}
}  // namespace

// For each vertex, a is a point on the incoming edge and b a point on the outgoing edge, each the
// corner's radius from the vertex. The outline runs straight from each b to the next a, then bends
// through the vertex with a quadratic whose control point is the vertex itself.
QPainterPath roundedPolygon(const QVector<QPointF> &pts, const QVector<qreal> &radii)
{
    QPainterPath path;
    const int n = pts.size();
    // Fewer than three vertices give an empty path.
    if (n < 3)
        return path;
    QVector<QPointF> a(n), b(n);
    for (int i = 0; i < n; ++i) {
        const QPointF p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n];
        // Vertices past the end of radii get radius 0, a sharp corner.
        const qreal r = i < radii.size() ? radii[i] : 0;
        // Capping at half the edge keeps the two cuts on one edge from crossing: an edge of length
        // 10 with radius 8 is cut 5 from each end, so the cuts meet at its midpoint.
        const qreal d1 = std::min(r, length(p0 - p1) / 2);
        const qreal d2 = std::min(r, length(p2 - p1) / 2);
        a[i] = p1 + unit(p0 - p1) * d1;
        b[i] = p1 + unit(p2 - p1) * d2;
    }
    // Starting at b[0] and ending at k = n, which wraps to vertex 0, rounds every corner once,
    // with vertex 0 last.
    path.moveTo(b[0]);
    for (int k = 1; k <= n; ++k) {
        const int i = k % n;
        path.lineTo(a[i]);
        path.quadTo(pts[i], b[i]);
    }
    path.closeSubpath();
    return path;
}

void brow(QPainter &p, QPointF inner, QPointF outer, qreal thick, qreal arch, const QColor &c)
{
    const QPointF dir = outer - inner;
    // up is perpendicular to the brow and is flipped when needed so that it points to negative y,
    // which is upward on screen.
    QPointF up = unit(QPointF(dir.y(), -dir.x()));
    if (up.y() > 0)
        up = -up;
    const int steps = 24;
    QVector<QPointF> top, bottom;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        // The arch offset 4t(1-t)·arch is zero at both ends and equals arch at t = 0.5.
        const QPointF base = inner + dir * t + up * (arch * 4 * t * (1 - t));
        // Thick and blunt at the inner end, thinning to a point at the outer end.
        const qreal th = thick * (0.75 + 0.45 * std::sin(std::min(t * 3, 1.0) * M_PI / 2) - 0.95 * t * t);
        // With the thickness formula above, the brow is 0.75·thick at t = 0, about 1.09·thick near
        // t = 1/3, and 0.25·thick at t = 1. Here 55% of it is laid above the centre line and 45%
        // below.
        top.append(base + up * (th * 0.55));
        bottom.append(base - up * (th * 0.45));
    }
    // The top edge runs inner to outer and the bottom edge is reversed, so the joined path goes
    // once round the brow before it is closed.
    QPainterPath path = smoothPath(top);
    QVector<QPointF> back;
    for (int i = bottom.size() - 1; i >= 0; --i)
        back.append(bottom[i]);
    path.connectPath(smoothPath(back));
    path.closeSubpath();
    p.save();
    p.setPen(pen(c.darker(120), 0.6));
    p.setBrush(c);
    p.drawPath(path);
    p.restore();
}

void eye(QPainter &p, QPointF c, qreal w, qreal h, bool colour)
{
    const QPointF l(c.x() - w / 2, c.y()), r(c.x() + w / 2, c.y());
    QPainterPath almond;
    almond.moveTo(l);
    // The upper curve's control points sit about h above c and the lower ones about 0.7h below, so
    // the almond bulges more upward.
    almond.cubicTo(QPointF(c.x() - w * 0.25, c.y() - h * 1.05), QPointF(c.x() + w * 0.22, c.y() - h * 1.0), r);
    almond.cubicTo(QPointF(c.x() + w * 0.2, c.y() + h * 0.75), QPointF(c.x() - w * 0.25, c.y() + h * 0.7), l);
    // The save here and the restore at the end keep this function's pen, brush and clip from
    // reaching the caller.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour ? QColor(252, 250, 246) : Qt::white);
    p.drawPath(almond);
    // Clipping to the almond lets the iris, pupil and highlight be drawn as whole circles without
    // showing outside the eye.
    p.setClipPath(almond);
    const qreal ir = h * 0.62;
    p.setBrush(colour ? QColor(88, 62, 44) : QColor(90, 80, 70));
    p.drawEllipse(QPointF(c.x(), c.y() - h * 0.05), ir, ir);
    p.setBrush(QColor(20, 14, 10));
    p.drawEllipse(QPointF(c.x(), c.y() - h * 0.05), ir * 0.45, ir * 0.45);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(c.x() + ir * 0.3, c.y() - h * 0.3), ir * 0.18, ir * 0.18);
    // Clipping is turned off before the lids so that their strokes can spread past the almond's
    // edge.
    p.setClipping(false);
    // Lids: the upper lid heavier than the lower, and a crease above.
    QPainterPath upper;
    upper.moveTo(l);
    // The upper lid repeats the almond's top curve exactly, so the stroke lies on the edge of the
    // fill.
    upper.cubicTo(QPointF(c.x() - w * 0.25, c.y() - h * 1.05), QPointF(c.x() + w * 0.22, c.y() - h * 1.0), r);
    p.setBrush(Qt::NoBrush);
    // Lid and crease widths grow with h but never fall below 1, 0.7 and 0.6 pixels, for the upper
    // lid, lower lid and crease.
    p.setPen(pen(ink, std::max(1.0, h * 0.22)));
    p.drawPath(upper);
    QPainterPath lower;
    lower.moveTo(r);
    lower.cubicTo(QPointF(c.x() + w * 0.2, c.y() + h * 0.75), QPointF(c.x() - w * 0.25, c.y() + h * 0.7), l);
    p.setPen(pen(inkSoft, std::max(0.7, h * 0.1)));
    p.drawPath(lower);
    QPainterPath crease;
    crease.moveTo(c.x() - w * 0.38, c.y() - h * 0.95);
    crease.cubicTo(QPointF(c.x() - w * 0.15, c.y() - h * 1.6), QPointF(c.x() + w * 0.2, c.y() - h * 1.55),
                   QPointF(c.x() + w * 0.46, c.y() - h * 0.6));
    p.setPen(pen(inkSoft, std::max(0.6, h * 0.09)));
    p.drawPath(crease);
    p.restore();
}

void noseFront(QPainter &p, qreal cx, qreal top, qreal tipY, qreal wing, bool colour, qreal bridgeStrength)
{
    // Positions along the nose are fractions of len measured from top; positions across it are
    // multiples of wing either side of cx.
    const qreal len = tipY - top;
    p.save();
    p.setBrush(Qt::NoBrush);
    // Shadow along the sides of the bridge, fading towards the brows.
    if (colour && bridgeStrength > 0) {
        // s = -1 draws the left side and s = 1 its mirror on the right, here and in the loops
        // below.
        for (int s : {-1, 1}) {
            QLinearGradient g(QPointF(cx, top), QPointF(cx, tipY));
            QColor c0 = skinShade;
            c0.setAlpha(0);
            QColor c1 = skinShade;
            // The shadow is transparent at top and at the tip and strongest 60% of the way down.
            // There, bridgeStrength 1 gives alpha 110 and 0.5 gives 55.
            c1.setAlpha(int(110 * bridgeStrength));
            g.setColorAt(0, c0);
            g.setColorAt(0.6, c1);
            g.setColorAt(1, c0);
            QPainterPath side;
            side.moveTo(cx + s * wing * 0.18, top);
            side.cubicTo(QPointF(cx + s * wing * 0.3, top + len * 0.4), QPointF(cx + s * wing * 0.42, top + len * 0.7),
                         QPointF(cx + s * wing * 0.5, tipY - wing * 0.5));
            side.lineTo(cx + s * wing * 0.75, tipY - wing * 0.55);
            side.cubicTo(QPointF(cx + s * wing * 0.55, top + len * 0.6), QPointF(cx + s * wing * 0.4, top + len * 0.3),
                         QPointF(cx + s * wing * 0.4, top));
            side.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawPath(side);
        }
    }
    // Without this reset, the last shadow's gradient brush would fill the open bridge curves
    // below.
    p.setBrush(Qt::NoBrush);
    // Bridge lines, only faintly drawn in the upper half.
    for (int s : {-1, 1}) {
        QPainterPath b;
        b.moveTo(cx + s * wing * 0.3, top + len * 0.25);
        b.cubicTo(QPointF(cx + s * wing * 0.34, top + len * 0.55), QPointF(cx + s * wing * 0.42, top + len * 0.72),
                  QPointF(cx + s * wing * 0.46, tipY - wing * 0.55));
        // The width is 0.3 plus 0.9 per unit of bridgeStrength, so even at strength 0 the bridge
        // lines are drawn, thin.
        p.setPen(pen(inkSoft, 0.9 * bridgeStrength + 0.3));
        p.drawPath(b);
    }
    // Wings of the nose.
    for (int s : {-1, 1}) {
        QPainterPath w;
        w.moveTo(cx + s * wing * 0.55, tipY - wing * 0.62);
        w.cubicTo(QPointF(cx + s * wing * 1.08, tipY - wing * 0.6), QPointF(cx + s * wing * 1.1, tipY - wing * 0.02),
                  QPointF(cx + s * wing * 0.72, tipY + wing * 0.02));
        p.setPen(pen(ink, std::max(1.0, wing * 0.09)));
        p.drawPath(w);
    }
    // Nostrils and the tip below them.
    p.setPen(Qt::NoPen);
    p.setBrush(colour ? QColor(112, 64, 52) : QColor(60, 44, 38));
    for (int s : {-1, 1}) {
        p.save();
        // Each nostril is an ellipse wider than tall, tilted by ±14 degrees so that the two lean
        // symmetrically. The inner save/restore drops this transform before the other side.
        p.translate(cx + s * wing * 0.4, tipY - wing * 0.04);
        p.rotate(s * 14);
        p.drawEllipse(QPointF(0, 0), wing * 0.24, wing * 0.1);
        p.restore();
    }
    QPainterPath tip;
    tip.moveTo(cx - wing * 0.6, tipY - wing * 0.02);
    tip.cubicTo(QPointF(cx - wing * 0.3, tipY + wing * 0.18), QPointF(cx + wing * 0.3, tipY + wing * 0.18),
                QPointF(cx + wing * 0.6, tipY - wing * 0.02));
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, std::max(1.0, wing * 0.08)));
    p.drawPath(tip);
    // Rounded tip, a faint arc.
    QPainterPath ball;
    ball.moveTo(cx - wing * 0.3, tipY - wing * 0.5);
    ball.quadTo(QPointF(cx, tipY - wing * 0.85), QPointF(cx + wing * 0.3, tipY - wing * 0.5));
    p.setPen(pen(inkSoft, 0.7));
    p.drawPath(ball);
    p.restore();
}

qreal mouthLineY(const Mouth &m, qreal x)
{
    // t is x's offset from the centre as a fraction of halfWidth, clamped to ±1, so the line is
    // level beyond the corners. For example, cornerLift 4, halfWidth 30 and x 15 right of centre
    // give t = 0.5 and a y 1 above the centre.
    const qreal t = std::clamp((x - m.centre.x()) / m.halfWidth, -1.0, 1.0);
    return m.centre.y() - m.cornerLift * t * t;
}

void mouthFront(QPainter &p, const Mouth &m)
{
    const int steps = 40;
    const qreal cx = m.centre.x(), hw = m.halfWidth;
    QVector<QPointF> upTop, line, lowBottom;
    for (int i = 0; i <= steps; ++i) {
        // t runs from -1 at the left corner to 1 at the right, in 40 equal steps.
        const qreal t = -1.0 + 2.0 * i / steps;
        const qreal x = cx + t * hw;
        const qreal y = mouthLineY(m, x);
        // env is 1 at the middle and 0 at the corners. Its 0.42 power keeps the lip full over most
        // of its width: about 0.89 at t = 0.5.
        const qreal env = std::pow(std::max(0.0, 1 - t * t), 0.42);
        const qreal dipWidth = m.peak * 0.57;
        // bowDip is a Gaussian notch at t = 0 whose width is 0.57·peak. With bow 0.35, the lip
        // there is 65% of its height.
        const qreal bowDip = 1 - m.bow * std::exp(-(t / dipWidth) * (t / dipWidth));
        const qreal pk = (std::abs(t) - m.peak) / 0.15;
        // peak adds up to 20% of height where |t| equals m.peak, falling away within about 0.15
        // either side.
        const qreal peak = 1 + 0.2 * std::exp(-pk * pk);
        upTop.append(QPointF(x, y - m.upper * env * bowDip * peak));
        line.append(QPointF(x, y));
        // The lower lip uses a 0.7 power with no notch or peaks, so it reaches its full thickness
        // m.lower only at the middle.
        lowBottom.append(QPointF(x, y + m.lower * std::pow(std::max(0.0, 1 - t * t), 0.7)));
    }
    // Each lip is closed by walking its outer edge left to right, then the mouth line back right
    // to left.
    auto closedLip = [&](const QVector<QPointF> &outer) {
        QPainterPath path = smoothPath(outer);
        QVector<QPointF> back;
        for (int i = line.size() - 1; i >= 0; --i)
            back.append(line[i]);
        path.connectPath(smoothPath(back));
        path.closeSubpath();
        return path;
    };
    const QPainterPath upperLip = closedLip(upTop), lowerLip = closedLip(lowBottom);
    p.save();
    p.setPen(Qt::NoPen);
    // The upper lip darkens toward the mouth line. The lower lip is dark at the line, lightest 45%
    // of the way down, and the base colour at its edge.
    QLinearGradient gu(QPointF(cx, m.centre.y() - m.upper), QPointF(cx, m.centre.y()));
    gu.setColorAt(0, m.colour);
    gu.setColorAt(1, m.colour.darker(125));
    p.setBrush(gu);
    p.drawPath(upperLip);
    QLinearGradient gl(QPointF(cx, m.centre.y()), QPointF(cx, m.centre.y() + m.lower));
    gl.setColorAt(0, m.colour.darker(112));
    gl.setColorAt(0.45, m.colour.lighter(112));
    gl.setColorAt(1, m.colour);
    p.setBrush(gl);
    p.drawPath(lowerLip);
    p.setBrush(Qt::NoBrush);
    // The outlines are stroked after both fills, and the mouth line last, so it lies on top of
    // everything.
    p.setPen(pen(m.colour.darker(150), m.line * 0.8));
    p.drawPath(smoothPath(upTop));
    p.drawPath(smoothPath(lowBottom));
    p.setPen(pen(lipDark.darker(130), m.line * 1.2));
    p.drawPath(smoothPath(line));
    p.restore();
}

void earFront(QPainter &p, const QRectF &r, bool left, bool colour)
{
    // Drawn for the right of the picture and reflected for the left.
    p.save();
    if (left) {
        // Translating by twice the box's centre x and then scaling x by -1 maps x to 2·centre - x,
        // so the box lands on itself, flipped.
        p.translate(r.center().x() * 2, 0);
        p.scale(-1, 1);
    }
    // The shape is given in fractions of the box, and some control points lie outside it, so the
    // outline can bulge slightly beyond r.
    const qreal x0 = r.left(), y0 = r.top(), w = r.width(), h = r.height();
    QPainterPath outer;
    outer.moveTo(x0, y0 + h * 0.08);
    outer.cubicTo(QPointF(x0 + w * 0.7, y0 - h * 0.05), QPointF(x0 + w * 1.05, y0 + h * 0.2), QPointF(x0 + w * 0.9, y0 + h * 0.5));
    outer.cubicTo(QPointF(x0 + w * 0.8, y0 + h * 0.75), QPointF(x0 + w * 0.55, y0 + h * 1.02), QPointF(x0 + w * 0.2, y0 + h * 0.97));
    outer.cubicTo(QPointF(x0 + w * 0.05, y0 + h * 0.95), QPointF(x0, y0 + h * 0.88), QPointF(x0, y0 + h * 0.8));
    outer.closeSubpath();
    p.setBrush(colour ? QBrush(skin.darker(104)) : QBrush(Qt::white));
    p.setPen(pen(ink, 1.1));
    p.drawPath(outer);
    QPainterPath inner;
    inner.moveTo(x0 + w * 0.2, y0 + h * 0.2);
    inner.cubicTo(QPointF(x0 + w * 0.6, y0 + h * 0.12), QPointF(x0 + w * 0.75, y0 + h * 0.35), QPointF(x0 + w * 0.6, y0 + h * 0.55));
    inner.cubicTo(QPointF(x0 + w * 0.5, y0 + h * 0.68), QPointF(x0 + w * 0.35, y0 + h * 0.7), QPointF(x0 + w * 0.3, y0 + h * 0.78));
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(inkSoft, 0.9));
    p.drawPath(inner);
    p.restore();
}

void letter(QPainter &p, QPointF centre, const QString &text, qreal px, const QColor &c, bool bold)
{
    p.save();
    p.setFont(artwork::songFont(px, bold));
    p.setPen(c);
    // The box is 400 wide and 2px tall about centre, so centring the text in it puts the text's
    // middle on centre.
    const QRectF box(centre.x() - 200, centre.y() - px, 400, px * 2);
    artwork::drawText(p, box, Qt::AlignCenter, text);
    p.restore();
}

void mole(QPainter &p, QPointF c, qreal r)
{
    p.save();
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(20, 12, 10));
    g.setColorAt(0.7, QColor(35, 22, 18));
    // The colour fades to fully transparent at radius r, softening the edge of the disc.
    g.setColorAt(1, QColor(35, 22, 18, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

}  // namespace lowerkit
