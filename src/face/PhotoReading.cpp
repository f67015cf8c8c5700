/*
 * Reads a photo and draws or prints what was read. readPhoto finds the faces on the grey working
 * copy and hands the first one to chooseFace, which fits the shape model's points and stores them,
 * scaled to photo pixels, as the PhotoReading's FaceReading. measureJson turns that reading into
 * one compact JSON line. renderPhoto scales the colour photo and passes paintOverlays a transform
 * from photo pixels to the image's pixels. `chosen` stays -1 and `reading` stays default until a
 * face has been read, and measureJson and paintOverlays check for that before using the reading.
 */
#include "PhotoReading.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainterPath>

#include <cmath>
#include <map>

namespace face {

namespace {

// Rounds to three decimals to keep the JSON short, e.g. 12.34567 → round(12345.67) = 12346 →
// 12.346; halves go away from zero.
QJsonValue number(double v)
{
    return std::round(v * 1000) / 1000;
}

// The colours of the overlays: clear on skin and on most backgrounds.
const QColor kZoneColour(0, 170, 255);
const QColor kPalaceColour(255, 150, 0);
const QColor kAgeColour(255, 235, 60);
const QColor kRingColour(230, 20, 20);

// Draws the text as a path, stroked with the dark edge first and then filled with the colour, so
// the fill covers the stroke's inner half and leaves a dark outline. Centred on `at` by default,
// starting at `at` for AlignLeft, ending there for AlignRight; the baseline sits (ascent −
// descent)/2 below `at`, e.g. ascent 10 and descent 2 put it 4 pixels down, which centres the
// glyphs vertically.
void outlinedText(QPainter &p, const QPointF &at, const QString &text, const QColor &colour,
                  Qt::Alignment align = Qt::AlignCenter)
{
    const QFontMetricsF fm(p.font());
    const double w = fm.horizontalAdvance(text);
    double x = at.x() - w / 2;
    if (align & Qt::AlignLeft)
        x = at.x();
    else if (align & Qt::AlignRight)
        x = at.x() - w;
    QPainterPath path;
    path.addText(x, at.y() + (fm.ascent() - fm.descent()) / 2, p.font(), text);
    // Save and restore keep the caller's pen and brush for the marks drawn after the text.
    p.save();
    p.setBrush(Qt::NoBrush);
    // The outline is a fifth of the font's pixel size and at least 2 pixels; a font sized in
    // points reports pixelSize −1 and so gets 2.
    p.setPen(QPen(overlayEdge(), std::max(2.0, p.font().pixelSize() / 5.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

}  // namespace

QColor overlayEdge()
{
    // Black at alpha 200, slightly translucent.
    return QColor(0, 0, 0, 200);
}

PhotoReading readPhoto(Photo photo, const ShapeModel &model)
{
    PhotoReading r;
    r.photo = std::move(photo);
    // The rectangles are in the working copy's pixels; with none found, `chosen` stays -1 and the
    // reading stays empty.
    r.faces = detectFaces(r.photo.grey);
    if (!r.faces.empty())
        chooseFace(r, 0, model);
    return r;
}

void chooseFace(PhotoReading &r, int index, const ShapeModel &model)
{
    // An out-of-range index leaves the current choice and reading as they are.
    if (index < 0 || index >= int(r.faces.size()))
        return;
    Points points = fitPoints(model, r.photo.grey, r.faces[size_t(index)]);
    // The fit is done on the working copy; dividing by its scale gives photo pixels, e.g. scale
    // 0.5 turns (100, 80) into (200, 160).
    for (QPointF &p : points)
        p /= r.photo.scale;
    r.chosen = index;
    r.reading = FaceReading(points);
}

// Image size and face count are always written; landmarks, positions, measures and suggestions
// only once a face is read. Positions are keyed by age and measures by name, so a repeated key
// keeps the last value written.
QByteArray measureJson(const PhotoReading &r, content::Sex sex)
{
    QJsonObject o;
    o[QStringLiteral("image")] = QJsonArray{r.photo.size.width(), r.photo.size.height()};
    o[QStringLiteral("faces")] = int(r.faces.size());
    if (r.chosen >= 0) {
        const FaceReading &f = r.reading;
        QJsonArray landmarks;
        for (const QPointF &p : f.points())
            landmarks.append(QJsonArray{number(p.x()), number(p.y())});
        o[QStringLiteral("landmarks")] = landmarks;
        QJsonObject positions;
        for (const PhotoPosition &p : f.positions(sex))
            positions[QString::number(p.age)] = QJsonObject{{QStringLiteral("place"), p.place},
                                                            {QStringLiteral("x"), number(p.at.x())},
                                                            {QStringLiteral("y"), number(p.at.y())}};
        o[QStringLiteral("positions")] = positions;
        QJsonObject measures;
        for (const Measure &m : f.measures())
            measures[m.name] = number(m.value);
        o[QStringLiteral("measures")] = measures;
        QJsonArray suggestions;
        for (const Suggestion &s : f.suggestions())
            suggestions.append(QJsonObject{{QStringLiteral("window"), s.window},
                                           {QStringLiteral("option"), s.option},
                                           {QStringLiteral("label"), s.label},
                                           {QStringLiteral("measure"), s.measure},
                                           {QStringLiteral("value"), number(s.value)},
                                           {QStringLiteral("rule"), s.rule}});
        o[QStringLiteral("suggestions")] = suggestions;
    }
    // The newline ends the one compact line of JSON.
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

void paintOverlays(QPainter &p, const FaceReading &f, const QTransform &toDevice, int overlays, content::Sex sex, int ringedAge)
{
    // An invalid reading draws nothing and leaves the painter untouched.
    if (!f.isValid())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Sizes follow the face as the device shows it.
    const double eyes = toDevice.map(QLineF(f.anchor(Anchor::LeftEye), f.anchor(Anchor::RightEye))).length();
    // The mark size follows the eye distance on the device: 200 pixels give unit 5 and a 27-pixel
    // font (int(27.5)); 20 pixels give unit 1 (the floor) and the 9-pixel minimum font.
    const double unit = std::max(1.0, eyes / 40);
    QFont font = p.font();
    font.setPixelSize(std::max(9, int(unit * 5.5)));
    p.setFont(font);

    if (overlays & FacePoints) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 255, 120, 200));
        for (const QPointF &pt : f.points())
            p.drawEllipse(toDevice.map(pt), unit * 0.8, unit * 0.8);
    }
    // All rings are drawn before any name, so no ring crosses a name drawn earlier.
    if (overlays & PalaceRings) {
        for (const PalaceShape &s : f.palaces()) {
            p.setPen(QPen(kPalaceColour, std::max(1.0, unit * 0.6)));
            p.setBrush(Qt::NoBrush);
            const QPolygonF shape = toDevice.map(s.outline);
            p.drawPolygon(shape);
        }
        // Each palace named once, in its first ring.
        QStringList named;
        for (const PalaceShape &s : f.palaces()) {
            if (named.contains(s.palace))
                continue;
            named << s.palace;
            const QPolygonF shape = toDevice.map(s.outline);
            outlinedText(p, shape.boundingRect().center(), s.palace, kPalaceColour);
        }
    }
    // Each zone's label gives its height and its share of the three, e.g. 60, 65, 75 (total 200)
    // read 30%, 33% and 38% after rounding; the 1e-9 floor keeps an all-zero face from dividing by
    // zero.
    if (overlays & ThreeZoneLines) {
        const ThreeZones z = f.threeZones();
        const double total = z.upper + z.middle + z.lower;
        p.setPen(QPen(kZoneColour, std::max(1.0, unit * 0.7), Qt::DashLine));
        QLineF lines[4];
        for (int i = 0; i < 4; ++i) {
            lines[i] = toDevice.map(z.lines[size_t(i)]);
            p.drawLine(lines[i]);
        }
        const QString names[3] = {QStringLiteral("上停"), QStringLiteral("中停"), QStringLiteral("下停")};
        const double heights[3] = {z.upper, z.middle, z.lower};
        for (int i = 0; i < 3; ++i) {
            // Each label sits halfway between the p2 ends of its two bounding lines, three units
            // further along x.
            const QPointF at = (lines[i].p2() + lines[i + 1].p2()) / 2 + QPointF(unit * 3, 0);
            outlinedText(p, at,
                         QStringLiteral("%1 %2 (%3%)")
                             .arg(names[i])
                             .arg(qRound(heights[i]))
                             .arg(qRound(100 * heights[i] / std::max(1e-9, total))),
                         kZoneColour, Qt::AlignLeft);
        }
    }
    // Computed once for both the numbers and the ring.
    const std::vector<PhotoPosition> positions = f.positions(sex);
    if (overlays & AnnualNumbers) {
        // Ages that share a place are written together, as the chart writes them.
        std::map<std::pair<int, int>, QStringList> byPlace;
        std::map<std::pair<int, int>, QPointF> at;
        for (const PhotoPosition &pos : positions) {
            const QPointF d = toDevice.map(pos.at);
            const auto key = std::make_pair(qRound(d.x()), qRound(d.y()));
            byPlace[key] << QString::number(pos.age);
            at[key] = d;
        }
        // The numbers use a smaller font; the overlay font is set back once they are drawn.
        QFont small = font;
        small.setPixelSize(std::max(8, int(unit * 4.2)));
        p.setFont(small);
        for (const auto &[key, ages] : byPlace) {
            const QPointF d = at[key];
            p.setPen(Qt::NoPen);
            p.setBrush(kAgeColour);
            p.drawEllipse(d, unit * 0.9, unit * 0.9);
            outlinedText(p, d + QPointF(unit * 1.5, 0), ages.join(','), kAgeColour, Qt::AlignLeft);
        }
        p.setFont(font);
    }
    // Every position of the ringed age gets a ring five units across its radius; an age outside
    // the annual range rings nothing.
    if (ringedAge >= content::kFirstAnnualAge && ringedAge <= content::kLastAnnualAge) {
        for (const PhotoPosition &pos : positions)
            if (pos.age == ringedAge) {
                p.setPen(QPen(kRingColour, std::max(2.0, unit * 1.2)));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(toDevice.map(pos.at), unit * 5, unit * 5);
            }
    }
    p.restore();
}

QImage renderPhoto(const PhotoReading &r, int overlays, content::Sex sex, int ringedAge, int width)
{
    // RGB32 gives QPainter a format it can draw on; the image is scaled only when a width is asked
    // for and differs.
    QImage out = r.photo.colour.convertToFormat(QImage::Format_RGB32);
    if (width > 0 && width != out.width())
        out = out.scaledToWidth(width, Qt::SmoothTransformation);
    // The scale from photo pixels to the output, e.g. a 2000-pixel-wide photo drawn 800 wide gives
    // 0.4; the floor of 1 guards an empty size.
    const double s = double(out.width()) / std::max(1, r.photo.size.width());
    QPainter p(&out);
    paintOverlays(p, r.reading, QTransform::fromScale(s, s), overlays, sex, ringedAge);
    // Ends painting before the image is returned.
    p.end();
    return out;
}

QStringList suggestionLines(const FaceReading &reading)
{
    QStringList lines;
    // One line per suggestion, in the order suggestions() gives them, with only its rule text.
    for (const Suggestion &s : reading.suggestions())
        lines << s.rule;
    return lines;
}

}  // namespace face
