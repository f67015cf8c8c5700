#include "GuidedReading.h"

#include "dialogs/FeatureDialog.h"
#include "dialogs/OptionDialog.h"
#include "forms/RichEdit.h"

namespace readings {

using dialogs::FeatureDialog;

text::GbText composeReport(const QString &title, const std::vector<FeatureRow> &rows, const std::vector<text::GbText> &results)
{
    const text::GbText lineFeed = text::GbText::fromBytes("\n");
    text::GbText report = text::GbText::fromUnicode(title) + lineFeed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        report += text::GbText::fromUnicode(QStringLiteral("★") + rows[i].heading + QStringLiteral("："));
        if (i < results.size())
            report += results[i];
        report += lineFeed;
    }
    return report;
}

GuidedAnswers runGuidedDialogs(const std::vector<FeatureRow> &rows, const std::vector<face::Suggestion> &proposals)
{
    GuidedAnswers answers;
    answers.results.reserve(rows.size());
    answers.chosen.reserve(rows.size());
    for (const FeatureRow &row : rows) {
        content::ChosenForm chosen;
        if (row.open) {
            const auto dialog = row.open();
            dialog->setGuidedMode(true);
            if (auto *options = qobject_cast<dialogs::OptionDialog *>(dialog.get())) {
                std::vector<int> proposed;
                for (const face::Suggestion &s : proposals)
                    if (s.window == options->objectName())
                        proposed.push_back(s.option);
                options->proposeOptions(proposed);
            }
            dialog.exec();
            answers.results.push_back(dialog->resultText());
            // The choice counts only with its reading: Cancel after an earlier OK in the
            // same dialog cannot happen in guided mode, but an empty reading has no picture.
            if (!dialog->resultText().empty())
                chosen = dialog->chosenForm();
        } else {
            answers.results.emplace_back();
        }
        chosen.heading = row.heading;
        answers.chosen.push_back(std::move(chosen));
    }
    return answers;
}

void writeReport(forms::RichEdit *pane, const text::GbText &report)
{
    const QFont own = pane->font();
    // setReport() clears the pane itself, in the same undo step as the new text. The pane's
    // own colour: the palette's text on screen, black on paper and in files.
    pane->setDefaultAttributes(own.family(), own.pointSizeF(), QColor(), false, false, false, false);
    QString text = report.toUnicode();
    // Each line becomes one paragraph; the final line feed ends the last line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    pane->setReport(text);
    pane->setSelStart(0);
    pane->setSelLength(0);
}

std::vector<content::ChosenForm> runGuidedReading(const QString &title, const std::vector<FeatureRow> &rows,
                                                  forms::RichEdit *pane, const std::vector<face::Suggestion> &proposals)
{
    GuidedAnswers answers = runGuidedDialogs(rows, proposals);
    writeReport(pane, composeReport(title, rows, answers.results));
    return std::move(answers.chosen);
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
