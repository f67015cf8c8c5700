// Finding words in the program's texts as a reader expects: full-width and half-width forms
// are the same letter, Latin letters match in either case, and a query of several words
// separated by spaces matches a text only when every word occurs in it.
//
// Texts and queries are compared through one fold, foldForSearch. The fold maps every
// UTF-16 unit to exactly one, so a match found in a folded text lies at the same place in
// the text as it is shown, and highlighting needs no map back.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace text {

// A folding of one script into another, unit for unit (e.g. Traditional into Simplified
// Chinese), applied after the width and case fold; a fold that changes a text's length is
// not applied to it.
using ScriptFold = QString (*)(QStringView);

// The script fold that foldForSearch applies, none by default. Whoever shows the texts in
// another script sets one, so that a word typed in either script finds both; an index built
// before must then be built again.
void setScriptFold(ScriptFold fold);
ScriptFold scriptFold();

// The text as searches compare it: full-width ASCII forms (Ａ, １, ：) and the ideographic
// space as their half-width forms, Latin letters in lower case, then the script fold.
// The result has exactly the text's length.
QString foldForSearch(QStringView text);

// The words of a query, folded: split at spaces of either width (and any white space),
// empty pieces and repeated words dropped. No words for a query of spaces only.
QStringList searchWords(QStringView query);

// A stretch of a text: `start` and `length` in UTF-16 units.
struct TextSpan {
    int start = 0;
    int length = 0;
    int end() const { return start + length; }
    friend bool operator==(const TextSpan &, const TextSpan &) = default;
};

// Every occurrence of every word in a folded text, in order of their start, overlapping
// and touching stretches merged into one; empty when any word is missing (or there are no
// words).
QList<TextSpan> findAllWords(QStringView folded, const QStringList &words);

// The words around the first match: up to `before` units ahead of it and as many after it
// as fill `width` units in all, line breaks shown as spaces, with "…" where the text was
// cut. `spans` (as findAllWords gives them) come back moved to the excerpt's positions,
// those outside it dropped and those cut by its ends trimmed.
struct Excerpt {
    QString text;
    QList<TextSpan> spans;
};
Excerpt excerptAround(QStringView text, const QList<TextSpan> &spans, int before, int width);

}  // namespace text
