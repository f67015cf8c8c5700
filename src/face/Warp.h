// A thin-plate spline: the smooth map of the plane that carries each of a set of points
// exactly onto its partner and bends as little as it can between them.
#pragma once

#include <QPointF>

#include <vector>

namespace face {

class ThinPlate {
public:
    ThinPlate() = default;
    // `from` and `to` have the same number of points (at least three, not all on a line);
    // points of `from` must be distinct.
    ThinPlate(const std::vector<QPointF> &from, const std::vector<QPointF> &to);
    QPointF map(const QPointF &p) const;
    bool isValid() const { return !from_.empty(); }

private:
    std::vector<QPointF> from_;
    std::vector<double> wx_, wy_;  // the kernel weights, then the affine part (1, x, y)
};

}  // namespace face
