// The annual positions (流年部位): for each age from 1 to 100, counted as 虚岁, the place of
// the face that governs that year, its zone, where the place lies on the chart picture for a
// man and for a woman, and what the place foretells.
//
// Two built-in files make the table: forms/TFrmLiuNian.ages.txt ("AGE<TAB>PLACE<TAB>ZONE
// <TAB>TEXT") and forms/TFrmLiuNian.spots.txt ("AGE<TAB>PLACE<TAB>MANX<TAB>MANY<TAB>WOMANX
// <TAB>WOMANY"), which the artwork program writes when it draws the chart. A row that the two
// files do not agree on is left out with a warning.
#pragma once

#include "text/GbText.h"

#include <QByteArray>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace content {

enum class Sex { Man, Woman };

struct AnnualPosition {
    int age = 0;
    QString place;  // a man's place, as the chart labels it
    QString zone;   // 两耳, 上停, 中停, 下停 or 十二时辰
    QPointF manSpot;
    QPointF womanSpot;
    text::GbText text;

    // The place's name for that sex: a woman's years run from the right ear, so a leading
    // 左 or 右 is swapped; the other names stay.
    QString placeFor(Sex sex) const;
    QPointF spotFor(Sex sex) const { return sex == Sex::Man ? manSpot : womanSpot; }
    // What the finder shows: "二十八岁（虚岁） 印堂", the zone, and the text, one a line.
    text::GbText reading(Sex sex) const;
};

// The chart picture's own size; the spots are in its pixels.
inline constexpr QSize kAnnualChartSize{600, 922};
inline constexpr int kFirstAnnualAge = 1;
inline constexpr int kLastAnnualAge = 100;

// The built-in table in age order, read once. Rows that failed the checks are missing.
const std::vector<AnnualPosition> &AnnualPositions();
// The row of an age; null when the table has none.
const AnnualPosition *AnnualPositionOf(int age);

// Joins the two files' contents and checks them; each problem is added to `problems` and its
// row left out. Rows come in age order; an age that neither file has is no problem here.
std::vector<AnnualPosition> joinAnnualPositions(const QByteArray &ages, const QByteArray &spots, QStringList *problems);

// An age in Chinese numerals, 1 to 100: 一, 十一, 二十八, 一百.
QString chineseNumber(int n);

}  // namespace content
