// The report exported with its pictures: a title and the date, the details the user filled
// in, the pane's text as it stands, and under each heading of the last guided reading that
// is still in the text the picture of the form chosen there, with its caption. Written as
// PDF (laid out for A4 with page numbers), ODT or a stand-alone HTML file.
#pragma once

#include "content/ReportPictures.h"

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QSizeF;
class QTextDocument;

namespace panes {

// Every fixed text of an export (title, labels, captions, page numbers) passes through here
// before it is shown or written, so that a conversion of the shown texts hooks in at one place.
QString exportText(const QString &text);

// The optional lines of the report's head; an empty field gives no line.
struct ReportDetails {
    QString name;
    QString sex;
    QString age;  // 虚岁
    QString note;
};

// A reading started from a photo: the photo with the 三停 lines and the 流年 positions, and
// the measured proposals, shown on the report's first page. Points and lines are in the
// photo's own pixels. Whoever starts a reading from a photo sets it on the pane after the
// reading (ResultPane::setPhotoSheet).
struct PhotoSheet {
    struct Spot {
        QPointF at;
        QString label;  // e.g. the age, "28"
    };
    QImage photo;
    QList<QLineF> thirdsLines;
    QList<Spot> annualSpots;
    QStringList proposals;  // one proposal a line, e.g. "面型：国字面"
};

enum class ExportFormat { Pdf, Odt, Html };

struct ReportSource {
    QString title;  // "面相鉴别报告" or "手相鉴别报告"
    QDate date;
    ReportDetails details;
    const QTextDocument *text = nullptr;      // the pane's content as it stands
    std::vector<content::ChosenForm> chosen;  // the last guided reading's choices, by heading
    std::optional<PhotoSheet> photo;
};

// The layout of a printed report.
inline constexpr qreal kPageMarginMm = 20;   // on every side of an A4 page
inline constexpr qreal kBodyPointSize = 12;  // the pane's 9-point text comes out at this size

// The report as a document, laid out in pixels at 96 per inch (a millimetre is 96 / 25.4 of
// them). Pictures are resources of the document named "qovari-picture-N" (N from 1, in
// order), each with its caption as alt text.
std::unique_ptr<QTextDocument> composeReport(const ReportSource &source);

// Lays the composed document out on pages of `body` (document units) for print: every
// picture with its caption on one page where a page break can do it. A picture's own line
// is never split; a line that does not fit moves to the next page.
void paginateReport(QTextDocument &doc, const QSizeF &body);

// The whole file in that format. A PDF picture is never split across pages, nor parted from
// its caption where a page break can prevent it. Throws base::Error when it cannot be made.
QByteArray exportReport(const ReportSource &source, ExportFormat format);

}  // namespace panes
