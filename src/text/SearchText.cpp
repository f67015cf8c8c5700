/*
 * Folds texts and queries for searching, splits a query into words, finds and merges the words'
 * matches, and cuts an excerpt around them. foldForSearch maps each UTF-16 unit to one unit:
 * width, then case, then the optional script fold kept in a file-level pointer. Because the length
 * never changes, spans found in a folded text index the shown text directly. setScriptFold must be
 * called before texts and queries are folded, so that both go through the same fold.
 */
#include "SearchText.h"

#include <algorithm>

namespace text {

namespace {

// Null means no script fold is applied.
ScriptFold currentScriptFold = nullptr;

const QChar kEllipsis(0x2026);

}  // namespace

void setScriptFold(ScriptFold fold)
{
    currentScriptFold = fold;
}

ScriptFold scriptFold()
{
    return currentScriptFold;
}

QString foldForSearch(QStringView text)
{
    QString folded(text.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        // Example: Ａ (0xFF21) minus 0xFEE0 gives 0x41 'A', which the ASCII branch below then
        // lowers to 'a'.
        if (c >= 0xFF01 && c <= 0xFF5E)  // full-width ASCII forms
            c = char16_t(c - 0xFEE0);
        else if (c == 0x3000)  // the ideographic space
            c = u' ';
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z')
                c = char16_t(c + (u'a' - u'A'));
        } else if (!QChar::isSurrogate(c)) {
            // Case folds within the BMP that keep one unit for one (Ａ has become A above).
            const char32_t lower = QChar::toCaseFolded(char32_t(c));
            // Case folds that leave the BMP or land on a surrogate are skipped, which keeps one
            // unit for one.
            if (lower < 0x10000 && !QChar::isSurrogate(lower))
                c = char16_t(lower);
        }
        out[i] = QChar(c);
    }
    if (currentScriptFold) {
        QString script = currentScriptFold(folded);
        // A result of another length is dropped, so positions in the folded text still match the
        // shown text.
        if (script.size() == folded.size())
            return script;
    }
    return folded;
}

QStringList searchWords(QStringView query)
{
    QStringList words;
    const QString folded = foldForSearch(query);
    qsizetype i = 0;
    while (i < folded.size()) {
        while (i < folded.size() && folded[i].isSpace())
            ++i;
        const qsizetype start = i;
        while (i < folded.size() && !folded[i].isSpace())
            ++i;
        if (i > start) {
            const QString word = folded.mid(start, i - start);
            if (!words.contains(word))
                words << word;
        }
    }
    return words;
}

QList<TextSpan> findAllWords(QStringView folded, const QStringList &words)
{
    if (words.isEmpty())
        return {};
    // Every word must occur: a cheap first pass ends most texts early.
    for (const QString &word : words)
        if (folded.indexOf(word) < 0)
            return {};
    QList<TextSpan> spans;
    for (const QString &word : words) {
        // Searching again from at + 1 finds overlapping occurrences: "aa" in "aaa" gives spans at
        // 0 and 1.
        for (qsizetype at = folded.indexOf(word); at >= 0; at = folded.indexOf(word, at + 1))
            spans.append({int(at), int(word.size())});
    }
    std::sort(spans.begin(), spans.end(), [](const TextSpan &a, const TextSpan &b) { return a.start < b.start; });
    QList<TextSpan> merged;
    for (const TextSpan &s : spans) {
        // Touching spans merge too: {0,2} then {2,3} becomes {0,5}.
        if (!merged.isEmpty() && s.start <= merged.last().end())
            merged.last().length = std::max(merged.last().end(), s.end()) - merged.last().start;
        else
            merged.append(s);
    }
    return merged;
}

Excerpt excerptAround(QStringView text, const QList<TextSpan> &spans, int before, int width)
{
    const int length = int(text.size());
    const int anchor = spans.isEmpty() ? 0 : spans.first().start;
    int start = std::max(0, anchor - std::max(0, before));
    const int end = std::min(length, start + std::max(1, width));
    // Near the text's end the window moves back to keep its width. With length 100, anchor 95,
    // before 10 and width 20: start 85, end 100, then start becomes 80.
    start = std::max(0, std::min(start, end - width));

    Excerpt excerpt;
    // A leading "…" takes one unit, so every span moves right by one.
    const int shift = start > 0 ? 1 : 0;
    if (shift)
        excerpt.text += kEllipsis;
    QString middle = text.mid(start, end - start).toString();
    for (QChar &c : middle)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    excerpt.text += middle;
    if (end < length)
        excerpt.text += kEllipsis;
    for (const TextSpan &s : spans) {
        // Spans are clamped to the window; any that lie wholly outside it give from >= to and are
        // dropped.
        const int from = std::max(s.start, start), to = std::min(s.end(), end);
        if (from < to)
            excerpt.spans.append({from - start + shift, to - from});
    }
    return excerpt;
}

}  // namespace text
