/*
 * Turns the program's texts and a help page into search entries and matches queries against them.
 * programSearchEntries collects readings, window memos, guide sections and the annual table in a
 * fixed order, and helpSearchEntries splits the help HTML at its headings. SearchIndex then sets
 * the script fold if none is set, groups the entries by kind and stores each one's folded where,
 * label and text. search matches the query's words in that folded string and maps each match back
 * onto the three parts by offset.
 */
#include "SearchIndex.h"

#include "content/AnnualPositions.h"
#include "content/FormText.h"
#include "content/ReadingText.h"
#include "text/Script.h"
#include "text/SearchText.h"

#include <QDir>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace readings {

namespace {

// How much of a text a result shows around its first match.
constexpr int kExcerptBefore = 14;
// Passed to text::excerptAround with the text's own match spans: the characters kept before the
// first match, and the excerpt's width.
constexpr int kExcerptWidth = 46;

// The readings that belong to no feature dialog: the twelve palaces, and six palm lines.
constexpr int kFirstPalaceReading = 121, kLastPalaceReading = 132;
constexpr int kFirstExtraPalmReading = 381, kLastExtraPalmReading = 386;

const QString kAnnualWindow = QStringLiteral("TFrmLiuNian");
const QString kGuideWindow = QStringLiteral("TFrmo_yong");

// Only the last character counts. An empty line never ends a sentence, but joinWrappedLines checks
// for empty lines on its own.
bool endsSentence(const QString &line)
{
    static const QString enders = QStringLiteral("。！？；：”」』…!?;:");
    return !line.isEmpty() && enders.contains(line.back());
}

// A reading's own label: the words before its first colon (full or half width) or comma.
QString readingLabel(const QString &reading)
{
    // Only the first 16 characters are scanned, and a space also ends the label. A reading with no
    // stop among them is labelled by its first 8 characters.
    for (qsizetype i = 0; i < reading.size() && i < 16; ++i) {
        const QChar c = reading[i];
        if (c == QChar(0xFF1A) || c == QLatin1Char(':') || c == QChar(0xFF0C) || c == QLatin1Char(' '))
            return reading.left(i);
    }
    return reading.left(8);
}

// The text is decoded from GB2312, so undecodable bytes show as U+FFFD rather than failing. An
// empty label falls back to the reading's own, as for the palaces and extra palm lines.
SearchEntry reading(const QString &where, const QString &label, int id, const FeatureRow *feature)
{
    SearchEntry e;
    e.kind = SearchKind::Reading;
    e.where = where;
    e.text = content::ReadingText(id).toUnicode().trimmed();
    e.label = label.isEmpty() ? readingLabel(e.text) : label;
    e.readingId = id;
    e.feature = feature;
    return e;
}

// The memo texts of a window, from its built-in files (Memo1, Memo2, ...), one entry each:
// Memo1 is its description, a further memo goes by its first line, its title.
void addDescriptions(std::vector<SearchEntry> &out, const QString &window, const QString &where, const FeatureRow *feature)
{
    // The files come sorted by name, lexically, so a Memo10 would come before Memo2.
    const QStringList files =
        QDir(QStringLiteral(":/forms")).entryList({window + QStringLiteral(".Memo*.txt")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // For "Window.Memo2.txt" the second dot-section gives "Memo2".
        const QString member = file.section(QLatin1Char('.'), 1, 1);
        const QStringList lines = content::FormText(window, member);
        if (lines.isEmpty())
            continue;
        SearchEntry e;
        e.kind = SearchKind::Description;
        e.where = where;
        // Memo1 keeps all of its lines as text. Any other memo gives its first line to the label
        // and the rest to the text.
        e.label = member == QLatin1String("Memo1") ? QStringLiteral("说明") : lines.first().trimmed();
        e.text = joinWrappedLines(member == QLatin1String("Memo1") ? lines : lines.mid(1));
        e.feature = feature;
        e.window = window;
        out.push_back(std::move(e));
    }
}

// The guide's sections: its title with the introduction, then each kind of staff under its
// heading (a line after an empty one that does not open with an indent).
void addGuide(std::vector<SearchEntry> &out)
{
    const QStringList lines = content::FormText(kGuideWindow, QStringLiteral("Memo1"));
    QString heading;
    QStringList body;
    // Skips only when both are empty. It clears the body but not the heading, which the next
    // heading overwrites.
    auto flush = [&] {
        if (heading.isEmpty() && body.isEmpty())
            return;
        SearchEntry e;
        e.kind = SearchKind::Guide;
        e.where = QStringLiteral("知人善用");
        e.label = heading;
        e.text = joinWrappedLines(body);
        e.window = kGuideWindow;
        out.push_back(std::move(e));
        body.clear();
    };
    // Starts true, but the first non-empty line always becomes the title whatever precedes it.
    bool afterEmpty = true;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            afterEmpty = true;
            // Empty lines stay in the body as empty entries, so joinWrappedLines breaks the
            // paragraph there.
            body << QString();
            continue;
        }
        const bool indented = line.startsWith(QChar(0x3000)) || line.startsWith(QLatin1Char(' '));
        if (heading.isEmpty()) {
            heading = trimmed;  // the title line
        } else if (afterEmpty && !indented && trimmed.contains(QChar(0xFF1A))) {
            flush();
            heading = trimmed.section(QChar(0xFF1A), 0, 0);
            body << trimmed.section(QChar(0xFF1A), 1);
        } else {
            body << line;
        }
        afterEmpty = false;
    }
    flush();
}

void addAnnual(std::vector<SearchEntry> &out)
{
    for (const content::AnnualPosition &row : content::AnnualPositions()) {
        SearchEntry e;
        e.kind = SearchKind::Annual;
        e.where = QStringLiteral("面相流年图");
        e.label =
            QStringLiteral("%1岁（%2岁） %3 · %4").arg(content::chineseNumber(row.age)).arg(row.age).arg(row.place, row.zone);
        e.text = row.text.toUnicode().trimmed();
        e.age = row.age;
        e.window = kAnnualWindow;
        out.push_back(std::move(e));
    }
}

// Shifts the spans that lie in [from, from + length) to that stretch's own positions.
QList<text::TextSpan> spansIn(const QList<text::TextSpan> &spans, int from, int length)
{
    // Each span is clipped to the stretch. For example, a span at 3 of length 5 in a stretch from
    // 5 of length 10 gives a=5, b=8, hence {0, 3}. A span that crosses a separator is cut into its
    // parts.
    QList<text::TextSpan> in;
    for (const text::TextSpan &s : spans) {
        const int a = std::max(s.start, from), b = std::min(s.end(), from + length);
        if (a < b)
            in.append({a - from, b - a});
    }
    return in;
}

}  // namespace

QString searchKindTitle(SearchKind kind)
{
    switch (kind) {
    case SearchKind::Reading:
        return QStringLiteral("解释");
    case SearchKind::Description:
        return QStringLiteral("说明与歌诀");
    case SearchKind::Guide:
        return QStringLiteral("知人善用");
    case SearchKind::Annual:
        return QStringLiteral("流年");
    case SearchKind::Help:
        return QStringLiteral("帮助");
    }
    return {};
}

// A line runs straight on, with no break, when it and the previous line are non-empty, the
// previous one does not end a sentence and the raw line has no U+3000 indent. So ["ab", "cd。",
// "ef"] gives "abcd。\nef".
QString joinWrappedLines(const QStringList &lines)
{
    QString joined;
    QString previous;
    bool first = true;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (!first) {
            const bool runsOn =
                !previous.isEmpty() && !line.isEmpty() && !endsSentence(previous) && !raw.startsWith(QChar(0x3000));
            if (!runsOn)
                joined += QLatin1Char('\n');
        }
        joined += line;
        previous = line;
        first = false;
    }
    // Runs of empty lines say no more than one line break.
    while (joined.contains(QLatin1String("\n\n")))
        joined.replace(QLatin1String("\n\n"), QLatin1String("\n"));
    return joined.trimmed();
}

SearchIndex::SearchIndex(std::vector<SearchEntry> entries) : entries_(std::move(entries))
{
    // Either script finds both: Traditional characters fold to Simplified ones, in the texts
    // and in what the user types, unless a fold of its own is set.
    if (!text::scriptFold())
        text::setScriptFold(&text::foldTraditional);
    // Stable, so entries keep their given order within each kind, and the enum's order decides the
    // order of the groups.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const SearchEntry &a, const SearchEntry &b) { return a.kind < b.kind; });
    for (SearchEntry &e : entries_)
        e.folded = text::foldForSearch(e.where + QLatin1Char('\n') + e.label + QLatin1Char('\n') + e.text);
}

std::vector<SearchHit> SearchIndex::search(QStringView query) const
{
    std::vector<SearchHit> hits;
    const QStringList words = text::searchWords(query);
    if (words.isEmpty())
        return hits;
    for (const SearchEntry &e : entries_) {
        const QList<text::TextSpan> spans = text::findAllWords(e.folded, words);
        if (spans.isEmpty())
            continue;
        // For a where of 4 characters and a label of 2, the label starts at 5 and the text at 8.
        const int whereLength = int(e.where.size()), labelAt = whereLength + 1;
        const int textAt = labelAt + int(e.label.size()) + 1;
        SearchHit hit;
        // Points into entries_, so a hit stays valid only while the index lives.
        hit.entry = &e;
        hit.whereSpans = spansIn(spans, 0, whereLength);
        hit.labelSpans = spansIn(spans, labelAt, int(e.label.size()));
        hit.excerpt = text::excerptAround(e.text, spansIn(spans, textAt, int(e.text.size())), kExcerptBefore, kExcerptWidth);
        hits.push_back(std::move(hit));
    }
    return hits;
}

std::vector<SearchEntry> programSearchEntries()
{
    std::vector<SearchEntry> out;
    // Gives one reading per choice of each row, under the row's chooser item, with a pointer to
    // the row in the table that the feature function returns.
    auto addFeatureReadings = [&out](const std::vector<FeatureRow> &rows) {
        for (const FeatureRow &row : rows)
            for (const FeatureChoice &choice : row.choices())
                out.push_back(reading(row.chooserItem, choice.label, choice.readingId, &row));
    };
    addFeatureReadings(faceFeatures());
    // Twelve palace readings, 121 to 132, tied to no dialog and labelled from their own text.
    for (int id = kFirstPalaceReading; id <= kLastPalaceReading; ++id)
        out.push_back(reading(QStringLiteral("十二命宫"), QString(), id, nullptr));
    addFeatureReadings(palmFeatures());
    for (int id = kFirstExtraPalmReading; id <= kLastExtraPalmReading; ++id)
        out.push_back(reading(QStringLiteral("其他掌纹"), QString(), id, nullptr));

    // Descriptions follow all the readings, face dialogs first, then palm dialogs.
    for (const auto *rows : {&faceFeatures(), &palmFeatures()})
        for (const FeatureRow &row : *rows)
            addDescriptions(out, row.windowName, row.chooserItem, &row);
    addDescriptions(out, kAnnualWindow, QStringLiteral("面相流年图"), nullptr);
    addGuide(out);
    addAnnual(out);
    return out;
}

std::vector<SearchEntry> helpSearchEntries(const QString &html)
{
    std::vector<SearchEntry> out;
    QTextDocument page;
    page.setHtml(html);
    SearchEntry *section = nullptr;
    // A heading block opens a section. Text lines join it with line feeds, and lines before the
    // first heading are dropped because section is still null.
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        const QString line = block.text().trimmed();
        if (block.blockFormat().headingLevel() > 0) {
            SearchEntry e;
            e.kind = SearchKind::Help;
            e.where = QStringLiteral("帮助");
            e.label = line;
            out.push_back(std::move(e));
            // Taken right after each push_back, so growing the vector never leaves it pointing at
            // a moved element.
            section = &out.back();
        } else if (section && !line.isEmpty()) {
            if (!section->text.isEmpty())
                section->text += QLatin1Char('\n');
            section->text += line;
        }
    }
    // The contents list repeats every heading; the page's title holds no text of its own.
    std::erase_if(out, [](const SearchEntry &e) { return e.label == QStringLiteral("目录") || e.text.isEmpty(); });
    return out;
}

}  // namespace readings
