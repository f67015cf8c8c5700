/*
 * Builds the annual positions table from two built-in tab-separated files: one of ages with place,
 * zone and text, one of chart spots with a man's and a woman's point. Each file is parsed into a
 * map keyed by age, with rejected rows noted as problems. The maps are then joined in age order,
 * keeping only ages present in both with the same place. The joined table is built once, on the
 * first call to AnnualPositions, and AnnualPositionOf searches it row by row.
 */
#include "AnnualPositions.h"

#include "base/Error.h"

#include <QFile>
#include <QRectF>

#include <cmath>
#include <map>

namespace content {

namespace {

// One row of the ages file.
struct AgeRow {
    QString place, zone;
    text::GbText text;
};

// One row of the spots file, with its points in chart coordinates.
struct SpotRow {
    QString place;
    QPointF man, woman;
};

// The file's lines without their line ends; empty lines are skipped.
QList<QStringList> records(const QByteArray &data)
{
    QList<QStringList> out;
    for (QString line : QString::fromUtf8(data).split(QLatin1Char('\n'))) {
        // Dropping the '\r' lets files with CRLF line ends parse like LF ones; fields are split on
        // tabs and not trimmed.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            out << line.split(QLatin1Char('\t'));
    }
    return out;
}

// 0 stands for failure, so a non-number and an age outside the range are rejected alike.
int parseAge(const QString &field)
{
    bool ok = false;
    const int age = field.trimmed().toInt(&ok);
    return ok && age >= kFirstAnnualAge && age <= kLastAnnualAge ? age : 0;
}

// The point is written even when it lies outside the chart, but then false is returned.
bool parseSpot(const QString &x, const QString &y, QPointF *spot)
{
    bool okX = false, okY = false;
    const double px = x.trimmed().toDouble(&okX);
    const double py = y.trimmed().toDouble(&okY);
    if (!okX || !okY || !std::isfinite(px) || !std::isfinite(py))
        return false;
    *spot = QPointF(px, py);
    return QRectF(QPointF(0, 0), QSizeF(kAnnualChartSize)).contains(*spot);
}

void complain(QStringList *problems, const QString &what)
{
    // A null list drops the problem silently.
    if (problems)
        *problems << what;
}

std::map<int, AgeRow> parseAges(const QByteArray &data, QStringList *problems)
{
    std::map<int, AgeRow> rows;
    // Only non-empty records are counted, so "line N" in a problem counts records, not the file's
    // lines, after any blank line.
    int lineNo = 0;
    for (const QStringList &f : records(data)) {
        ++lineNo;
        const QString where = QStringLiteral("ages line %1").arg(lineNo);
        // A wrong field count yields age 0, so the || short-circuits before f[1] to f[3] are read.
        const int age = f.size() == 4 ? parseAge(f[0]) : 0;
        if (age == 0 || f[1].isEmpty() || f[2].isEmpty() || f[3].isEmpty()) {
            complain(problems, where + QStringLiteral(": not AGE, PLACE, ZONE and TEXT"));
            continue;
        }
        // The first row for an age wins; later ones are reported and skipped.
        if (rows.count(age)) {
            complain(problems, where + QStringLiteral(": age %1 twice").arg(age));
            continue;
        }
        try {
            // A base::Error from converting the text skips the row with its message.
            rows[age] = {f[1], f[2], text::GbText::fromUnicode(f[3])};
        } catch (const base::Error &e) {
            complain(problems, where + QStringLiteral(": ") + e.message());
        }
    }
    return rows;
}

std::map<int, SpotRow> parseSpots(const QByteArray &data, QStringList *problems)
{
    std::map<int, SpotRow> rows;
    int lineNo = 0;
    for (const QStringList &f : records(data)) {
        ++lineNo;
        const QString where = QStringLiteral("spots line %1").arg(lineNo);
        // Six fields are required before any of f[1] to f[5] is touched.
        const int age = f.size() == 6 ? parseAge(f[0]) : 0;
        SpotRow row;
        if (age == 0 || f[1].isEmpty() || !parseSpot(f[2], f[3], &row.man) || !parseSpot(f[4], f[5], &row.woman)) {
            complain(problems, where + QStringLiteral(": not AGE, PLACE and two spots inside the chart"));
            continue;
        }
        if (rows.count(age)) {
            complain(problems, where + QStringLiteral(": age %1 twice").arg(age));
            continue;
        }
        row.place = f[1];
        rows[age] = row;
    }
    return rows;
}

QByteArray builtIn(const QString &name)
{
    QFile file(QStringLiteral(":/forms/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Qovari: the built-in file %s is missing", qUtf8Printable(name));
        // An empty result gives no rows, so the join reports nothing per age and only the count
        // warning in AnnualPositions shows it.
        return {};
    }
    return file.readAll();
}

}  // namespace

QString AnnualPosition::placeFor(Sex sex) const
{
    if (sex == Sex::Man || place.isEmpty())
        return place;
    // For a woman a leading 左 and 右 swap, so "左X" becomes "右X"; any other place stays as it is.
    const QChar first = place.front();
    if (first == QChar(u'左'))
        return QStringLiteral("右") + place.mid(1);
    if (first == QChar(u'右'))
        return QStringLiteral("左") + place.mid(1);
    return place;
}

text::GbText AnnualPosition::reading(Sex sex) const
{
    // For age 25 the heading starts "二十五岁（虚岁）", then the place and, on the next line, the zone,
    // each followed by a line break before the text.
    const QString head = QStringLiteral("%1岁（虚岁） %2\n%3\n").arg(chineseNumber(age), placeFor(sex), zone);
    return text::GbText::fromUnicode(head) + text;
}

std::vector<AnnualPosition> joinAnnualPositions(const QByteArray &ages, const QByteArray &spots, QStringList *problems)
{
    const std::map<int, AgeRow> a = parseAges(ages, problems);
    const std::map<int, SpotRow> s = parseSpots(spots, problems);
    std::vector<AnnualPosition> rows;
    // Ages missing from both files are skipped silently; one missing from only one file, or whose
    // places differ, is reported and left out.
    for (int age = kFirstAnnualAge; age <= kLastAnnualAge; ++age) {
        const auto ai = a.find(age);
        const auto si = s.find(age);
        if (ai == a.end() && si == s.end())
            continue;
        if (ai == a.end() || si == s.end()) {
            complain(problems, QStringLiteral("age %1: only in the %2 file").arg(age).arg(ai == a.end() ? "spots" : "ages"));
            continue;
        }
        if (ai->second.place != si->second.place) {
            complain(problems, QStringLiteral("age %1: the place is %2 in the ages file but %3 on the chart")
                                   .arg(age)
                                   .arg(ai->second.place, si->second.place));
            continue;
        }
        rows.push_back({age, ai->second.place, ai->second.zone, si->second.man, si->second.woman, ai->second.text});
    }
    return rows;
}

const std::vector<AnnualPosition> &AnnualPositions()
{
    // The static initializer runs once, so problems are logged only on the first call.
    static const std::vector<AnnualPosition> table = [] {
        QStringList problems;
        auto rows = joinAnnualPositions(builtIn(QStringLiteral("TFrmLiuNian.ages.txt")),
                                        builtIn(QStringLiteral("TFrmLiuNian.spots.txt")), &problems);
        for (const QString &p : problems)
            qWarning("Qovari: annual positions: %s (row left out)", qUtf8Printable(p));
        const int expected = kLastAnnualAge - kFirstAnnualAge + 1;
        if (int(rows.size()) != expected)
            qWarning("Qovari: annual positions: %d of the %d ages can be found", int(rows.size()), expected);
        return rows;
    }();
    return table;
}

const AnnualPosition *AnnualPositionOf(int age)
{
    for (const AnnualPosition &row : AnnualPositions())
        if (row.age == age)
            return &row;
    return nullptr;
}

// Tens of 1 drop the leading "一": 10 gives "十", 15 "十五", 20 "二十", 35 "三十五", 100 "一百"; numbers
// outside 1–100 come back in Arabic digits.
QString chineseNumber(int n)
{
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    if (n <= 0 || n > 100)
        return QString::number(n);
    if (n == 100)
        return QStringLiteral("一百");
    const int tens = n / 10, ones = n % 10;
    QString out;
    if (tens > 1)
        out += digits[tens];
    if (tens > 0)
        out += QStringLiteral("十");
    if (ones > 0)
        out += digits[ones];
    return out;
}

}  // namespace content
