#include "PeopleGuide.h"

#include "forms/ScopedWindow.h"
#include "forms/WindowKeys.h"

#include "content/FormText.h"

namespace charts {

PeopleGuide *Frmo_yong = nullptr;

PeopleGuide::PeopleGuide(QWidget *owner) : forms::Dialog(owner)
{
    setObjectName(QStringLiteral("TFrmo_yong"));
    setWindowTitle(QStringLiteral("知人善用"));
    setBorder(Border::Dialog);
    setClientSize(536, 348);
    forms::addCloseKey(this);  // Ctrl+W, beside Esc

    guide_ = forms::place(new forms::Memo(this), "Memo1", 0, 0, 536, 348);
    guide_->setFlatBorder(false);
    guide_->setScrollBars(forms::Memo::ScrollBars::Vertical);
    guide_->setLines(content::FormText(QStringLiteral("TFrmo_yong"), QStringLiteral("Memo1")));
    guide_->setAccessibleName(windowTitle() + QStringLiteral(" 说明"));
    zoom_ = new forms::ContentZoom(nullptr, guide_);
    // The text is broken into lines of its own: enlarged, they stay whole and the memo
    // scrolls sideways, rather than each line breaking again at the box's edge.
    connect(zoom_, &forms::ContentZoom::zoomed, this, [this](qreal factor) {
        const bool enlarged = factor > 1;
        guide_->setLineWrapMode(enlarged ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        guide_->setHorizontalScrollBarPolicy(enlarged ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    });
    setTabOrderList({guide_});
}

void PeopleGuide::showHeading(const QString &heading)
{
    const QTextCursor found = guide_->document()->find(heading);
    if (found.isNull())
        return;
    // From the end back to the heading: the view scrolls until the heading is at its top.
    guide_->moveCursor(QTextCursor::End);
    guide_->setTextCursor(found);
    guide_->ensureCursorVisible();
}

void openPeopleGuide()
{
    forms::execScoped(Frmo_yong);
}

}  // namespace charts
