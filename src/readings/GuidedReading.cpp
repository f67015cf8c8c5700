#include "GuidedReading.h"

#include "dialogs/FeatureDialog.h"
#include "forms/RichEdit.h"

namespace readings {

using dialogs::FeatureDialog;

GbText composeReport(const QString &title, const std::vector<FeatureRow> &rows,
                     const std::vector<GbText> &results)
{
    const GbText lineFeed = GbText::fromBytes("\n");
    GbText report = GbText::fromUnicode(title) + lineFeed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        report += GbText::fromUnicode(QStringLiteral("★") + rows[i].heading + QStringLiteral("："));
        if (i < results.size())
            report += results[i];
        report += lineFeed;
    }
    return report;
}

std::vector<GbText> runGuidedDialogs(const std::vector<FeatureRow> &rows)
{
    std::vector<GbText> results;
    results.reserve(rows.size());
    for (const FeatureRow &row : rows) {
        if (!row.open) {
            results.emplace_back();
            continue;
        }
        const auto dialog = row.open();
        dialog->setGuidedMode(true);
        dialog.exec();
        results.push_back(dialog->resultText());
    }
    return results;
}

void writeReport(forms::RichEdit *pane, const GbText &report)
{
    const QFont own = pane->font();
    pane->clear();
    // The pane's own colour: the palette's text on screen, black on paper and in files.
    pane->setDefaultAttributes(own.family(), own.pointSizeF(), QColor(), false, false, false, false);
    QString text = report.toUnicode();
    // Each line becomes one paragraph; the final line feed ends the last line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    pane->setReport(text);
    pane->setSelStart(0);
    pane->setSelLength(0);
}

void runGuidedReading(const QString &title, const std::vector<FeatureRow> &rows, forms::RichEdit *pane)
{
    const std::vector<GbText> results = runGuidedDialogs(rows);
    writeReport(pane, composeReport(title, rows, results));
}

void lookUpFeature(const std::vector<FeatureRow> &rows, int index)
{
    if (index < 0 || index >= int(rows.size()) || !rows[size_t(index)].open)
        return;
    const auto dialog = rows[size_t(index)].open();
    dialog->setGuidedMode(false);
    dialog.exec();
}

}  // namespace readings
