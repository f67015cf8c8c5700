/*
 * Reads a face from its 68 points and hairline. Two chart templates are loaded once from
 * resources, and two thin-plate warps are fitted from each template's first kWarpPoints points
 * plus its hairline onto the photo's. These warps carry the annual positions and the palace
 * ellipses onto the photo. Proportions are measured in a frame aligned with the eyes, and
 * suggestions() tests them against fixed thresholds to propose dialog options. The constructor
 * estimates the hairline, and moveAnchor edits the points; both end in updateWarps, so the warps
 * always match points_ and hairline_.
 */
#include "FaceReading.h"

#include <QFile>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace face {

namespace {

// Callers always get a template back. When the file is missing or incomplete, the only sign is the
// warning, and the template keeps whatever was parsed. The heap allocation lets the static
// references in annualTemplate and palaceTemplate stay valid.
const FaceTemplate &loadTemplate(const QString &resource, std::vector<PalaceRing> *rings)
{
    auto *t = new FaceTemplate;  // one per chart, kept for the program's run
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly) || !parseTemplate(file.readAll(), t, rings))
        qWarning("face template %s is missing or incomplete", qPrintable(resource));
    return *t;
}

// A function-local static: palaceTemplate fills it on its first load, and palaceRings hands it out
// afterwards.
std::vector<PalaceRing> &ringStore()
{
    static std::vector<PalaceRing> rings;
    return rings;
}

// Averages an inclusive range; for example, 36..41 averages the six points of one eye.
QPointF mean(const Points &p, int first, int last)
{
    QPointF s;
    for (int i = first; i <= last; ++i)
        s += p[size_t(i)];
    return s / (last - first + 1);
}

double dist(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The face's own frame: x from the photo's left eye to its right eye, y square to it
// downwards, both in photo pixels, the origin between the eyes.
struct Frame {
    // origin is the midpoint of the two eye centres and u is the unit vector from the left eye to
    // the right. v is u turned a quarter turn: with u = (1, 0), v = (0, 1), pointing down the
    // photo.
    QPointF origin, u, v;
    explicit Frame(const Points &p)
    {
        const QPointF l = mean(p, 36, 41), r = mean(p, 42, 47);
        origin = (l + r) / 2;
        // The clamp keeps the division finite when both eye centres coincide.
        const double d = std::max(1e-9, dist(l, r));
        u = (r - l) / d;
        v = QPointF(-u.y(), u.x());
    }
    // Projects onto u and v by dot products; out() undoes it because u and v are orthonormal. For
    // example, with origin (100, 100) and u = (1, 0), the point (110, 130) becomes (10, 30).
    QPointF in(const QPointF &p) const
    {
        const QPointF d = p - origin;
        return {d.x() * u.x() + d.y() * u.y(), d.x() * v.x() + d.y() * v.y()};
    }
    QPointF out(const QPointF &f) const { return origin + u * f.x() + v * f.y(); }
};

// The order here, template points then hairline, must match the target list built in updateWarps
// point for point.
std::vector<QPointF> warpSources(const FaceTemplate &t)
{
    std::vector<QPointF> from(t.points.begin(), t.points.begin() + kWarpPoints);
    from.push_back(t.hairline);
    return from;
}

// How far the points 18-20 (or 23-25) rise above the line from the brow's tail to its head,
// against that line's length.
double browArch(const QPointF &tail, const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &head)
{
    // d runs from tail to head. The length is clamped so that a brow whose ends coincide does not
    // divide by zero.
    const QPointF d = head - tail;
    const double len = std::max(1e-9, std::hypot(d.x(), d.y()));
    double most = 0;
    for (const QPointF &p : {a, b, c}) {
        // Positive when above the line (towards smaller y in the face's frame).
        const double cross = (d.x() * (p.y() - tail.y()) - d.y() * (p.x() - tail.x())) / len;
        // The line runs in +x for one brow and in -x for the other, so the sign is flipped to make
        // "above" positive for both. Because most starts at 0, a brow with all three points below
        // the line scores 0.
        most = std::max(most, d.x() >= 0 ? -cross : cross);
    }
    // Dividing by len again gives height over length. For example, tail (0,0), head (10,0) and a
    // point (5,-2) give cross = -2, flipped to 2, and 2 / 10 = 0.2.
    return most / len;
}

// Two decimals, e.g. 0.8234 gives "0.82".
QString fixed(double v)
{
    return QString::number(v, 'f', 2);
}

}  // namespace

// Lines are tab-separated. Three fields give a name and x, y, where the name is "hairline" or an
// index 0..67. Six fields starting "ring" give a palace, its centre and its radii. Lines whose
// coordinates do not parse are skipped, indices out of range are ignored, and a later duplicate
// overwrites an earlier one.
bool parseTemplate(const QByteArray &text, FaceTemplate *out, std::vector<PalaceRing> *rings)
{
    // Tracks each index so that the result can demand all 68.
    std::array<bool, 68> seen{};
    bool hair = false;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> f = line.trimmed().split('\t');
        if (f.size() == 3) {
            bool okX, okY;
            const QPointF p(f[1].toDouble(&okX), f[2].toDouble(&okY));
            if (!okX || !okY)
                continue;
            if (f[0] == "hairline") {
                out->hairline = p;
                hair = true;
            } else {
                bool ok;
                const int i = f[0].toInt(&ok);
                if (ok && i >= 0 && i < 68) {
                    out->points[size_t(i)] = p;
                    seen[size_t(i)] = true;
                }
            }
        } else if (f.size() == 6 && f[0] == "ring" && rings) {
            rings->push_back(
                {QString::fromUtf8(f[1]), QPointF(f[2].toDouble(), f[3].toDouble()), QSizeF(f[4].toDouble(), f[5].toDouble())});
        }
    }
    return hair && std::all_of(seen.begin(), seen.end(), [](bool b) { return b; });
}

const FaceTemplate &annualTemplate()
{
    // Initialised once, on the first call, as a reference to the template loadTemplate allocates.
    static const FaceTemplate &t = loadTemplate(QStringLiteral(":/forms/TFrmLiuNian.face.txt"), nullptr);
    return t;
}

const FaceTemplate &palaceTemplate()
{
    // This first load is also what fills ringStore.
    static const FaceTemplate &t = loadTemplate(QStringLiteral(":/forms/TFrmGong12.face.txt"), &ringStore());
    return t;
}

const std::vector<PalaceRing> &palaceRings()
{
    // Called only for its side effect: the rings are loaded together with the palace template.
    palaceTemplate();
    return ringStore();
}

FaceReading::FaceReading(const Points &points) : valid_(true), points_(points)
{
    // The hairline where the annual chart's face puts it, by the warp of the points alone.
    const FaceTemplate &t = annualTemplate();
    // This first warp uses the points alone, because the photo's hairline is not known yet.
    std::vector<QPointF> from(t.points.begin(), t.points.begin() + kWarpPoints);
    const std::vector<QPointF> to(points_.begin(), points_.begin() + kWarpPoints);
    const ThinPlate pointsOnly(from, to);
    // The hairline lies on the face's centre line, above the brows.
    const Frame frame(points_);
    // The chart's hairline is carried onto the photo and then expressed in the face's frame.
    QPointF h = frame.in(pointsOnly.map(t.hairline));
    const QPointF chin = frame.in(points_[8]);
    // Only the warped height is kept. x becomes the midpoint between the chin (8) and the top of
    // the nose (27), which puts the hairline on the face's centre line.
    h.setX((chin.x() + frame.in(points_[27]).x()) / 2);
    hairline_ = frame.out(h);
    // This must come after hairline_ is set, because both warps use it as their last target.
    updateWarps();
}

void FaceReading::updateWarps()
{
    // Both warps share these targets and differ only in their template sources.
    std::vector<QPointF> to(points_.begin(), points_.begin() + kWarpPoints);
    to.push_back(hairline_);
    annual_ = ThinPlate(warpSources(annualTemplate()), to);
    palace_ = ThinPlate(warpSources(palaceTemplate()), to);
}

QPointF FaceReading::anchor(Anchor a) const
{
    switch (a) {
    case Anchor::LeftEye:
        return mean(points_, 36, 41);
    case Anchor::RightEye:
        return mean(points_, 42, 47);
    case Anchor::NoseTip:
        return points_[30];
    case Anchor::Mouth:
        // The midpoint of points 62 and 66, on the inner line of the lips.
        return (points_[62] + points_[66]) / 2;
    case Anchor::Chin:
        return points_[8];
    case Anchor::Hairline:
        return hairline_;
    }
    // Reached only for a value outside the enum.
    return {};
}

void FaceReading::moveAnchor(Anchor a, const QPointF &to)
{
    // d is taken before anything moves. Shifting every point of an eye or the mouth, tip 30 of the
    // nose, or chin point 8 by the full d makes anchor(a) equal to afterwards.
    const QPointF d = to - anchor(a);
    auto shift = [&](int first, int last, double weight = 1.0) {
        for (int i = first; i <= last; ++i)
            points_[size_t(i)] += d * weight;
    };
    switch (a) {
    case Anchor::LeftEye:
        shift(36, 41);
        break;
    case Anchor::RightEye:
        shift(42, 47);
        break;
    case Anchor::NoseTip:
        // The tip and the base move whole; the ridge bends from the top between the eyes.
        shift(30, 35);
        // Point 27 stays put, so points 28 and 29 move by a third and two thirds of d, bending the
        // ridge.
        points_[28] += d / 3;
        points_[29] += d * 2 / 3;
        break;
    case Anchor::Mouth:
        shift(48, 67);
        break;
    case Anchor::Chin:
        for (int i = 3; i <= 13; ++i)
            shift(i, i, std::max(0.0, 1.0 - std::abs(i - 8) / 5.0));
        break;
    case Anchor::Hairline:
        // The hairline moves alone; no points follow it.
        hairline_ = to;
        break;
    }
    updateWarps();
}

std::vector<PhotoPosition> FaceReading::positions(content::Sex sex) const
{
    std::vector<PhotoPosition> out;
    // One entry per element of AnnualPositions. The place and spot are chosen by sex, and the spot
    // is carried onto the photo by the annual warp.
    for (const content::AnnualPosition &p : content::AnnualPositions())
        out.push_back({p.age, p.placeFor(sex), annual_.map(p.spotFor(sex))});
    return out;
}

ThreeZones FaceReading::threeZones() const
{
    const Frame f(points_);
    // Both bounds start at 0, the origin's x, so the span always reaches the midpoint between the
    // eyes. It widens to the outermost jaw points 0..16.
    double left = 0, right = 0;
    for (int i = 0; i <= 16; ++i) {
        left = std::min(left, f.in(points_[size_t(i)]).x());
        right = std::max(right, f.in(points_[size_t(i)]).x());
    }
    double brow = 0;
    // The mean y of the ten brow points 17..26.
    for (int i = 17; i <= 26; ++i)
        brow += f.in(points_[size_t(i)]).y() / 10;
    // Levels are y in the face frame, growing downwards: hairline, brows, the base of the nose
    // (33), and the chin (8).
    const double levels[4] = {f.in(hairline_).y(), brow, f.in(points_[33]).y(), f.in(points_[8]).y()};
    ThreeZones z;
    for (int i = 0; i < 4; ++i)
        z.lines[size_t(i)] = QLineF(f.out({left, levels[i]}), f.out({right, levels[i]}));
    // A zone's height comes out negative if the hairline is dragged below the brows.
    z.upper = levels[1] - levels[0];
    z.middle = levels[2] - levels[1];
    z.lower = levels[3] - levels[2];
    return z;
}

std::vector<PalaceShape> FaceReading::palaces() const
{
    std::vector<PalaceShape> out;
    for (const PalaceRing &r : palaceRings()) {
        QPolygonF outline;
        // Each ring is sampled at 48 angles, 7.5 degrees apart, on an axis-aligned ellipse in
        // chart pixels. Each sample goes through the palace warp, so the outline bends with the
        // face. A palace with several rings yields several shapes.
        for (int i = 0; i < 48; ++i) {
            const double a = 2 * std::numbers::pi * i / 48;
            outline << palace_.map(r.centre + QPointF(r.radii.width() * std::cos(a), r.radii.height() * std::sin(a)));
        }
        out.push_back({r.palace, outline});
    }
    return out;
}

double FaceReading::eyeDistance() const
{
    // Computed in photo pixels; the face frame gives the same value, since it only rotates and
    // shifts.
    return dist(mean(points_, 36, 41), mean(points_, 42, 47));
}

std::vector<Measure> FaceReading::measures() const
{
    const Frame f(points_);
    Points q;
    // The frame only rotates and shifts, so the distances in q equal distances on the photo. dx
    // measures width along the line of the eyes.
    for (size_t i = 0; i < 68; ++i)
        q[i] = f.in(points_[i]);
    auto d = [&](int a, int b) { return dist(q[size_t(a)], q[size_t(b)]); };
    auto dx = [&](int a, int b) { return std::abs(q[size_t(a)].x() - q[size_t(b)].x()); };
    const ThreeZones z = threeZones();
    const double total = z.upper + z.middle + z.lower;
    const double pupils = eyeDistance();
    const double eyeLength = (d(36, 39) + d(42, 45)) / 2;
    double cheek = 0;
    // The cheekbone width is the widest of the jaw pairs (1,15), (2,14) and (3,13).
    for (int i = 1; i <= 3; ++i)
        cheek = std::max(cheek, dx(i, 16 - i));
    const double browLineWidth = dx(0, 16), jaw = dx(4, 12), chin = dx(6, 10);
    // The distance from the hairline to the chin along the face's downward axis.
    const double faceHeight = f.in(points_[8]).y() - f.in(hairline_).y();
    // Adds the four segments between five consecutive brow points.
    auto browLength = [&](int first) {
        double s = 0;
        for (int i = first; i < first + 4; ++i)
            s += d(i, i + 1);
        return s;
    };
    const double browLen = (browLength(17) + browLength(22)) / 2;
    // Each brow's height over its own eye; their difference against the eyes' distance.
    const double leftBrowHeight = mean(q, 36, 41).y() - mean(q, 17, 21).y();
    const double rightBrowHeight = mean(q, 42, 47).y() - mean(q, 22, 26).y();
    const double arch = (browArch(q[17], q[18], q[19], q[20], q[21]) + browArch(q[26], q[25], q[24], q[23], q[22])) / 2;
    // Tail below head (positive) against the brow's length.
    const double droop = ((q[17].y() - q[21].y()) + (q[26].y() - q[22].y())) / 2 / std::max(1e-9, browLen);
    // For each eye, the mean of its two lid gaps is divided by its corner-to-corner width; the two
    // eyes are then averaged.
    const double eyeOpen = ((d(37, 41) + d(38, 40)) / 2 / d(36, 39) + (d(43, 47) + d(44, 46)) / 2 / d(42, 45)) / 2;
    const double mouth = d(48, 54);
    const double lipMiddle = (q[62].y() + q[66].y()) / 2;
    // Corners above the middle of the lips' seam (positive) against the mouth's width.
    const double corners = (lipMiddle - (q[48].y() + q[54].y()) / 2) / std::max(1e-9, mouth);
    const double lowerZone = std::max(1e-9, z.lower);

    // These names are the keys that suggestions() looks up.
    return {
        {QStringLiteral("upperZone"), z.upper / total},
        {QStringLiteral("middleZone"), z.middle / total},
        {QStringLiteral("lowerZone"), z.lower / total},
        {QStringLiteral("faceHeightToWidth"), faceHeight / cheek},
        {QStringLiteral("browLineToCheekbones"), browLineWidth / cheek},
        {QStringLiteral("jawToCheekbones"), jaw / cheek},
        {QStringLiteral("jawToBrowLine"), jaw / browLineWidth},
        {QStringLiteral("cheekbonesToWider"), cheek / std::max(browLineWidth, jaw)},
        {QStringLiteral("browToEye"), browLen / eyeLength},
        {QStringLiteral("browGapToEye"), d(21, 22) / eyeLength},
        {QStringLiteral("browHeightDifference"), std::abs(leftBrowHeight - rightBrowHeight) / pupils},
        {QStringLiteral("browArch"), arch},
        {QStringLiteral("browTailDroop"), droop},
        {QStringLiteral("eyeOpening"), eyeOpen},
        {QStringLiteral("eyeToFaceWidth"), eyeLength / cheek},
        {QStringLiteral("eyeGapToEye"), d(39, 42) / eyeLength},
        {QStringLiteral("noseToEyeGap"), d(31, 35) / d(39, 42)},
        {QStringLiteral("mouthToPupils"), mouth / pupils},
        {QStringLiteral("upperLipToMouth"), d(51, 62) / mouth},
        {QStringLiteral("lowerLipToMouth"), d(57, 66) / mouth},
        {QStringLiteral("mouthCornerLift"), corners},
        {QStringLiteral("philtrumToLowerZone"), d(33, 51) / lowerZone},
        {QStringLiteral("chinLengthToLowerZone"), d(57, 8) / lowerZone},
        {QStringLiteral("chinToJaw"), chin / jaw},
        {QStringLiteral("chinToFaceWidth"), chin / cheek},
    };
}

std::vector<Suggestion> FaceReading::suggestions() const
{
    const std::vector<Measure> all = measures();
    // A linear search by name; a name that is not in the list reads as 0.
    auto m = [&](const char *name) {
        for (const Measure &x : all)
            if (x.name == QLatin1String(name))
                return x.value;
        return 0.0;
    };
    std::vector<Suggestion> out;
    // The rule text is the label, a full-width colon, and the rule with %1 replaced by the
    // two-decimal value. For example, a mouthToPupils of 0.70 gives "樱桃口：口宽为两眼间距的 0.70 倍，口小".
    auto propose = [&](const char *window, int option, const QString &label, const char *measure, const QString &rule) {
        const double v = m(measure);
        out.push_back({QString::fromLatin1(window), option, label, QString::fromLatin1(measure), v,
                       label + QStringLiteral("：") + rule.arg(fixed(v))});
    };

    // Face shape: one form at most, by the widths at brow line, cheekbones and jaw and the
    // face's length.
    if (m("jawToBrowLine") >= 0.97)
        propose("TFrmMian10", 2, QStringLiteral("由字面"), "jawToBrowLine", QStringLiteral("腮宽为额宽的 %1 倍，上窄下宽"));
    else if (m("jawToBrowLine") < 0.78)
        propose("TFrmMian10", 1, QStringLiteral("甲字面"), "jawToBrowLine", QStringLiteral("腮宽为额宽的 %1 倍，上宽下窄"));
    else if (m("cheekbonesToWider") > 1.12)
        propose("TFrmMian10", 4, QStringLiteral("申字面"), "cheekbonesToWider",
                QStringLiteral("颧宽为额、腮中较宽者的 %1 倍，中宽而上下窄"));
    else if (m("faceHeightToWidth") >= 1.55)
        propose("TFrmMian10", 7, QStringLiteral("目字面"), "faceHeightToWidth", QStringLiteral("面长为面宽的 %1 倍，狭长"));
    else if (m("faceHeightToWidth") <= 1.25 && m("jawToCheekbones") >= 0.85)
        propose("TFrmMian10", 3, QStringLiteral("田字面"), "faceHeightToWidth", QStringLiteral("面长为面宽的 %1 倍，腮阔而方"));
    else if (m("faceHeightToWidth") <= 1.25)
        propose("TFrmMian10", 5, QStringLiteral("圆字面"), "faceHeightToWidth", QStringLiteral("面长为面宽的 %1 倍，腮收而圆"));

    // Brows.
    if (m("browToEye") < 1.0)
        propose("TFrm2_mei", 3, QStringLiteral("眉短"), "browToEye", QStringLiteral("眉长为眼长的 %1 倍，不及目"));
    // These brow tests are separate ifs, so the short, joined and uneven brow options can all be
    // proposed together.
    if (m("browGapToEye") < 0.45)
        propose("TFrm2_mei", 2, QStringLiteral("眉交连"), "browGapToEye", QStringLiteral("两眉相距为眼长的 %1 倍，眉头几近相连"));
    if (m("browHeightDifference") > 0.08)
        propose("TFrm2_mei", 11, QStringLiteral("高低眉"), "browHeightDifference",
                QStringLiteral("两眉离眼的高低相差两眼间距的 %1 倍"));
    // Droop, flat and crescent exclude one another, and droop is tested first.
    if (m("browTailDroop") > 0.2)
        propose("TFrm2_mei", 7, QStringLiteral("八字眉"), "browTailDroop", QStringLiteral("眉尾低于眉头，低出眉长的 %1 倍"));
    else if (m("browArch") < 0.07)
        propose("TFrm2_mei", 6, QStringLiteral("一字眉"), "browArch", QStringLiteral("眉弓高仅为眉长的 %1 倍，平直如一"));
    else if (m("browArch") > 0.2)
        propose("TFrm2_mei", 4, QStringLiteral("弯月眉"), "browArch", QStringLiteral("眉弓高为眉长的 %1 倍，弯如新月"));

    // Eyes.
    if (m("eyeOpening") < 0.25)
        propose("TFrm2_yan", 5, QStringLiteral("眼细"), "eyeOpening", QStringLiteral("眼高为眼长的 %1 倍，细长"));

    // Mouth.
    if (m("mouthToPupils") < 0.75)
        propose("TFrm3_kou", 1, QStringLiteral("樱桃口"), "mouthToPupils", QStringLiteral("口宽为两眼间距的 %1 倍，口小"));
    // A lift between -0.05 and 0.05 proposes neither mouth option.
    if (m("mouthCornerLift") > 0.05)
        propose("TFrm3_kou", 2, QStringLiteral("仰月口"), "mouthCornerLift", QStringLiteral("口角高于口中，高出口宽的 %1 倍"));
    else if (m("mouthCornerLift") < -0.05)
        propose("TFrm3_kou", 3, QStringLiteral("覆舟口"), "mouthCornerLift",
                QStringLiteral("口角低于口中（口角上提为口宽的 %1 倍）"));

    // Philtrum: its length (its depth the photo does not show).
    if (m("philtrumToLowerZone") > 0.34)
        propose("TFrm3_ren", 6, QStringLiteral("人中深长"), "philtrumToLowerZone",
                QStringLiteral("人中长为下停的 %1 倍，偏长（深浅请自察）"));
    else if (m("philtrumToLowerZone") < 0.18)
        propose("TFrm3_ren", 7, QStringLiteral("人中浅短"), "philtrumToLowerZone",
                QStringLiteral("人中长为下停的 %1 倍，偏短（深浅请自察）"));

    // Chin.
    if (m("chinLengthToLowerZone") > 0.6)
        propose("TFrm3_xb", 1, QStringLiteral("下巴长"), "chinLengthToLowerZone", QStringLiteral("下巴长为下停的 %1 倍"));
    else if (m("chinLengthToLowerZone") < 0.38)
        propose("TFrm3_xb", 8, QStringLiteral("下巴短"), "chinLengthToLowerZone", QStringLiteral("下巴长为下停的 %1 倍"));
    // The width tests are separate from the length tests above, so up to two chin options can be
    // proposed.
    if (m("chinToJaw") < 0.5)
        propose("TFrm3_xb", 3, QStringLiteral("下巴尖"), "chinToJaw", QStringLiteral("下巴宽为腮宽的 %1 倍，收而尖"));
    else if (m("chinToJaw") > 0.72)
        propose("TFrm3_xb", 4, QStringLiteral("下巴方"), "chinToJaw", QStringLiteral("下巴宽为腮宽的 %1 倍，宽而方"));
    // Suggestions come in the order of the tests: face shape, brows, eyes, mouth, philtrum, chin.
    return out;
}

}  // namespace face
