// The drawing kit every family shares: pens with round ends, smooth curves through
// points, and mirror images across a vertical centre line.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QTransform>
#include <QVector>

#include <initializer_list>

namespace artwork::kit {

// A solid pen with round joins (and round ends unless `cap` says otherwise).
QPen pen(const QColor &c, qreal width, Qt::PenCapStyle cap = Qt::RoundCap);

// Catmull-Rom curve through the points, as cubic segments (open or closed).
QPainterPath smoothPath(const QVector<QPointF> &pts, bool closed = false);

// Points reflected about x = cx, in reverse order, so that one side followed by its
// mirror walks once round a symmetric outline.
QVector<QPointF> mirrored(const QVector<QPointF> &pts, qreal cx);

// A path from the first point through cubic segments, each given by the next three
// points (two control points and the end).
QPainterPath cubics(std::initializer_list<QPointF> pts);

// The mirror image across the vertical line x = cx.
QTransform mirror(qreal cx);

}  // namespace artwork::kit
