// Facial lines (FO_1 ... FO_16): line drawings of part of the face, 200 x 95, with
// the line in question drawn in dark red. FO_1-FO_6 show the forehead and brows
// (marked 左 and 右 at the top corners), FO_7-FO_15 brows, eyes and nose, FO_16 nose,
// mouth and chin.
#include "artwork.h"
#include "lower_kit.h"

#include <QPainterPath>

#include <vector>

namespace {

using namespace lowerkit;

using artwork::palette::lower::lightSkin;
constexpr qreal markWidth = 2.4;

void strokeMark(QPainter &p, const QPainterPath &path, qreal width = markWidth)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(mark, width));
    p.drawPath(path);
    p.restore();
}

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    return path;
}

QPainterPath arc(QPointF a, QPointF ctrl, QPointF b)
{
    QPainterPath path;
    path.moveTo(a);
    path.quadTo(ctrl, b);
    return path;
}

// Fills with pale skin the area between one side's outline (on the picture's left, top
// to bottom) and its mirror image across the middle of the picture; returns the area.
QPainterPath fillBetweenSides(QPainter &p, const QVector<QPointF> &side)
{
    QPainterPath area = smoothPath(side);
    QVector<QPointF> right = mirrored(side, 100);
    area.lineTo(right.first());
    area.connectPath(smoothPath(right));
    area.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(lightSkin);
    p.drawPath(area);
    return area;
}

// --- forehead and brows -------------------------------------------------------

void foreheadScene(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 200, 95), paper);
    // Head: the sides of the skull, narrowing to the crown at the top edge.
    const QVector<QPointF> side{{40, -2}, {27, 22}, {21, 50}, {20, 96}};
    const QPainterPath head = fillBetweenSides(p, side);
    // Hair above a gently arched hairline.
    QPainterPath hairline = smoothPath({{22, 44}, {34, 22}, {62, 14}, {100, 11}, {138, 14}, {166, 22}, {178, 44}});
    QPainterPath hairShape = hairline;
    hairShape.lineTo(185, -5);
    hairShape.lineTo(15, -5);
    hairShape.closeSubpath();
    p.save();
    p.setClipPath(head);
    p.setBrush(QColor(98, 82, 72));
    p.drawPath(hairShape);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, 1.2));
    p.drawPath(smoothPath(side));
    p.drawPath(smoothPath(mirrored(side, 100)));
    p.setPen(pen(ink, 1.0));
    p.drawPath(hairline);
    // Brows, the upper lids of the eyes and the root of the nose.
    brow(p, {86, 77}, {36, 71}, 6.5, 4);
    brow(p, {114, 77}, {164, 71}, 6.5, 4);
    p.setPen(pen(ink, 1.4));
    p.drawPath(arc({42, 96}, {62, 81}, {84, 94}));
    p.drawPath(arc({116, 94}, {138, 81}, {158, 96}));
    p.setPen(pen(inkSoft, 0.9));
    p.drawPath(arc({93, 83}, {92, 89}, {91, 96}));
    p.drawPath(arc({107, 83}, {108, 89}, {109, 96}));
    letter(p, {11, 10}, QStringLiteral("左"), 15, ink);
    letter(p, {189, 10}, QStringLiteral("右"), 15, ink);
}

// A zigzag across the forehead.
QPainterPath zigzag()
{
    QPainterPath zig;
    const qreal x0 = 48, x1 = 152;
    const int n = 8;
    zig.moveTo(x0, 46);
    for (int i = 1; i <= n; ++i)
        zig.lineTo(x0 + (x1 - x0) * i / n, i % 2 ? 36 : 52);
    return zig;
}

// --- brows, eyes and nose ------------------------------------------------------

void eyesScene(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 200, 95), paper);
    // Sides of the face, swelling over the cheekbones.
    const QVector<QPointF> side{{12, -2}, {10, 30}, {14, 62}, {24, 96}};
    fillBetweenSides(p, side);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, 1.2));
    p.drawPath(smoothPath(side));
    p.drawPath(smoothPath(mirrored(side, 100)));
    // Cheekbones: soft arcs below the outer corners of the eyes.
    p.setPen(pen(inkSoft, 0.9));
    p.drawPath(arc({22, 58}, {36, 70}, {54, 72}));
    p.drawPath(arc({178, 58}, {164, 70}, {146, 72}));
    brow(p, {86, 25}, {30, 19}, 7, 5);
    brow(p, {114, 25}, {170, 19}, 7, 5);
    eye(p, {59, 43}, 38, 7.5);
    eye(p, {141, 43}, 38, 7.5);
    noseFront(p, 100, 30, 84, 17, true, 0.8);
}

void drawFO14(QPainter &p)
{
    eyesScene(p);
    // Under the left eye a well-shaped grid (井) ...
    strokeMark(p, line({46, 57}, {72, 56}), 1.8);
    strokeMark(p, line({45, 65}, {71, 64}), 1.8);
    strokeMark(p, line({53, 51}, {52, 71}), 1.8);
    strokeMark(p, line({63, 51}, {62, 71}), 1.8);
    // ... under the right eye a net of crossing lines.
    QPainterPath net;
    for (int i = 0; i < 4; ++i) {
        net.moveTo(126 + i * 8, 52);
        net.lineTo(140 + i * 8, 72);
        net.moveTo(162 - i * 8, 52);
        net.lineTo(148 - i * 8, 72);
    }
    net.moveTo(124, 60);
    net.lineTo(166, 60);
    strokeMark(p, net, 1.4);
}

// --- nose, mouth and chin --------------------------------------------------------

void drawFO16(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 200, 95), paper);
    const QVector<QPointF> side{{26, -2}, {30, 36}, {46, 70}, {74, 88}, {100, 93}};
    QPainterPath face = smoothPath(side);
    face.connectPath(smoothPath(mirrored(side, 100)));
    face.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(lightSkin);
    p.drawPath(face);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, 1.2));
    p.drawPath(face);
    noseFront(p, 100, -20, 25, 17, true, 0.8);
    Mouth m;
    m.centre = {100, 57};
    m.halfWidth = 24;
    m.upper = 5.5;
    m.lower = 7;
    m.line = 1.1;
    mouthFront(p, m);
    // The chin's soft crease under the lower lip.
    p.setPen(pen(inkSoft, 0.9));
    p.drawPath(arc({90, 76}, {100, 72}, {110, 76}));
    // Two folds on each side, from beside the wings of the nose to the mouth corners.
    for (int s : {-1, 1}) {
        strokeMark(p, smoothPath({{100 + s * 20.0, 16}, {100 + s * 28.0, 30}, {100 + s * 30.0, 46}, {100 + s * 27.0, 60}}), 2.0);
        strokeMark(p, smoothPath({{100 + s * 27.0, 10}, {100 + s * 37.0, 28}, {100 + s * 40.0, 48}, {100 + s * 36.0, 68}}), 2.0);
    }
}

// The pictures that are a scene with lines marked on it and nothing else.
struct LinePicture {
    const char *name;
    void (*scene)(QPainter &);
    std::vector<QPainterPath> marks;
};

const std::vector<LinePicture> &linePictures()
{
    static const std::vector<LinePicture> all = {
        {"FO_1", foreheadScene,
         {arc({58, 36}, {100, 31}, {142, 36}), arc({54, 48}, {100, 43}, {146, 48}),
          arc({60, 60}, {100, 55}, {140, 60})}},
        {"FO_2", foreheadScene, {zigzag()}},
        {"FO_3", foreheadScene, {arc({62, 30}, {100, 66}, {138, 30})}},
        {"FO_4", foreheadScene,
         {arc({89, 44}, {87, 54}, {88, 66}), line({100, 42}, {100, 66}), arc({111, 44}, {113, 54}, {112, 66})}},
        {"FO_5", foreheadScene, {arc({80, 28}, {102, 46}, {120, 62}), arc({122, 28}, {98, 46}, {80, 62})}},
        {"FO_6", foreheadScene, {arc({100, 17}, {98, 44}, {100, 70})}},
        {"FO_7", eyesScene, {line({100, 10}, {100, 36})}},
        {"FO_8", eyesScene, {arc({100, 42}, {101, 55}, {100, 68})}},
        {"FO_9", eyesScene, {arc({90, 52}, {100, 50}, {110, 52})}},
        {"FO_10", eyesScene, {arc({97, 12}, {95, 24}, {88, 35}), arc({103, 12}, {105, 24}, {112, 35})}},
        {"FO_11", eyesScene, {line({91, 15}, {109, 35}), line({109, 15}, {91, 35})}},
        // From between the brows across into the left brow.
        {"FO_12", eyesScene, {arc({98, 31}, {82, 27}, {60, 21})}},
        // From below the right eye down and out onto the cheekbone.
        {"FO_13", eyesScene, {arc({136, 53}, {150, 58}, {166, 72})}},
    };
    return all;
}

void registerPieces()
{
    using artwork::Folder;
    const QSize size(200, 95);
    auto add = [&](const char *name, void (*fn)(QPainter &)) {
        artwork::add({name, Folder::Illustrations, size, "jpg", fn});
    };
    for (const LinePicture &l : linePictures())
        artwork::add({l.name, Folder::Illustrations, size, "jpg", [&l](QPainter &p) {
                          l.scene(p);
                          for (const QPainterPath &m : l.marks)
                              strokeMark(p, m);
                      }});
    // The well grid and the net of lines share one drawing.
    add("FO_14", drawFO14);
    add("FO_15", drawFO14);
    add("FO_16", drawFO16);
}
ARTWORK_FAMILY(registerPieces);

}  // namespace
