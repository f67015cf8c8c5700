// The guided readings: every dialog of a tab in chooser order, in guided mode, one at a
// time; each dialog's reading under its heading in one report, which then replaces the
// content of the tab's result pane.
#pragma once

#include "FeatureTable.h"
#include "text/GbText.h"

#include <vector>

namespace forms {
class RichEdit;
}

namespace readings {

// The report: the title line, then for each row "★" + heading + "：" + its dialog's
// ResultText, every piece ending in a line feed.
GbText composeReport(const QString &title, const std::vector<FeatureRow> &rows,
                     const std::vector<GbText> &results);

// Runs the dialogs of `rows` in guided mode and returns their ResultTexts in order. A
// dialog that cannot be constructed ends the run with its error.
std::vector<GbText> runGuidedDialogs(const std::vector<FeatureRow> &rows);

// Replaces the pane's whole content with the report, in black, without style, in the
// pane's own font and size, with the caret at the start.
void writeReport(forms::RichEdit *pane, const GbText &report);

// The whole guided reading of one tab.
void runGuidedReading(const QString &title, const std::vector<FeatureRow> &rows, forms::RichEdit *pane);

// The single feature lookup: opens the dialog of row `index` in browse mode; an index
// outside the table does nothing.
void lookUpFeature(const std::vector<FeatureRow> &rows, int index);

}  // namespace readings
