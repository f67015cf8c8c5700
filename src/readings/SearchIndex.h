// Everything the program says, as one list of entries that a search walks: every reading,
// the windows' descriptions and verses, the people-judging guide, the annual table and the
// help page's sections. Each entry knows where it leads: the dialog and form of a reading,
// the window of a description, the age of an annual entry, the heading of a help section.
#pragma once

#include "FeatureTable.h"
#include "text/SearchText.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace readings {

// The kinds of entries, in the order in which the results show them.
enum class SearchKind { Reading, Description, Guide, Annual, Help };

// The heading of a kind's group of results: "解释", "说明与歌诀", "知人善用", "流年", "帮助".
QString searchKindTitle(SearchKind kind);

struct SearchEntry {
    SearchKind kind = SearchKind::Reading;
    QString where;  // the dialog or window it belongs to, e.g. "上停-额", "面相流年图"
    QString label;  // the form's label, the memo's title, "二十八岁（28岁） 印堂", a heading
    QString text;   // the text itself, wrapped lines joined into their paragraphs

    // Where it leads.
    int readingId = 0;                    // a reading: its ID
    const FeatureRow *feature = nullptr;  // a reading or description of a feature dialog
    QString window;                       // a description: the object name of its window
    int age = 0;                          // an annual entry: the age

    // where + "\n" + label + "\n" + text, folded for searching (text::foldForSearch).
    QString folded;
};

// One entry that holds every word of a query, with the stretches to highlight.
struct SearchHit {
    const SearchEntry *entry = nullptr;
    QList<text::TextSpan> whereSpans;  // in entry->where
    QList<text::TextSpan> labelSpans;  // in entry->label
    text::Excerpt excerpt;             // the words around the first match in entry->text
};

class SearchIndex {
public:
    // Takes the entries and folds them; they are kept grouped by kind, each kind in the
    // order given.
    explicit SearchIndex(std::vector<SearchEntry> entries);

    // The entries of every query of `query`'s words, in the index's order; none for a query
    // without words.
    std::vector<SearchHit> search(QStringView query) const;

    const std::vector<SearchEntry> &entries() const { return entries_; }

private:
    std::vector<SearchEntry> entries_;
};

// The program's own texts, in the chooser's order of the features: the readings of the face
// dialogs, of the twelve palaces, of the palm dialogs and of the six palm lines that no
// dialog offers; the descriptions of those dialogs and of the annual chart; the guide's
// sections; the annual table.
std::vector<SearchEntry> programSearchEntries();

// The sections of a help page (HTML): one entry per heading, holding the text up to the
// next heading.
std::vector<SearchEntry> helpSearchEntries(const QString &html);

// The lines of a memo text as paragraphs: a line that does not end a sentence runs on into
// the next (the texts are broken at a fixed width, mid-word); a line that does, an empty
// line, or a line that opens a new paragraph with a full-width indent starts a new one.
QString joinWrappedLines(const QStringList &lines);

}  // namespace readings
