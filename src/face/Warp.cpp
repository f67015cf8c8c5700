/*
 * Fits and applies a thin-plate spline. The constructor builds one linear system from the source
 * points, solves it for the x and y targets together, and keeps the weights; map adds each point's
 * weighted kernel to the affine part. Input that is too short, mismatched or singular leaves the
 * spline empty, and map then returns its point unchanged.
 */
#include "Warp.h"

#include <cmath>
#include <utility>

namespace face {

namespace {

// r² log r², which is twice r² log r; the factor of 2 ends up in the weights. It is 0 at distance
// 0 (its limit) and at distance 1; r² = 4 gives 4 ln 4 ≈ 5.545.
double kernel(const QPointF &a, const QPointF &b)
{
    const double dx = a.x() - b.x(), dy = a.y() - b.y();
    const double r2 = dx * dx + dy * dy;
    return r2 > 0 ? r2 * std::log(r2) : 0.0;
}

// Solves a x = b in place by Gaussian elimination with partial pivoting; false when the
// system is singular.
bool solve(std::vector<double> &a, std::vector<double> &b1, std::vector<double> &b2, size_t n)
{
    // Partial pivoting: the row with the largest entry in this column is brought up, so small
    // pivots do not magnify rounding errors.
    for (size_t col = 0; col < n; ++col) {
        size_t pivot = col;
        for (size_t r = col + 1; r < n; ++r)
            if (std::abs(a[r * n + col]) > std::abs(a[pivot * n + col]))
                pivot = r;
        // An absolute threshold: a column with no entry of at least 1e-12 counts as singular.
        if (std::abs(a[pivot * n + col]) < 1e-12)
            return false;
        if (pivot != col) {
            for (size_t c = 0; c < n; ++c)
                std::swap(a[col * n + c], a[pivot * n + c]);
            std::swap(b1[col], b1[pivot]);
            std::swap(b2[col], b2[pivot]);
        }
        // Both right-hand sides are eliminated together, so one factorisation serves x and y.
        for (size_t r = col + 1; r < n; ++r) {
            const double f = a[r * n + col] / a[col * n + col];
            if (f == 0)
                continue;
            for (size_t c = col; c < n; ++c)
                a[r * n + c] -= f * a[col * n + c];
            b1[r] -= f * b1[col];
            b2[r] -= f * b2[col];
        }
    }
    // Back substitution from the last row up; `i-- > 0` runs i from n-1 down to 0 without wrapping
    // the unsigned counter.
    for (size_t i = n; i-- > 0;) {
        double s1 = b1[i], s2 = b2[i];
        for (size_t c = i + 1; c < n; ++c) {
            s1 -= a[i * n + c] * b1[c];
            s2 -= a[i * n + c] * b2[c];
        }
        b1[i] = s1 / a[i * n + i];
        b2[i] = s2 / a[i * n + i];
    }
    return true;
}

}  // namespace

ThinPlate::ThinPlate(const std::vector<QPointF> &from, const std::vector<QPointF> &to)
{
    const size_t k = from.size();
    // Fewer than three points or unequal counts leave the spline empty.
    if (k < 3 || to.size() != k)
        return;
    const size_t n = k + 3;
    // Layout for k points (n = k+3, e.g. 7 for 4): kernel values in the top-left k×k block, rows
    // (1, x, y) on the right and their transpose below, zeros in the bottom-right 3×3 block. The
    // three zero right-hand sides force the kernel weights to sum to zero and to cancel against x
    // and y.
    std::vector<double> a(n * n, 0.0), bx(n, 0.0), by(n, 0.0);
    for (size_t i = 0; i < k; ++i) {
        for (size_t j = 0; j < k; ++j)
            a[i * n + j] = kernel(from[i], from[j]);
        const double row[3] = {1.0, from[i].x(), from[i].y()};
        for (size_t c = 0; c < 3; ++c) {
            a[i * n + k + c] = row[c];
            a[(k + c) * n + i] = row[c];
        }
        bx[i] = to[i].x();
        by[i] = to[i].y();
    }
    // Repeated or collinear source points make the system singular; the spline then stays empty.
    if (!solve(a, bx, by, n))
        return;
    from_ = from;
    wx_ = std::move(bx);
    wy_ = std::move(by);
}

QPointF ThinPlate::map(const QPointF &p) const
{
    if (from_.empty())
        return p;
    const size_t k = from_.size();
    // wx_ and wy_ hold the k kernel weights, then the constant, x and y coefficients.
    double x = wx_[k] + wx_[k + 1] * p.x() + wx_[k + 2] * p.y();
    double y = wy_[k] + wy_[k + 1] * p.x() + wy_[k + 2] * p.y();
    for (size_t i = 0; i < k; ++i) {
        const double u = kernel(p, from_[i]);
        x += wx_[i] * u;
        y += wy_[i] * u;
    }
    return {x, y};
}

}  // namespace face
