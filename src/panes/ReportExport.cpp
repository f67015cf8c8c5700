#include "ReportExport.h"

#include "base/Constants.h"
#include "base/Error.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace panes {

QString exportText(const QString &text)
{
    return text;
}

namespace {

constexpr qreal kPaneDefaultPointSize = 9;  // the pane's own text size
constexpr qreal kTitlePointSize = 18;
constexpr qreal kCaptionPointSize = 11;
constexpr qreal kFooterPointSize = 9;
constexpr int kPdfDpi = 300;
// The document is laid out in pixels at 96 per inch (CSS pixels, as HTML and ODT read them);
// a PDF page is drawn scaled from them to the writer's resolution.
constexpr qreal kLayoutDpi = 96;
constexpr qreal kDotsPerMm = kLayoutDpi / 25.4;
// A picture is drawn this many millimetres wide per pixel of its natural size, within the
// text's width and at most this high.
constexpr qreal kMmPerPixel = 0.36;
constexpr qreal kMaxPictureHeightMm = 95;
constexpr qreal kPhotoWidthMm = 85;
// Lines of text stand this far apart, in per cent of the font's height: Chinese text set
// solid is hard to read on paper.
constexpr qreal kLineHeightPercent = 130;
// Marks a paragraph that holds a picture (its caption is the next paragraph).
constexpr int kPictureBlock = QTextFormat::UserProperty + 23;

const QString kPictureName = QStringLiteral("qovari-picture-%1");

QString fromUtf8(const char *text)
{
    return exportText(QString::fromUtf8(text));
}

QTextCharFormat bodyFormat(qreal pointSize = kBodyPointSize)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{base::defaultFontFamily()});
    f.setFontPointSize(pointSize);
    f.setForeground(Qt::black);
    return f;
}

QTextBlockFormat centred()
{
    QTextBlockFormat f;
    f.setAlignment(Qt::AlignHCenter);
    return f;
}

// The pane's text with its sizes scaled from the pane's 9 points to the report's 12: text of
// another size (pasted, say) keeps its proportion to the rest.
std::unique_ptr<QTextDocument> scaledCopy(const QTextDocument &pane)
{
    std::unique_ptr<QTextDocument> copy(pane.clone());
    const qreal factor = kBodyPointSize / kPaneDefaultPointSize;
    auto scaled = [factor](const QTextCharFormat &f) {
        QTextCharFormat m;
        m.setFontPointSize(f.fontPointSize() > 0 ? f.fontPointSize() * factor : kBodyPointSize);
        return m;
    };
    struct Range {
        int from, to;
        QTextCharFormat format;
    };
    std::vector<Range> ranges;
    std::vector<std::pair<int, QTextCharFormat>> blocks;
    for (QTextBlock b = copy->begin(); b.isValid(); b = b.next()) {
        blocks.emplace_back(b.position(), scaled(b.charFormat()));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            ranges.push_back({f.position(), f.position() + f.length(), scaled(f.charFormat())});
        }
    }
    QTextCursor c(copy.get());
    for (const Range &r : ranges) {
        c.setPosition(r.from);
        c.setPosition(r.to, QTextCursor::KeepAnchor);
        c.mergeCharFormat(r.format);
    }
    for (const auto &[position, format] : blocks) {
        c.setPosition(position);
        c.mergeBlockCharFormat(format);
    }
    return copy;
}

struct PlacedPicture {
    QImage image;
    QString caption;
    qreal widthMm = 0, heightMm = 0;
};

PlacedPicture place(const QImage &image, const QString &caption, qreal wantedWidthMm, qreal bodyWidthMm)
{
    PlacedPicture p{image, exportText(caption)};
    p.widthMm = std::min(wantedWidthMm, bodyWidthMm);
    p.heightMm = p.widthMm * image.height() / std::max(1, image.width());
    if (p.heightMm > kMaxPictureHeightMm) {
        p.widthMm *= kMaxPictureHeightMm / p.heightMm;
        p.heightMm = kMaxPictureHeightMm;
    }
    return p;
}

// Inserts a picture as a resource of the document, in a paragraph of its own.
void insertPicture(QTextCursor &c, const PlacedPicture &p, int number)
{
    const QString name = kPictureName.arg(number);
    c.document()->addResource(QTextDocument::ImageResource, QUrl(name), p.image);
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(p.widthMm * kDotsPerMm);
    f.setHeight(p.heightMm * kDotsPerMm);
    f.setProperty(QTextFormat::ImageAltText, p.caption);
    f.setQuality(90);
    c.insertImage(f);
}

// The paragraph of a picture, then its caption's.
void insertPictureWithCaption(QTextCursor &c, const PlacedPicture &p, int number)
{
    QTextBlockFormat pictureBlock = centred();
    pictureBlock.setTopMargin(2 * kDotsPerMm);
    pictureBlock.setProperty(kPictureBlock, true);
    c.insertBlock(pictureBlock, bodyFormat());
    insertPicture(c, p, number);
    QTextBlockFormat captionBlock = centred();
    captionBlock.setBottomMargin(3 * kDotsPerMm);
    c.insertBlock(captionBlock, bodyFormat(kCaptionPointSize));
    c.insertText(p.caption, bodyFormat(kCaptionPointSize));
}

// The photo with its 三停 lines and 流年 positions drawn over it.
QImage markedPhoto(const PhotoSheet &sheet)
{
    QImage photo = sheet.photo.convertToFormat(QImage::Format_RGB32);
    photo.setDevicePixelRatio(1);
    QPainter p(&photo);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal unit = std::max(1.0, std::max(photo.width(), photo.height()) / 400.0);
    p.setPen(QPen(QColor(220, 40, 40), 1.5 * unit, Qt::DashLine));
    for (const QLineF &l : sheet.thirdsLines)
        p.drawLine(l);
    QFont f(base::defaultFontFamily());
    f.setPixelSize(qRound(9 * unit));
    p.setFont(f);
    for (const PhotoSheet::Spot &s : sheet.annualSpots) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 200));
        p.drawEllipse(s.at, 2.5 * unit, 2.5 * unit);
        p.setPen(QColor(30, 90, 200));
        p.drawText(s.at + QPointF(4 * unit, 3 * unit), s.label);
    }
    return photo;
}

void insertPhotoSheet(QTextCursor &c, const PhotoSheet &sheet, int number)
{
    QTextTableFormat table;
    table.setBorder(0);
    table.setCellPadding(2 * kDotsPerMm);
    table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    table.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, (kPhotoWidthMm + 4) * kDotsPerMm), QTextLength(QTextLength::VariableLength, 0)});
    QTextTable *t = c.insertTable(1, 2, table);

    QTextCursor left = t->cellAt(0, 0).firstCursorPosition();
    const PlacedPicture photo = place(markedPhoto(sheet), fromUtf8("照片：三停线与流年部位"), kPhotoWidthMm, kPhotoWidthMm);
    // At the top of the first page the sheet always fits: it is left out of the pagination.
    left.setBlockFormat(centred());
    insertPicture(left, photo, number);
    left.insertBlock(centred(), bodyFormat(kCaptionPointSize));
    left.insertText(photo.caption, bodyFormat(kCaptionPointSize));

    QTextCursor right = t->cellAt(0, 1).firstCursorPosition();
    QTextCharFormat bold = bodyFormat();
    bold.setFontWeight(QFont::Bold);
    right.setBlockCharFormat(bold);
    right.insertText(fromUtf8("测量建议："), bold);
    for (const QString &line : sheet.proposals) {
        right.insertBlock(QTextBlockFormat(), bodyFormat());
        right.insertText(line, bodyFormat());
    }
    c.movePosition(QTextCursor::End);
}

// Where the picture of a heading goes: after the last non-blank paragraph of its entry (the
// heading's paragraph and those after it up to the next "★"). -1 when the heading is gone.
int pictureSpot(const QTextDocument &doc, int from, const QString &heading)
{
    QTextBlock b = doc.findBlock(from);
    for (; b.isValid(); b = b.next())
        if (b.text().contains(heading))
            break;
    if (!b.isValid())
        return -1;
    QTextBlock last = b;
    for (QTextBlock n = b.next(); n.isValid(); n = n.next()) {
        const QString text = n.text().trimmed();
        if (text.startsWith(QStringLiteral("★")))
            break;
        if (!text.isEmpty())
            last = n;
    }
    return last.position() + last.length() - 1;
}

QString dateLine(const QDate &date)
{
    return fromUtf8("日期：") + QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

// The first and last line of a block, in document coordinates.
std::pair<qreal, qreal> lineSpan(const QTextBlock &b)
{
    const QTextLayout *l = b.layout();
    if (!l || l->lineCount() == 0)
        return {0, 0};
    const qreal y = l->position().y();
    return {y + l->lineAt(0).rect().top(), y + l->lineAt(l->lineCount() - 1).rect().bottom()};
}

// Every picture with its caption on one page, as pages of `body` lay them out: a picture
// whose caption would fall on the next page starts that page. (A picture's own line is
// never split: the layout moves a line that does not fit to the next page.)
}  // namespace

void paginateReport(QTextDocument &doc, const QSizeF &body)
{
    doc.setPageSize(body);
    const qreal pageH = body.height();
    auto page = [pageH](qreal y) { return int(std::floor(y / pageH)); };
    for (bool changed = true; changed;) {
        changed = false;
        doc.pageCount();  // lays the whole document out anew: the lines' places are read below
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            if (!b.blockFormat().hasProperty(kPictureBlock) || !b.next().isValid())
                continue;
            const auto [top, bottom] = lineSpan(b);
            const auto captionBottom = lineSpan(b.next()).second;
            if (page(top + 0.5) == page(captionBottom - 0.5) ||
                b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            QTextBlockFormat f;
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(b).mergeBlockFormat(f);
            changed = true;
            break;
        }
    }
}

namespace {

QByteArray pdf(const ReportSource &source)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfDpi);
    // The margins are the report's own, so that the page numbers can stand in the lower one.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(exportText(source.title));
    writer.setCreator(base::appTitle());

    std::unique_ptr<QTextDocument> doc = composeReport(source);
    const qreal scale = kPdfDpi / kLayoutDpi;
    const QSizeF page(writer.width() / scale, writer.height() / scale);
    const qreal margin = kPageMarginMm * kDotsPerMm;
    const QSizeF body(page.width() - 2 * margin, page.height() - 2 * margin);
    paginateReport(*doc, body);
    const int pages = doc->pageCount();

    QPainter painter;
    if (!painter.begin(&writer))
        throw base::Error(fromUtf8("无法生成 PDF 文件"));
    painter.scale(scale, scale);
    QFont footer(base::defaultFontFamily());
    footer.setPointSizeF(kFooterPointSize);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !writer.newPage())
            throw base::Error(fromUtf8("无法生成 PDF 文件"));
        painter.save();
        painter.translate(margin, margin - i * body.height());
        const QRectF view(0, i * body.height(), body.width(), body.height());
        painter.setClipRect(view);
        // A line that begins right at the page's lower edge belongs to the next page.
        context.clip = view.adjusted(0, 0.5, 0, -0.5);
        doc->documentLayout()->draw(&painter, context);
        painter.restore();
        // The page number stands just below the text, still 15 mm and more from the edge; it
        // is drawn in the writer's own units, where the font's points are the paper's.
        painter.save();
        painter.resetTransform();
        painter.setFont(footer);
        painter.setPen(Qt::black);
        const QRectF line(margin, page.height() - margin + kDotsPerMm, body.width(), 3.5 * kDotsPerMm);
        painter.drawText(QRectF(line.topLeft() * scale, line.size() * scale), Qt::AlignCenter,
                         exportText(QStringLiteral("第 %1 页，共 %2 页").arg(i + 1).arg(pages)));
        painter.restore();
    }
    if (!painter.end())
        throw base::Error(fromUtf8("无法生成 PDF 文件"));
    return buffer.data();
}

QByteArray odt(const ReportSource &source)
{
    const std::unique_ptr<QTextDocument> doc = composeReport(source);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(doc.get()))
        throw base::Error(fromUtf8("无法生成 ODT 文件"));
    return buffer.data();
}

// HTML that stands alone: every picture is written into the file as a data URI.
QByteArray html(const ReportSource &source)
{
    const std::unique_ptr<QTextDocument> doc = composeReport(source);
    QString page = doc->toHtml();
    page.replace(QStringLiteral("</head>"),
                 QStringLiteral("<style type=\"text/css\">@page { margin: %1mm; }</style>\n</head>").arg(kPageMarginMm));
    for (int n = 1;; ++n) {
        const QString name = kPictureName.arg(n);
        const QVariant resource = doc->resource(QTextDocument::ImageResource, QUrl(name));
        if (!resource.isValid())
            break;
        QByteArray jpeg;
        QBuffer out(&jpeg);
        out.open(QIODevice::WriteOnly);
        if (!qvariant_cast<QImage>(resource).save(&out, "JPG", 90))
            throw base::Error(fromUtf8("无法生成 HTML 文件"));
        const QString uri = QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(jpeg.toBase64());
        page.replace(QStringLiteral("src=\"%1\"").arg(name), QStringLiteral("src=\"%1\"").arg(uri));
    }
    return page.toUtf8();
}

}  // namespace

std::unique_ptr<QTextDocument> composeReport(const ReportSource &source)
{
    auto doc = std::make_unique<QTextDocument>();
    // Glyph advances of the font's design, not of the screen's hinting: the same line breaks
    // on paper as in the layout.
    doc->setUseDesignMetrics(true);
    doc->setDocumentMargin(0);
    QFont body(base::defaultFontFamily());
    body.setStyleHint(QFont::Serif);
    body.setPointSizeF(kBodyPointSize);
    doc->setDefaultFont(body);
    doc->setMetaInformation(QTextDocument::DocumentTitle, exportText(source.title));
    const qreal bodyWidthMm = 210 - 2 * kPageMarginMm;

    QTextCursor c(doc.get());
    QTextCharFormat title = bodyFormat(kTitlePointSize);
    title.setFontWeight(QFont::Bold);
    QTextBlockFormat titleBlock = centred();
    titleBlock.setBottomMargin(2 * kDotsPerMm);
    c.setBlockFormat(titleBlock);
    c.setBlockCharFormat(title);
    c.insertText(exportText(source.title), title);
    c.insertBlock(centred(), bodyFormat());
    c.insertText(dateLine(source.date), bodyFormat());

    const std::pair<const char *, QString> details[] = {
        {"姓名：", source.details.name},
        {"性别：", source.details.sex},
        {"虚岁：", source.details.age},
        {"备注：", source.details.note},
    };
    for (const auto &[label, value] : details) {
        const QString v = value.trimmed();
        if (v.isEmpty())
            continue;
        c.insertBlock(QTextBlockFormat(), bodyFormat());
        QString text = fromUtf8(label) + v;
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        c.insertText(text, bodyFormat());
    }

    int pictures = 0;
    if (source.photo && !source.photo->photo.isNull()) {
        c.insertBlock(QTextBlockFormat(), bodyFormat());
        insertPhotoSheet(c, *source.photo, ++pictures);
    }

    // The pane's text, from a paragraph of its own.
    QTextBlockFormat gap;
    gap.setTopMargin(3 * kDotsPerMm);
    c.insertBlock(gap, bodyFormat());
    const int textStart = c.position();
    if (source.text) {
        const std::unique_ptr<QTextDocument> text = scaledCopy(*source.text);
        c.insertFragment(QTextDocumentFragment(text.get()));
    }

    // Each choice's picture under its heading, where the heading is still in the text.
    struct Spot {
        int position;
        int order;
        content::ReportPicture picture;
    };
    std::vector<Spot> spots;
    for (std::size_t i = 0; i < source.chosen.size(); ++i) {
        const content::ChosenForm &chosen = source.chosen[i];
        if (chosen.empty() || chosen.heading.isEmpty())
            continue;
        const int at = pictureSpot(*doc, textStart, QStringLiteral("★") + chosen.heading + QStringLiteral("："));
        if (at < 0)
            continue;
        content::ReportPicture picture = content::reportPicture(chosen);
        if (picture.image.isNull())
            continue;
        spots.push_back({at, int(i), std::move(picture)});
    }
    std::stable_sort(spots.begin(), spots.end(), [](const Spot &a, const Spot &b) { return a.position < b.position; });
    // Numbered in the document's order, inserted from the end so that no position moves.
    for (int k = int(spots.size()) - 1; k >= 0; --k) {
        const Spot &s = spots[size_t(k)];
        c.setPosition(s.position);
        insertPictureWithCaption(c, place(s.picture.image, s.picture.caption, s.picture.naturalWidth * kMmPerPixel, bodyWidthMm),
                                 pictures + k + 1);
    }

    QTextBlockFormat spaced;
    spaced.setLineHeight(kLineHeightPercent, QTextBlockFormat::ProportionalHeight);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (!b.text().contains(QChar::ObjectReplacementCharacter))
            QTextCursor(b).mergeBlockFormat(spaced);
    return doc;
}

QByteArray exportReport(const ReportSource &source, ExportFormat format)
{
    switch (format) {
    case ExportFormat::Pdf:
        return pdf(source);
    case ExportFormat::Odt:
        return odt(source);
    case ExportFormat::Html:
        return html(source);
    }
    return {};
}

}  // namespace panes
