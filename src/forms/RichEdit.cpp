#include "RichEdit.h"

#include "DisplayScript.h"
#include "base/AtomicFile.h"
#include "base/Constants.h"
#include "base/Error.h"
#include "text/RtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QDir>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace forms {

RichEdit::RichEdit(QWidget *parent) : QTextEdit(parent)
{
    // 宋体 12 pixels, given in points so that the report's size is a point size.
    QFont f(base::defaultFontFamily());
    f.setStyleHint(QFont::Serif);
    f.setPointSizeF(9);
    setFont(f);

    // A one-pixel inner margin, as the rich edit control the panes were laid out for keeps.
    document()->setDocumentMargin(1);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);

    // The selection keeps its colours when the pane loses the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);

    // Text in the palette's colour on screen; black on paper and in a saved file.
    setDefaultAttributes(f.family(), f.pointSizeF(), QColor(), false, false, false, false);
}

void RichEdit::deleteSelection()
{
    QTextCursor c = textCursor();
    if (!c.hasSelection())
        return;
    c.removeSelectedText();
    setTextCursor(c);
}

void RichEdit::setDefaultAttributes(const QString &fontFamily, qreal pointSize, const QColor &color, bool bold, bool italic,
                                    bool underline, bool strikeOut)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{fontFamily});
    if (pointSize > 0)
        f.setFontPointSize(pointSize);
    if (color.isValid())
        f.setForeground(color);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italic);
    f.setFontUnderline(underline);
    f.setFontStrikeOut(strikeOut);
    defaultFormat_ = f;
    setCurrentCharFormat(f);
}

void RichEdit::setReport(const QString &text)
{
    reportSource_ = text;
    showReport(text::toDisplay(text));
    reportRevision_ = document()->revision();
    shownScript_ = text::script();
}

void RichEdit::showReport(const QString &shown)
{
    QString normal = shown;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = normal.split(QLatin1Char('\n'));

    // Removing the old content and inserting the new is one edit block, so that a single
    // undo brings back the old content, with its formatting, and nothing is lost to a report.
    QTextCursor c(document());
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    c.setBlockFormat(QTextBlockFormat());
    c.setBlockCharFormat(defaultFormat_);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            c.insertBlock(QTextBlockFormat(), defaultFormat_);
        c.insertText(lines.at(i), defaultFormat_);
    }
    c.endEditBlock();
    setCurrentCharFormat(defaultFormat_);
}

void RichEdit::followScript()
{
    const text::Script script = text::script();
    if (script == shownScript_)
        return;
    const text::Script from = shownScript_;
    shownScript_ = script;
    QTextDocument *doc = document();
    if (doc->revision() == reportRevision_) {
        // The report as it was set: shown again from its source.
        const int position = textCursor().position();
        showReport(text::toDisplay(reportSource_));
        reportRevision_ = doc->revision();
        QTextCursor c = textCursor();
        c.setPosition(std::min(position, doc->characterCount() - 1));
        setTextCursor(c);
        return;
    }
    // Edited since: each run of text goes over as it stands, in one step of the history.
    convertTextRuns(doc, [from, script](const QString &shown) { return text::convert(text::toSimplified(shown, from), script); });
}

int RichEdit::selStart() const
{
    return textCursor().selectionStart();
}

int RichEdit::selLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichEdit::setSelStart(int start)
{
    const int last = document()->characterCount() - 1;
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(start, 0, last));
    setTextCursor(c);
}

void RichEdit::setSelLength(int length)
{
    const int last = document()->characterCount() - 1;
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    c.setPosition(std::clamp(start + std::max(length, 0), 0, last), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void RichEdit::setPopupMenu(QMenu *menu)
{
    popupMenuMade_ = true;
    popupMenu_ = menu;
}

QMenu *RichEdit::popupMenu() const
{
    if (!std::exchange(popupMenuMade_, true))
        popupMenu_ = const_cast<RichEdit *>(this)->makePopupMenu();
    return popupMenu_;
}

void RichEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = popupMenu();
    if (!menu) {
        QTextEdit::contextMenuEvent(event);
        return;
    }
    event->accept();
    menu->exec(event->globalPos());
}

// Shift+F10 asks for the pop-up menu from the keyboard, as the Menu key does: the menu
// opens at the caret, or at the nearest edge of the text area when the caret is scrolled
// out of sight.
void RichEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        const QRect area = viewport()->rect();
        QPoint caret = cursorRect().center();
        caret.setX(std::clamp(caret.x(), area.left(), area.right()));
        caret.setY(std::clamp(caret.y(), area.top(), area.bottom()));
        const QPoint pos = viewport()->mapTo(this, caret);
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, pos, mapToGlobal(pos), event->modifiers());
        contextMenuEvent(&menuEvent);
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

QString writeErrorText(const QString &path, const QString &reason)
{
    return QStringLiteral("无法写入文件 %1：%2").arg(QDir::toNativeSeparators(path), reason);
}

void RichEdit::saveToFile(const QString &path) const
{
    QByteArray data;
    if (plainTextMode_) {
        QString text = toPlainText();  // paragraphs end in "\n"
        text.remove(QChar::ObjectReplacementCharacter);
        data = text.toUtf8();
    } else {
        data = text::WriteRtf(*document(), shownScript_, Qt::black);
    }

    if (const base::WriteResult written = base::WriteFileAtomically(path, data); !written)
        throw base::Error(writeErrorText(path, written.error));
}

QMarginsF RichEdit::printMargins(const QPrinter &printer)
{
    const QMarginsF given = printer.pageLayout().margins(QPageLayout::Millimeter);
    return QMarginsF(std::max(given.left(), kMinPrintMargin), std::max(given.top(), kMinPrintMargin),
                     std::max(given.right(), kMinPrintMargin), std::max(given.bottom(), kMinPrintMargin));
}

namespace {

// Draws the lines of the report that begin on the page `view` (in the document's units).
// Line by line, since the layout draws the line just above a clip rectangle as well: drawn
// clipped on the next page it would be invisible but still in a PDF file's text.
void drawPageLines(QPainter &painter, const QTextDocument &doc, const QRectF &view)
{
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        if (box.bottom() < view.top() || box.top() >= view.bottom())
            continue;
        const QTextLayout *lines = block.layout();
        for (int n = 0; n < lines->lineCount(); ++n) {
            const QTextLine line = lines->lineAt(n);
            // A line begins on this page; the half pixel allows for the layout's rounding.
            const qreal top = box.top() + line.y();
            if (top >= view.top() - 0.5 && top < view.bottom() - 0.5)
                line.draw(&painter, box.topLeft());
        }
    }
}

}  // namespace

void RichEdit::print(QPrinter &printer, const QString &title) const
{
    // The printer's own margins, but never less than 15 mm: a printer cannot reach the
    // paper's edge, and a PDF file reports no margins at all.
    printer.setFullPage(false);
    printer.setPageMargins(printMargins(printer), QPageLayout::Millimeter);

    // The report is laid out in the pane's units (screen pixels) and drawn scaled to the
    // printer's resolution, so that a point on paper is a point on screen: the text is as
    // large as the pane shows it. Each page has the title line at its head and its number
    // at its foot; the text runs between them.
    std::unique_ptr<QTextDocument> doc(document()->clone());
    doc->setDocumentMargin(0);
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const qreal scaleX = qreal(printer.logicalDpiX()) / logicalDpiX();
    const qreal scaleY = qreal(printer.logicalDpiY()) / logicalDpiY();

    // The title and page numbers in the pane's face at its size, given in the pane's units
    // (pixels), which the painter scales as it scales the report.
    QFont furniture(font());
    furniture.setPixelSize(std::max(QFontInfo(font()).pixelSize(), 12));
    const qreal line = QFontMetricsF(furniture, this).height();
    const qreal head = title.isEmpty() ? 0 : 2 * line;
    const qreal foot = 2 * line;
    const QSizeF page(area.width() / scaleX, area.height() / scaleY - head - foot);
    if (page.width() < 1 || page.height() < line)
        throw base::Error(QStringLiteral("打印机的纸张大小无效"));
    doc->setPageSize(page);
    const int pages = doc->pageCount();
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());

    QPainter painter;
    if (!painter.begin(&printer))
        throw base::Error(QStringLiteral("无法打开打印机"));
    // Paper is white: the text is drawn in the document's own colours or black, whatever
    // the screen's palette.
    bool first = true;
    for (int copy = 0; copy < copies; ++copy)
        for (int i = 0; i < pages; ++i) {
            if (!first && !printer.newPage()) {
                painter.end();
                throw base::Error(QStringLiteral("打印机出错"));
            }
            first = false;
            painter.save();
            painter.scale(scaleX, scaleY);
            painter.setFont(furniture);
            painter.setPen(Qt::black);
            const QRectF sheet(0, 0, page.width(), head + page.height() + foot);
            if (head > 0) {
                painter.drawText(QRectF(0, 0, sheet.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                                 QFontMetricsF(furniture, this).elidedText(title, Qt::ElideRight, sheet.width()));
                painter.setPen(QPen(Qt::black, 0));
                painter.drawLine(QPointF(0, line * 1.4), QPointF(sheet.width(), line * 1.4));
            }
            // The number's line ends a fifth of a line above the margin: its descent stays inside.
            painter.drawText(QRectF(0, sheet.height() - 1.2 * line, sheet.width(), line), Qt::AlignCenter,
                             QStringLiteral("第 %1 页，共 %2 页").arg(i + 1).arg(pages));
            const QRectF view(0, i * page.height(), page.width(), page.height());
            painter.translate(0, head - view.top());
            painter.setClipRect(view);
            painter.setPen(Qt::black);
            drawPageLines(painter, *doc, view);
            painter.restore();
        }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw base::Error(QStringLiteral("打印机出错"));
}

}  // namespace forms
