#include "StaticText.h"

#include "Contrast.h"
#include "text/Script.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace forms {

namespace {

// Lays the text out in lines no wider than `width`; the layout keeps the lines.
void layOut(QTextLayout &layout, qreal width)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max<qreal>(width, 1));
    }
    layout.endLayout();
}

}  // namespace

StaticText::StaticText(QWidget *parent, const QString &caption) : QFrame(parent), caption_(caption)
{
    setBorderStyle(BorderStyle::None);
}

void StaticText::setCaption(const QString &caption)
{
    caption_ = caption;
    update();
}

void StaticText::setColor(const QColor &color)
{
    setTextColor(this, color);
}

void StaticText::setBorderStyle(BorderStyle style)
{
    borderStyle_ = style;
    if (style == BorderStyle::Single) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    update();
}

int StaticText::lineStep() const
{
    // The em height when the font has a pixel size, else the font's own line height.
    const int px = font().pixelSize();
    return px > 0 ? px : QFontMetrics(font()).height();
}

QStringList StaticText::lines() const
{
    const QString shown = text::toDisplay(caption_);
    QTextLayout layout(shown, font());
    layOut(layout, contentsRect().width());
    QStringList result;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        result << shown.mid(line.textStart(), line.textLength());
    }
    return result;
}

void StaticText::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);  // the border
    const QRect area = contentsRect();
    QTextLayout layout(text::toDisplay(caption_), font());
    layOut(layout, area.width());
    const int step = lineStep();
    QPainter p(this);
    p.setClipRect(area);
    p.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        // The baseline sits as far below the top of the line's em box as the font's
        // ascent allows, never below it.
        const qreal baseline = i * step + std::min<qreal>(line.ascent(), step - 1);
        line.setPosition(QPointF(0, baseline - line.ascent()));
    }
    layout.draw(&p, area.topLeft());
}

}  // namespace forms
