// The small pictures of the main window and the dialogs: the program's icon in three
// sizes, the two tab icons, the glyphs of the OK, Cancel and start buttons, and the
// pictures of the "另存为" and "打印" menu items. All are transparent PNGs, drawn on
// the pixel grid (lines on half-pixel centres) so that they stay sharp at 1:1.
#include "artwork.h"
#include "kit.h"
#include "palette.h"

#include <QPainterPath>
#include <QPolygonF>

namespace {

namespace pal = artwork::palette::icon;
using artwork::kit::pen;

// ---------------------------------------------------------------------------------
// Program icon: a vermilion seal with the character 相 cut in uniform strokes, the
// way a seal carver writes it. The strokes are laid out on a 16-unit grid with their
// centres on half units, so that each size (16, 32, 64) lands its strokes on whole
// pixels: one pixel wide at 16, two at 32, four at 64.

void drawAppIcon(QPainter &p, int size)
{
    const qreal u = size / 16.0;
    // The detail follows the pixels the icon lands on: a 16-pixel icon drawn at twice its
    // size is drawn as the 32-pixel one.
    const int px = qRound(size * artwork::pixelScale(p));
    p.save();
    p.scale(u, u);
    p.setRenderHint(QPainter::Antialiasing, true);

    // Seal body with softly worn corners.
    p.setPen(Qt::NoPen);
    p.setBrush(pal::seal);
    p.drawRoundedRect(QRectF(1, 1, 14, 14), px >= 32 ? 1.2 : 0.6, px >= 32 ? 1.2 : 0.6);
    if (px >= 64) {
        // A fine paper-coloured border inside the seal's edge, 1.5 pixels wide.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(pal::paper, 16.0 / px * 1.5));
        p.drawRoundedRect(QRectF(1.75 + 0.1875, 1.75 + 0.1875, 12.5 - 0.375, 12.5 - 0.375), 0.6, 0.6);
    }

    // The strokes of 相: 木 on the left, 目 on the right.
    QPen stroke(pal::paper, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(stroke);
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, px >= 32);
    auto line = [&](qreal x0, qreal y0, qreal x1, qreal y1) {
        p.drawLine(QPointF(x0, y0), QPointF(x1, y1));
    };
    line(3, 5.5, 8, 5.5);          // 木: cross stroke
    line(5.5, 3, 5.5, 13);         //     upright
    line(9.5, 3, 9.5, 13);         // 目: left and right sides
    line(12.5, 3, 12.5, 13);
    for (qreal y : {3.5, 6.5, 9.5, 12.5})
        line(10, y, 12, y);        //     top, two inner strokes, bottom
    if (px < 32) {
        // 16 px: the two short slanting strokes of 木 as single pixels.
        p.setPen(Qt::NoPen);
        p.setBrush(pal::paper);
        for (QPoint px : {QPoint(4, 7), QPoint(3, 8), QPoint(3, 9), QPoint(6, 7), QPoint(7, 8)})
            p.drawRect(QRect(px, QSize(1, 1)));
    } else {
        stroke.setCapStyle(Qt::RoundCap);
        stroke.setWidthF(0.9);
        p.setPen(stroke);
        QPainterPath fall;
        fall.moveTo(5.0, 6.6);
        fall.quadTo(4.5, 8.6, 3.2, 10.0);
        p.drawPath(fall);
        line(6.3, 7.3, 7.5, 8.8);
    }
    p.restore();
}

// The same seal as a scalable icon, for desktops that draw icons at any size: the
// geometry of the large sizes above, on the same 16-unit grid.
QByteArray appIconSvg()
{
    const QString seal = pal::seal.name(), paper = pal::paper.name();
    QString svg = QString(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 16 16\">\n"
        "  <title>Qovari</title>\n"
        "  <rect x=\"1\" y=\"1\" width=\"14\" height=\"14\" rx=\"1.2\" fill=\"%1\"/>\n"
        "  <rect x=\"1.9375\" y=\"1.9375\" width=\"12.125\" height=\"12.125\" rx=\"0.6\" fill=\"none\" "
        "stroke=\"%2\" stroke-width=\"0.09375\"/>\n"
        "  <g stroke=\"%2\" stroke-width=\"1\" stroke-linecap=\"butt\" fill=\"none\">\n"
        "    <path d=\"M3 5.5H8M5.5 3V13M9.5 3V13M12.5 3V13M10 3.5H12M10 6.5H12M10 9.5H12M10 12.5H12\"/>\n"
        "  </g>\n"
        "  <g stroke=\"%2\" stroke-width=\"0.9\" stroke-linecap=\"round\" fill=\"none\">\n"
        "    <path d=\"M5 6.6Q4.5 8.6 3.2 10M6.3 7.3L7.5 8.8\"/>\n"
        "  </g>\n"
        "</svg>\n").arg(seal, paper);
    return svg.toUtf8();
}

// ---------------------------------------------------------------------------------
// Tab icons and the subjects of the start glyphs, laid out pixel by pixel so that
// they read at their real size. One character per pixel:
//   . clear   o outline   s skin   h hair   b brow   E eye   n nose shade
//   e ear shade   M mouth   l line of the palm

const char *const kFaceMap[16] = {
    "....hhhhhhhh....",
    "..hhhhhhhhhhhh..",
    ".hhhhhhhhhhhhhh.",
    ".hhhsssssssshhh.",
    ".hhsssssssssshh.",
    ".hsbbbssssbbbsh.",
    "osssssssssssssso",
    "oesEEEssssEEEseo",
    "oessssssnssssseo",
    "osssssssnsssssso",
    ".osssssssssssso.",
    ".ossssMMMMsssso.",
    "..osssssssssso..",
    "...osssssssso...",
    "....osssssso....",
    ".....oooooo.....",
};

const char *const kHandMap[16] = {
    ".......oo.......",
    "....ooossooo....",
    "...ossossosso...",
    ".ooossossosso...",
    "ossossossosso...",
    "ossossossosso...",
    "ossossossosso.oo",
    "osssssssssssooso",
    "ollllllsssssosso",
    "osssssssssslsso.",
    "ossssssssslssso.",
    "osssssssslssso..",
    "osssssssslssso..",
    ".ossssssslsso...",
    ".ossssssssso....",
    "..ooooooooo.....",
};

QColor mapColour(char c)
{
    switch (c) {
    case 'o': return pal::ink;
    case 's': return pal::skin;
    case 'h': return QColor(44, 32, 26);
    case 'b': return QColor(70, 50, 36);
    case 'E': return QColor(30, 24, 20);
    case 'n': return pal::skinShade;
    case 'e': return pal::skinShade;
    case 'M': return QColor(196, 64, 52);
    case 'l': return QColor(196, 96, 74);
    default: return Qt::transparent;
    }
}

void drawPixelMap(QPainter &p, const char *const rows[16], QPoint at)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; rows[y][x] && x < 16; ++x) {
            const QColor c = mapColour(rows[y][x]);
            if (c.alpha())
                p.fillRect(QRect(at.x() + x, at.y() + y, 1, 1), c);
        }
    p.restore();
}

// At twice and three times the size the tab icons are drawn again from shapes, on the
// same 16-unit grid, with the finer detail the pixels allow (a pixel map doubled would be
// blocky on a scaled screen).
void drawTabFaceShapes(QPainter &p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal hair = 1.0 / artwork::pixelScale(p);  // one device pixel
    // Hair: a dark cap over the top of the head, falling to the temples.
    QPainterPath cap;
    cap.moveTo(1.4, 8.0);
    cap.cubicTo(0.6, 3.0, 4.0, 0.4, 8.0, 0.4);
    cap.cubicTo(12.0, 0.4, 15.4, 3.0, 14.6, 8.0);
    cap.lineTo(13.6, 6.0);
    cap.cubicTo(12.0, 3.4, 4.0, 3.4, 2.4, 6.0);
    cap.closeSubpath();
    // Face: an oval narrowing to the chin.
    QPainterPath face;
    face.moveTo(8.0, 2.9);
    face.cubicTo(12.6, 2.9, 14.0, 5.4, 14.0, 8.2);
    face.cubicTo(14.0, 11.6, 11.0, 15.4, 8.0, 15.4);
    face.cubicTo(5.0, 15.4, 2.0, 11.6, 2.0, 8.2);
    face.cubicTo(2.0, 5.4, 3.4, 2.9, 8.0, 2.9);
    p.setPen(pen(pal::ink, 2 * hair));
    p.setBrush(pal::skin);
    p.drawPath(face);
    // Ears, shaded.
    p.setBrush(pal::skinShade);
    p.setPen(pen(pal::ink, 1.5 * hair));
    p.drawEllipse(QRectF(0.9, 7.0, 1.6, 2.8));
    p.drawEllipse(QRectF(13.5, 7.0, 1.6, 2.8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(44, 32, 26));
    p.drawPath(cap);
    // Brows, eyes, the ridge of the nose and the mouth.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(70, 50, 36), 0.9, Qt::RoundCap));
    p.drawLine(QPointF(3.6, 5.9), QPointF(6.1, 5.5));
    p.drawLine(QPointF(9.9, 5.5), QPointF(12.4, 5.9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 24, 20));
    p.drawEllipse(QRectF(4.0, 7.1, 2.2, 1.1));
    p.drawEllipse(QRectF(9.8, 7.1, 2.2, 1.1));
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(pal::skinShade, 0.7, Qt::RoundCap));
    QPainterPath nose;
    nose.moveTo(8.0, 7.6);
    nose.lineTo(8.0, 10.2);
    nose.quadTo(8.6, 10.6, 9.0, 10.2);
    p.drawPath(nose);
    p.setPen(pen(QColor(196, 64, 52), 0.8, Qt::RoundCap));
    QPainterPath mouth;
    mouth.moveTo(6.2, 11.9);
    mouth.quadTo(8.0, 12.8, 9.8, 11.9);
    p.drawPath(mouth);
    p.restore();
}

void drawTabPalmShapes(QPainter &p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal hair = 1.0 / artwork::pixelScale(p);
    // The four fingers and the thumb as rounded bars, then the palm over their roots.
    QPainterPath hand;
    const struct { qreal x, top; } fingers[] = {{1.2, 3.4}, {4.2, 1.2}, {7.2, 1.6}, {10.0, 3.6}};
    for (const auto &f : fingers)
        hand.addRoundedRect(QRectF(f.x, f.top, 2.8, 8.0), 1.4, 1.4);
    QPainterPath thumb;
    thumb.moveTo(11.4, 9.8);
    thumb.cubicTo(12.4, 8.4, 13.6, 6.4, 14.6, 6.6);
    thumb.cubicTo(15.6, 6.9, 15.2, 8.4, 14.4, 9.8);
    thumb.cubicTo(13.6, 11.4, 12.8, 12.6, 12.0, 13.0);
    thumb.closeSubpath();
    QPainterPath palm;
    palm.moveTo(1.2, 7.0);
    palm.lineTo(12.8, 7.2);
    palm.cubicTo(13.0, 10.4, 12.6, 13.2, 11.0, 14.6);
    palm.cubicTo(9.0, 15.8, 4.4, 15.8, 2.6, 14.4);
    palm.cubicTo(1.4, 13.2, 1.2, 11.4, 1.2, 9.4);
    palm.closeSubpath();
    hand = hand.united(thumb).united(palm).simplified();
    p.setPen(pen(pal::ink, 2 * hair));
    p.setBrush(pal::skin);
    p.drawPath(hand);
    // The finger joints, and the lines of heart, head and life in the palm.
    p.setPen(pen(pal::skinShade, 1.5 * hair, Qt::RoundCap));
    for (const auto &f : fingers)
        p.drawLine(QPointF(f.x + 0.6, f.top + 3.2), QPointF(f.x + 2.2, f.top + 3.2));
    p.setPen(pen(QColor(196, 96, 74), 0.7, Qt::RoundCap));
    QPainterPath heart, head, life;
    heart.moveTo(1.6, 8.6);
    heart.quadTo(6.0, 8.0, 10.4, 9.0);
    head.moveTo(1.6, 10.2);
    head.quadTo(5.0, 10.2, 9.0, 11.6);
    life.moveTo(9.6, 9.4);
    life.quadTo(8.0, 12.0, 8.8, 15.0);
    p.drawPath(heart);
    p.drawPath(head);
    p.drawPath(life);
    p.restore();
}

void drawTabFace(QPainter &p)
{
    if (artwork::pixelScale(p) >= 2)
        drawTabFaceShapes(p);
    else
        drawPixelMap(p, kFaceMap, {0, 0});
}

void drawTabPalm(QPainter &p)
{
    if (artwork::pixelScale(p) >= 2)
        drawTabPalmShapes(p);
    else
        drawPixelMap(p, kHandMap, {0, 0});
}

// ---------------------------------------------------------------------------------
// Button glyphs, 18 x 18.

// A stroke drawn twice, dark and wide under light and narrow, so that a coloured mark
// keeps a clear edge against any button face.
void outlinedStroke(QPainter &p, const QPainterPath &path, const QColor &edge, const QColor &fill,
                    qreal w)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(edge, w + 1.6));
    p.drawPath(path);
    p.setPen(pen(fill, w));
    p.drawPath(path);
}

QPainterPath checkPath()
{
    QPainterPath c;
    c.moveTo(3.6, 9.6);
    c.lineTo(7.2, 13.4);
    c.lineTo(14.6, 4.4);
    return c;
}

QPainterPath crossPath()
{
    QPainterPath c;
    c.moveTo(4.5, 4.5);
    c.lineTo(13.5, 13.5);
    c.moveTo(13.5, 4.5);
    c.lineTo(4.5, 13.5);
    return c;
}

// The disabled look of the toolkit: the mark in grey with a white relief below right.
void disabledStroke(QPainter &p, const QPainterPath &path, qreal w)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(Qt::white, w));
    p.drawPath(path.translated(1, 1));
    p.setPen(pen(QColor(128, 128, 128), w));
    p.drawPath(path);
}

void drawOk(QPainter &p)
{
    outlinedStroke(p, checkPath(), QColor(16, 92, 24), QColor(52, 178, 58), 2.2);
}

void drawOkDisabled(QPainter &p)
{
    disabledStroke(p, checkPath(), 2.6);
}

void drawCancel(QPainter &p)
{
    outlinedStroke(p, crossPath(), QColor(130, 14, 10), QColor(224, 44, 32), 2.0);
}

void drawCancelDisabled(QPainter &p)
{
    disabledStroke(p, crossPath(), 2.4);
}

// A magnifying glass with its lens centred at c: a pale glass, a dark rim and a handle
// running to the lower right.
void drawMagnifier(QPainter &p, QPointF c, qreal r)
{
    p.setPen(pen(QColor(60, 40, 24), 2.6, Qt::RoundCap));
    const QPointF dir(0.7071, 0.7071);
    p.drawLine(c + dir * (r + 0.6), c + dir * (r + 4.2));
    p.setPen(pen(QColor(30, 30, 36), 1.3));
    p.setBrush(QColor(200, 232, 255, 150));
    p.drawEllipse(c, r, r);
    p.setPen(pen(QColor(255, 255, 255, 220), 0.9));
    p.drawArc(QRectF(c.x() - r + 1.4, c.y() - r + 1.4, 2 * r - 2.8, 2 * r - 2.8), 100 * 16, 70 * 16);
}

void drawFaceStart(QPainter &p)
{
    drawPixelMap(p, kFaceMap, {0, 0});
    drawMagnifier(p, QPointF(12.0, 11.8), 3.8);
}

void drawPalmStart(QPainter &p)
{
    drawPixelMap(p, kHandMap, {0, 0});
    drawMagnifier(p, QPointF(12.0, 11.8), 3.8);
}

// ---------------------------------------------------------------------------------
// Menu pictures, 16 x 16.

void drawSave(QPainter &p)
{
    // A floppy disk: blue case, metal shutter at the top, white label below.
    p.setPen(pen(QColor(20, 40, 92), 1.0, Qt::SquareCap));
    p.setBrush(QColor(52, 96, 186));
    QPolygonF body;
    body << QPointF(1.5, 1.5) << QPointF(12.5, 1.5) << QPointF(14.5, 3.5) << QPointF(14.5, 14.5)
         << QPointF(1.5, 14.5);
    p.drawPolygon(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 218, 226));
    p.drawRect(QRectF(4, 2, 7, 4));
    p.setBrush(QColor(52, 96, 186));
    p.drawRect(QRectF(8, 2.5, 2, 3));
    p.setPen(pen(QColor(20, 40, 92), 1.0, Qt::SquareCap));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(3.5, 8.5, 9, 6));
    p.setPen(pen(QColor(150, 160, 180), 1.0, Qt::FlatCap));
    p.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
    p.drawLine(QPointF(5, 12.5), QPointF(11, 12.5));
}

void drawPrint(QPainter &p)
{
    // Sheet fed in at the top.
    p.setPen(pen(QColor(90, 90, 90), 1.0, Qt::SquareCap));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 6));
    // Printer body.
    p.setPen(pen(QColor(50, 50, 56), 1.0, Qt::SquareCap));
    p.setBrush(QColor(176, 180, 188));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 218, 224));
    p.drawRect(QRectF(2, 7, 12, 2));
    p.setBrush(QColor(40, 190, 60));
    p.drawRect(QRectF(12, 8, 1.2, 1.2));
    // Printed sheet coming out, with lines of text.
    p.setPen(pen(QColor(90, 90, 90), 1.0, Qt::SquareCap));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
    p.setPen(pen(QColor(40, 40, 40), 1.0, Qt::FlatCap));
    p.drawLine(QPointF(6, 12.5), QPointF(10, 12.5));
}

void registerPieces()
{
    using artwork::Folder;
    // The small icons are also drawn at three times their size.
    auto png = [](const char *name, int w, int h, std::function<void(QPainter &)> draw) {
        artwork::add({name, Folder::Pictures, {w, h}, "png", std::move(draw), Qt::transparent,
                      w <= 18 && h <= 18});
    };
    png("app_icon", 64, 64, [](QPainter &p) { drawAppIcon(p, 64); });
    png("app_icon_32", 32, 32, [](QPainter &p) { drawAppIcon(p, 32); });
    png("app_icon_16", 16, 16, [](QPainter &p) { drawAppIcon(p, 16); });
    png("tab_face", 16, 16, drawTabFace);
    png("tab_palm", 16, 16, drawTabPalm);
    png("glyph_ok", 18, 18, drawOk);
    png("glyph_ok_disabled", 18, 18, drawOkDisabled);
    png("glyph_cancel", 18, 18, drawCancel);
    png("glyph_cancel_disabled", 18, 18, drawCancelDisabled);
    png("glyph_face_start", 18, 18, drawFaceStart);
    png("glyph_palm_start", 18, 18, drawPalmStart);
    png("menu_save", 16, 16, drawSave);
    png("menu_print", 16, 16, drawPrint);
    // The program's icon for the desktop, laid out as an icon theme for installing.
    for (int n : {16, 32, 48, 64, 128, 256}) {
        artwork::Piece piece{QString("hicolor/%1x%1/apps/io.github.qovari.Qovari").arg(n), Folder::Icons, {n, n},
                             "png", [n](QPainter &p) { drawAppIcon(p, n); }, Qt::transparent};
        // The scalable icon is written beside the largest one.
        if (n == 256) {
            piece.sidecarPath = "icons/hicolor/scalable/apps/io.github.qovari.Qovari.svg";
            piece.sidecar = appIconSvg;
        }
        artwork::add(std::move(piece));
    }
}

ARTWORK_FAMILY(registerPieces);

}  // namespace
