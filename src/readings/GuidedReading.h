// The guided readings: every dialog of a tab in chooser order, in guided mode, one at a
// time; each dialog's reading under its heading in one report, which then replaces the
// content of the tab's result pane.
#pragma once

#include "FeatureTable.h"
#include "content/ReportPictures.h"
#include "face/FaceReading.h"
#include "text/GbText.h"

#include <vector>

namespace forms {
class RichEdit;
}

namespace readings {

// The report: the title line, then for each row "★" + heading + "：" + its dialog's
// ResultText, every piece ending in a line feed.
text::GbText composeReport(const QString &title, const std::vector<FeatureRow> &rows, const std::vector<text::GbText> &results);

// What the dialogs of one run left, one element per row in order: each dialog's resultText(),
// and its choice under the row's heading (for the pictures of an exported report).
struct GuidedAnswers {
    std::vector<text::GbText> results;
    std::vector<content::ChosenForm> chosen;
};

// Runs the dialogs of `rows` in guided mode and returns what they left. A dialog that
// cannot be constructed ends the run with its error. An option dialog that a photo's
// proposals name opens with them marked and the first selected.
GuidedAnswers runGuidedDialogs(const std::vector<FeatureRow> &rows, const std::vector<face::Suggestion> &proposals = {});

// Replaces the pane's whole content with the report, in black, without style, in the
// pane's own font and size, with the caret at the start. The replacement is one step of the
// pane's undo history: undo brings back the content as it was, edits and formatting included.
void writeReport(forms::RichEdit *pane, const text::GbText &report);

// The whole guided reading of one tab (with a photo's proposals, for the face); returns each
// dialog's choice under its heading.
std::vector<content::ChosenForm> runGuidedReading(const QString &title, const std::vector<FeatureRow> &rows,
                                                  forms::RichEdit *pane, const std::vector<face::Suggestion> &proposals = {});

// The single feature lookup: opens the dialog of row `index` in browse mode; an index
// outside the table does nothing.
void lookUpFeature(const std::vector<FeatureRow> &rows, int index);

}  // namespace readings
