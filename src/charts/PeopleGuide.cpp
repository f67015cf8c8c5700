#include "PeopleGuide.h"

#include "forms/ScopedWindow.h"

#include "content/FormText.h"

PeopleGuide *Frmo_yong = nullptr;

PeopleGuide::PeopleGuide(QWidget *owner) : forms::Form(owner)
{
    setObjectName(QStringLiteral("TFrmo_yong"));
    setCaption(QStringLiteral("知人善用"));
    setBorder(Border::Dialog);
    setClientSize(536, 348);
    setCloseOnEscape(true);

    Memo1 = forms::place(new forms::Memo(this), "Memo1", 0, 0, 536, 348);
    Memo1->setFlatBorder(false);
    Memo1->setScrollBars(forms::Memo::ScrollBars::Vertical);
    Memo1->setLines(content::FormText(QStringLiteral("TFrmo_yong"), QStringLiteral("Memo1")));
    Memo1->setAccessibleName(windowTitle() + QStringLiteral(" 说明"));
    zoom_ = new forms::ContentZoom(nullptr, Memo1);
    // The text is broken into lines of its own: enlarged, they stay whole and the memo
    // scrolls sideways, rather than each line breaking again at the box's edge.
    connect(zoom_, &forms::ContentZoom::zoomed, this, [this](qreal factor) {
        const bool enlarged = factor > 1;
        Memo1->setLineWrapMode(enlarged ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        Memo1->setHorizontalScrollBarPolicy(enlarged ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    });
    setTabOrderList({Memo1});
}

void PeopleGuide::showHeading(const QString &heading)
{
    const QTextCursor found = Memo1->document()->find(heading);
    if (found.isNull())
        return;
    // From the end back to the heading: the view scrolls until the heading is at its top.
    Memo1->moveCursor(QTextCursor::End);
    Memo1->setTextCursor(found);
    Memo1->ensureCursorVisible();
}

void openPeopleGuide()
{
    forms::showScoped(Frmo_yong);
}
