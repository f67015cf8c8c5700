/*
 * Builds the picture that stands for one dialog's choice in an exported report. reportPicture
 * picks the picture by the choice's chart: the mark-place chart with red rings, a sheet of the
 * sixteen facial-line drawings with the ticked ones framed, or the chosen form's illustration.
 * Each picture prefers the 2x drawing and falls back to the 1x one. The returned naturalWidth is
 * the 1x width, so print can lay a 2x image at half its pixels. moleSpots reads the mark-place
 * positions from a built-in file once and keeps them for the program's life.
 */
#include "ReportPictures.h"

#include "Illustrations.h"
#include "Pictures.h"
#include "base/Constants.h"
#include "text/GbText.h"

#include <QFile>
#include <QFont>
#include <QPainter>

#include <algorithm>

namespace content {

namespace {

const QString kMoleChart = QStringLiteral("TFrmo_zhi.Image1");
// The chart's 1x width. Spots are stored in 1x coordinates, so dividing the loaded width by this
// gives their scale.
constexpr qreal kMoleChartWidth = 200;
constexpr int kMolePlaces = 24;
constexpr int kFacialLines = 16;

// The 2x drawing of an illustration where there is one, else the 1x; a null image if neither.
QImage sharpIllustration(const QString &name)
{
    QImage image;
    const text::GbText gb = text::GbText::fromUnicode(name);
    if (!LoadIllustration2x(image, gb))
        LoadIllustration(image, gb);
    return image;
}

QFont labelFont(qreal pixelSize, bool bold)
{
    QFont f(base::defaultFontFamily());
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    return f;
}

const QColor kMark(200, 20, 20);

// The picture of the mark places with a red ring round each ticked place.
QImage moleChart(const std::vector<int> &ticked)
{
    QImage chart = LoadPicture2x(kMoleChart);
    if (chart.isNull())
        chart = LoadPicture(kMoleChart);
    if (chart.isNull())
        return {};
    // A ratio of 1 makes painter coordinates plain image pixels. Converting to RGB32 gives the
    // painter a colour surface whatever format the file decoded to.
    chart.setDevicePixelRatio(1);
    chart = chart.convertToFormat(QImage::Format_RGB32);
    // Example: a 400-pixel-wide 2x chart gives a scale of 2, so a spot at (50, 80) is ringed at
    // (100, 160) with a radius of 13.
    const qreal scale = chart.width() / kMoleChartWidth;
    QPainter p(&chart);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kMark, 1.6 * scale));
    p.setBrush(Qt::NoBrush);
    const std::vector<QPointF> &spots = moleSpots();
    // Indices outside the spots are skipped; when the spots file could not be read the list is
    // empty and no ring is drawn.
    for (int i : ticked)
        if (i >= 0 && i < int(spots.size()))
            p.drawEllipse(spots[size_t(i)] * scale, 6.5 * scale, 6.5 * scale);
    return chart;
}

// The sixteen facial lines in four rows of four, each with its name; the ticked ones framed
// in red with their names in bold red, the others pale.
QImage lineChart(const std::vector<int> &ticked, const QStringList &names)
{
    QImage first = sharpIllustration(QStringLiteral("FO_1"));
    if (first.isNull())
        return {};
    // Every tile takes FO_1's size; other drawings are stretched into a box of that size.
    const qreal scale = first.width() / 200.0;  // 2 for the 2x drawings
    const int tileW = first.width(), pictureH = first.height();
    const int labelH = qRound(22 * scale), gap = qRound(8 * scale);
    // Rounds up: 16 lines in 4 columns give 4 rows.
    const int columns = 4, rows = (kFacialLines + columns - 1) / columns;
    // Example: with FO_1 200 wide and a scale of 1, the gap is 8, so the sheet is 4 × 200 + 3 × 8
    // = 824 pixels wide.
    QImage sheet(columns * tileW + (columns - 1) * gap, rows * (pictureH + labelH) + (rows - 1) * gap, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < kFacialLines; ++i) {
        const bool isTicked = std::find(ticked.begin(), ticked.end(), i) != ticked.end();
        const QRect tile((i % columns) * (tileW + gap), (i / columns) * (pictureH + labelH + gap), tileW, pictureH + labelH);
        const QImage picture = sharpIllustration(QStringLiteral("FO_%1").arg(i + 1));
        // Unticked drawings are faded; the opacity is reset before the label so names are never
        // faded.
        p.setOpacity(isTicked ? 1.0 : 0.3);
        if (!picture.isNull())
            p.drawImage(QRect(tile.topLeft(), QSize(tileW, pictureH)), picture);
        p.setOpacity(1.0);
        p.setFont(labelFont(13 * scale, isTicked));
        p.setPen(isTicked ? kMark : QColor(150, 150, 150));
        const QString name = names.value(i);
        p.drawText(QRect(tile.left(), tile.top() + pictureH, tileW, labelH), Qt::AlignCenter,
                   QStringLiteral("%1 %2").arg(i + 1).arg(name));
        if (isTicked) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kMark, 2 * scale));
            // Inset by half the pen width, so the 2 × scale pen's outer edge lies on the tile's
            // edge.
            p.drawRect(QRectF(tile).adjusted(scale, scale, -scale, -scale));
        }
    }
    return sheet;
}

}  // namespace

const std::vector<QPointF> &moleSpots()
{
    // Built on first call. If the file is missing the list is empty rather than 24 points, so
    // callers must check its size. Lines read "n, unused field, x, y", tab-separated.
    static const std::vector<QPointF> spots = [] {
        std::vector<QPointF> out(kMolePlaces);
        QFile file(QStringLiteral(":/forms/TFrmo_zhi.spots.txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("Qovari: the built-in file TFrmo_zhi.spots.txt is missing");
            return std::vector<QPointF>{};
        }
        int found = 0;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> f = line.split('\t');
            if (f.size() != 4)
                continue;
            bool okN = false, okX = false, okY = false;
            const int n = f[0].toInt(&okN);
            const qreal x = f[2].toDouble(&okX), y = f[3].toDouble(&okY);
            // Places are numbered from 1. A place given twice overwrites and counts twice, so a
            // count of 24 does not prove every place was given; places not given stay at (0, 0).
            if (okN && okX && okY && n >= 1 && n <= kMolePlaces) {
                out[size_t(n - 1)] = {x, y};
                ++found;
            }
        }
        if (found != kMolePlaces)
            qWarning("Qovari: TFrmo_zhi.spots.txt gives %d of the %d mark places", found, kMolePlaces);
        return out;
    }();
    return spots;
}

ReportPicture reportPicture(const ChosenForm &choice)
{
    // The names of the ticked lines, joined with "、". An index outside listLines adds an empty
    // name.
    auto joined = [&choice] {
        QStringList names;
        for (int i : choice.ticked)
            names << choice.listLines.value(i);
        return names.join(QStringLiteral("、"));
    };
    switch (choice.chart) {
    case ChoiceChart::Moles:
        if (choice.ticked.empty())
            return {};
        // The chart's natural width is the fixed 1x width, whichever drawing was loaded.
        return {moleChart(choice.ticked), QStringLiteral("痣的位置：") + joined(), kMoleChartWidth};
    case ChoiceChart::Lines: {
        if (choice.ticked.empty())
            return {};
        const QImage sheet = lineChart(choice.ticked, choice.listLines);
        // The sheet's natural width is taken as half its pixel width.
        return {sheet, QStringLiteral("面上纹线：") + joined(), sheet.width() / 2.0};
    }
    // Option dialogs fall through to the chosen form's illustration.
    case ChoiceChart::None:
        break;
    }
    if (choice.illustration.isEmpty())
        return {};
    // The 1x drawing is loaded only for its width. Without it the choice has no picture, even when
    // a 2x drawing exists.
    QImage natural;
    LoadIllustration(natural, text::GbText::fromUnicode(choice.illustration));
    if (natural.isNull())
        return {};
    QImage image = sharpIllustration(choice.illustration);
    // The ratio is reset so the image's size is its pixel size; print uses naturalWidth instead.
    image.setDevicePixelRatio(1);
    return {image, QStringLiteral("示意图：") + choice.caption, qreal(natural.width())};
}

}  // namespace content
