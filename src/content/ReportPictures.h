// What a guided reading chose in each of its dialogs, and the picture that stands for that
// choice in an exported report: the illustration of the chosen form, or for the two check
// lists the chart of mark places or of facial lines with the ticked ones marked.
#pragma once

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <vector>

namespace content {

// The charts that a check-list dialog's choice is shown on.
enum class ChoiceChart {
    None,   // an option dialog: the illustration of the chosen form, if it has one
    Moles,  // the picture of the 24 mark places, the ticked ones ringed
    Lines,  // the 16 facial lines side by side, the ticked ones framed
};

// One dialog's choice. Empty (nothing to show) after Cancel or "没有符合的", and for a check
// list with nothing ticked.
struct ChosenForm {
    QString heading;       // the report heading's feature name, e.g. "眉毛"; set by the reading
    QString illustration;  // option dialogs: the chosen form's illustration, e.g. "F_2_MEI5"
    QString caption;       // option dialogs: the chosen form, e.g. "柳叶眉"
    ChoiceChart chart = ChoiceChart::None;
    std::vector<int> ticked;  // check lists: the ticked lines, from 0, in list order
    QStringList listLines;    // check lists: all the list's lines, as it shows them

    bool empty() const { return illustration.isEmpty() && ticked.empty(); }
};

// The picture of a choice and what it shows, for print: the 2x drawing where the program has
// one. A null image when the choice has no picture.
struct ReportPicture {
    QImage image;
    QString caption;         // under the picture, e.g. "示意图：柳叶眉"
    qreal naturalWidth = 0;  // the picture's width at its natural (1x) size, in pixels
};
ReportPicture reportPicture(const ChosenForm &choice);

// The spot of each of the 24 mark places on the picture "TFrmo_zhi.Image1" (200 x 259
// pixels), in the check list's order; written by the artwork program beside the picture.
const std::vector<QPointF> &moleSpots();

}  // namespace content
