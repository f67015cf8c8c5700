// The shared drawing kit; see kit.h.
#include "kit.h"

#include <algorithm>

namespace artwork::kit {

QPen pen(const QColor &c, qreal width, Qt::PenCapStyle cap)
{
    return QPen(c, width, Qt::SolidLine, cap, Qt::RoundJoin);
}

QPainterPath smoothPath(const QVector<QPointF> &pts, bool closed)
{
    QPainterPath path;
    const int n = int(pts.size());
    if (n < 2)
        return path;
    // Neighbours past the ends wrap round for a closed curve and repeat the end point for an open
    // one, so the end segments of an open curve still get tangents.
    auto at = [&](int i) {
        if (closed)
            return pts[(i % n + n) % n];
        return pts[std::clamp(i, 0, n - 1)];
    };
    path.moveTo(pts[0]);
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Each control point lies a sixth of the neighbours' chord from its end, e.g. p0=(0,0),
        // p1=(1,0), p2=(2,0) gives the first control point (1.33,0).
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

QVector<QPointF> mirrored(const QVector<QPointF> &pts, qreal cx)
{
    QVector<QPointF> out;
    for (int i = int(pts.size()) - 1; i >= 0; --i)
        out.append(QPointF(2 * cx - pts[i].x(), pts[i].y()));
    return out;
}

QPainterPath cubics(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    const QPointF *p = pts.begin();
    // The list must hold at least one point, and points left over after the last full triple are
    // ignored.
    path.moveTo(*p++);
    for (; p + 3 <= pts.end(); p += 3)
        path.cubicTo(p[0], p[1], p[2]);
    return path;
}

QTransform mirror(qreal cx)
{
    // Maps x to 2cx - x and keeps y: with cx=10, (3,5) goes to (17,5).
    return QTransform(-1, 0, 0, 1, 2 * cx, 0);
}

}  // namespace artwork::kit
