// Speed of exporting a report with its pictures: a full guided face reading (thirteen
// entries, each with its picture: eleven forms, the mark chart and the facial-line chart)
// composed and written as PDF, against the same text alone as PDF; and the same report as
// ODT and HTML. Medians of several runs after a first one that loads the fonts.
// Run: build/bench/bench_export [runs]
#include "content/ReadingText.h"
#include "dialogs/face/CheekboneDialog.h"
#include "dialogs/face/ChinDialog.h"
#include "dialogs/face/EarDialog.h"
#include "dialogs/face/EyeDialog.h"
#include "dialogs/face/EyebrowDialog.h"
#include "dialogs/face/FaceShapeDialog.h"
#include "dialogs/face/FacialLineDialog.h"
#include "dialogs/face/ForeheadDialog.h"
#include "dialogs/face/MoleDialog.h"
#include "dialogs/face/MouthDialog.h"
#include "dialogs/face/NasolabialDialog.h"
#include "dialogs/face/NoseDialog.h"
#include "dialogs/face/PhiltrumDialog.h"
#include "forms/Application.h"
#include "forms/RichEdit.h"
#include "panes/ReportExport.h"
#include "readings/FeatureTable.h"
#include "readings/GuidedReading.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

// results and chosen run in parallel: entry i of each belongs to the same report entry.
// fullFaceReading fills both in one order, the eleven option dialogs and then the mark and line
// charts, so each ends up with thirteen entries.
struct Reading {
    std::vector<text::GbText> results;
    std::vector<content::ChosenForm> chosen;
};

// Every face entry filled: the first pictured form of each option dialog, two marks, two lines.
Reading fullFaceReading()
{
    using namespace dialogs;
    // The order here must follow the first eleven rows of faceFeatures, because defs[i] is paired
    // with rows[i].heading below.
    const OptionDef *defs[] = {&FaceShapeDialog::Definition(), &ForeheadDialog::Definition(), &EarDialog::Definition(),
                               &EyebrowDialog::Definition(),   &EyeDialog::Definition(),      &NoseDialog::Definition(),
                               &CheekboneDialog::Definition(), &PhiltrumDialog::Definition(), &NasolabialDialog::Definition(),
                               &MouthDialog::Definition(),     &ChinDialog::Definition()};
    const auto &rows = readings::faceFeatures();
    Reading r;
    for (std::size_t i = 0; i < std::size(defs); ++i) {
        const OptionDef &d = *defs[i];
        // k is at least 1, so a definition whose firstPictured is 0 or less still picks its first
        // option, and its reading is text number d.base + k.
        const int k = std::max(1, d.firstPictured);
        r.results.push_back(content::ReadingText(d.base + k));
        content::ChosenForm c;
        c.heading = rows[i].heading;
        // The picture is the prefix plus k's position among the pictured forms, counted from 1, in
        // upper case. For example, firstPictured 3 gives k 3 and the name prefix + "1".
        c.illustration = (d.prefix + QString::number(k - d.firstPictured + 1)).toUpper();
        c.caption = d.options.value(k);
        r.chosen.push_back(c);
    }
    // Follows every ticked line's text, the last one included.
    const text::GbText sep = text::GbText::fromBytes("\n  ");
    // lines are offsets from first, and each becomes one reading text and one ticked box. count
    // sets how many numbered list lines the chart carries, and row picks the heading from
    // faceFeatures.
    auto ticked = [&](int first, std::vector<int> lines, content::ChoiceChart chart, int count, std::size_t row) {
        text::GbText text;
        for (int i : lines)
            text += content::ReadingText(first + i) + sep;
        r.results.push_back(text);
        content::ChosenForm c;
        c.heading = rows[row].heading;
        c.chart = chart;
        c.ticked = lines;
        for (int i = 0; i < count; ++i)
            c.listLines << QStringLiteral("第%1项").arg(i + 1);
        r.chosen.push_back(c);
    };
    // Rows 11 and 12 come right after the eleven option rows. The mark chart lists 24 entries and
    // the line chart 16.
    ticked(dialogs::MoleDialog::kFirstReading, {2, 17}, content::ChoiceChart::Moles, 24, 11);
    ticked(dialogs::FacialLineDialog::kFirstReading, {3, 6}, content::ChoiceChart::Lines, 16, 12);
    return r;
}

// The first call is kept out of the median and gives the output size and its own time. The median
// then covers runs further calls, so runs must be at least 1 or ms is empty.
double medianMs(int runs, const std::function<QByteArray()> &work, qsizetype *size, double *firstMs)
{
    QElapsedTimer first;
    first.start();
    *size = work().size();  // the first run loads fonts and pictures
    *firstMs = first.nsecsElapsed() / 1e6;
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    // With an even count this takes the upper of the two middle values, e.g. index 2 of 4.
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::Application app(argc, argv);
    // A missing or non-numeric argument falls back: atoi gives 0, which max raises to 1.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

    const Reading reading = fullFaceReading();
    forms::RichEdit pane;
    // The composed report goes through a pane so that both sources share its document and differ
    // only in their pictures.
    readings::writeReport(&pane,
                          readings::composeReport(QStringLiteral("面相综合分析："), readings::faceFeatures(), reading.results));

    panes::ReportSource withPictures;
    withPictures.title = QStringLiteral("面相鉴别报告");
    withPictures.date = QDate(2026, 3, 8);
    withPictures.details = {QStringLiteral("张三"), QStringLiteral("男"), QStringLiteral("35"), QString()};
    withPictures.text = pane.document();
    withPictures.chosen = reading.chosen;
    // A copy with chosen cleared gives the same text without pictures, so the ratio printed at the
    // end isolates what the pictures cost.
    panes::ReportSource textAlone = withPictures;
    textAlone.chosen.clear();

    auto run = [&](const char *what, const panes::ReportSource &source, panes::ExportFormat format) {
        qsizetype size = 0;
        double firstMs = 0;
        const double ms = medianMs(
            runs, [&] { return panes::exportReport(source, format); }, &size, &firstMs);
        // The size comes from the first call, which assumes every call writes the same bytes.
        std::printf("%-34s %8.1f ms  (first run %6.1f ms)  %9lld bytes\n", what, ms, firstMs, static_cast<long long>(size));
        return ms;
    };
    std::printf("median of %d runs\n", runs);
    const double pictures = run("PDF, 13 entries with 13 pictures", withPictures, panes::ExportFormat::Pdf);
    const double alone = run("PDF, the same text alone", textAlone, panes::ExportFormat::Pdf);
    run("ODT, 13 entries with 13 pictures", withPictures, panes::ExportFormat::Odt);
    run("HTML, 13 entries with 13 pictures", withPictures, panes::ExportFormat::Html);
    std::printf("pictures / text alone: %.2f\n", pictures / alone);
    return 0;
}
