// What the program reads from a face's 68 points and its hairline: the annual positions
// and the twelve palaces carried from the charts onto the photo, the three zones (三停), the
// measured proportions, and the dialog options those proportions propose.
#pragma once

#include "face/Landmarks.h"
#include "face/Warp.h"

#include "content/AnnualPositions.h"

#include <QLineF>
#include <QPolygonF>
#include <QString>

#include <array>
#include <vector>

namespace face {

// A chart's face as drawn: its 68 points in dlib's order and the top of its hairline, in
// the chart picture's pixels (written by the artwork program beside the chart).
struct FaceTemplate {
    Points points;
    QPointF hairline;
};

struct PalaceRing {
    QString palace;  // 命宫, 财帛宫, ...
    QPointF centre;
    QSizeF radii;
};

// The annual chart's face, and the palace chart's with its palaces' rings (in the order of
// the palace window's small pictures; a palace may have several rings).
const FaceTemplate &annualTemplate();
const FaceTemplate &palaceTemplate();
const std::vector<PalaceRing> &palaceRings();
// Parses a template file; false when it lacks a point or the hairline.
bool parseTemplate(const QByteArray &text, FaceTemplate *out, std::vector<PalaceRing> *rings = nullptr);

// The points the user can drag to correct a fit; the eyes as the photo shows them.
enum class Anchor { LeftEye, RightEye, NoseTip, Mouth, Chin, Hairline };
inline constexpr int kAnchorCount = 6;

struct PhotoPosition {
    int age = 0;
    QString place;  // as the chart's table names it for the sex
    QPointF at;     // in photo pixels
};

// The four lines of the three zones (hairline, brow line, base of the nose, chin), each
// across the face and square to its centre line, and the zones' heights in photo pixels.
struct ThreeZones {
    std::array<QLineF, 4> lines;
    double upper = 0, middle = 0, lower = 0;
};

struct PalaceShape {
    QString palace;
    QPolygonF outline;  // in photo pixels
};

struct Measure {
    QString name;
    double value = 0;
};

// An option of a feature dialog that a measured proportion proposes.
struct Suggestion {
    QString window;  // the dialog's object name, e.g. "TFrm2_mei"
    int option = 0;  // the option's index in the dialog's radio group
    QString label;   // the option as the dialog shows it
    QString measure;
    double value = 0;
    QString rule;  // e.g. "眉短：眉长为眼长的 0.82 倍，不及目"
};

class FaceReading {
public:
    FaceReading() = default;
    // The points in photo pixels; the hairline is estimated from them by the annual chart's
    // proportions until the user moves it.
    explicit FaceReading(const Points &points);

    bool isValid() const { return valid_; }
    const Points &points() const { return points_; }
    QPointF hairline() const { return hairline_; }
    QPointF anchor(Anchor a) const;
    // Moves an anchor and the points it stands for (an eye, the nose, the mouth, the chin
    // with the jaw fading out towards the ears, or the hairline alone).
    void moveAnchor(Anchor a, const QPointF &to);

    // The 100 annual positions for the sex: the chart's spots carried by the warp.
    std::vector<PhotoPosition> positions(content::Sex sex) const;
    QPointF chartToPhoto(const QPointF &chartSpot) const { return annual_.map(chartSpot); }
    ThreeZones threeZones() const;
    // The twelve palaces' rings, in the palace window's order.
    std::vector<PalaceShape> palaces() const;
    std::vector<Measure> measures() const;
    std::vector<Suggestion> suggestions() const;
    // How large the face is: the distance between the eyes' centres, in photo pixels.
    double eyeDistance() const;

private:
    void updateWarps();

    bool valid_ = false;
    Points points_{};
    QPointF hairline_;
    ThinPlate annual_, palace_;
};

// The template points a warp is fitted on: the jaw, brows, nose, eyes and the outer line of
// the lips (the inner line coincides with the seam on the charts' closed mouths).
inline constexpr int kWarpPoints = 60;

}  // namespace face
