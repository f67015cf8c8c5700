/*
 * Shared builders and helpers of the feature dialogs. The add* builders place memos, pictures,
 * captions and OK/Cancel buttons, and OK routes through the subclass's acceptSelection.
 * OptionDialog's acceptSelection, for one, records the choice with setChosenForm and then calls
 * finishWith, which either ends a guided dialog or shows the reading. Free functions turn a check
 * list's ticks into a chosen form or reading text, and tick a line for a search result.
 */
#include "FeatureDialog.h"

#include "content/FormText.h"
#include "content/Pictures.h"
#include "content/ReadingText.h"
#include "forms/Contrast.h"
#include "forms/Fonts.h"
#include "forms/MessageBox.h"

namespace dialogs {

forms::Memo *FeatureDialog::addMemo(const char *name, const QRect &rect, bool readOnly, bool verticalScrollBar)
{
    auto *memo = forms::place(new forms::Memo(this), name, rect.x(), rect.y(), rect.width(), rect.height());
    memo->setFlatBorder(true);
    memo->setReadOnly(readOnly);
    memo->setScrollBars(verticalScrollBar ? forms::Memo::ScrollBars::Vertical : forms::Memo::ScrollBars::None);
    // The lines are looked up by the window's object name and the memo's name, so the object name
    // must be set before memos are added.
    memo->setLines(content::FormText(objectName(), QString::fromLatin1(name)));
    // Uses the window title as it stands when the memo is added.
    memo->setAccessibleName(windowTitle() + QStringLiteral(" 说明"));
    return memo;
}

forms::PictureBox *FeatureDialog::addPicture(const char *name, const QRect &rect, const QString &picture, const QString &title)
{
    auto *box = forms::place(new forms::PictureBox(this, forms::PictureBox::Mode::Stretch), name, rect.x(), rect.y(),
                             rect.width(), rect.height());
    // Passes the 1x picture together with its 2x drawing.
    box->setPicture(content::LoadPicture(picture), forms::namedPicture2x(picture));
    box->setAccessibleName(title);
    return box;
}

forms::Label *FeatureDialog::addCaption(const char *name, const QRect &rect, const QString &caption, int pixelSize)
{
    auto *label = forms::place(new forms::Label(this, caption), name, rect.x(), rect.y(), rect.width(), rect.height());
    setOwnFont(label, pixelSize);
    forms::setTextRole(label, QPalette::Link);
    return label;
}

forms::Label *FeatureDialog::addPictureCaption(const QRect &rect)
{
    return addCaption("Label1", rect, QStringLiteral("示意图"), 14);
}

QPushButton *FeatureDialog::addOkButton(const QRect &rect)
{
    auto *button = forms::place(new forms::GlyphButton(this, QStringLiteral("确定")), "BitBtn1", rect.x(), rect.y(), rect.width(),
                                rect.height());
    button->setGlyph(content::LoadGlyph(QStringLiteral("glyph_ok")));
    // acceptSelection is pure virtual here, so OK always runs the subclass's override.
    connect(button, &QPushButton::clicked, this, forms::guarded([this] { acceptSelection(); }));
    return button;
}

QPushButton *FeatureDialog::addCancelButton(const QRect &rect)
{
    auto *button = forms::place(new forms::GlyphButton(this, QStringLiteral("取消")), "BitBtn2", rect.x(), rect.y(), rect.width(),
                                rect.height());
    button->setGlyph(content::LoadGlyph(QStringLiteral("glyph_cancel")));
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

void FeatureDialog::finishWith(const text::GbText &reading, bool showIt)
{
    // Stored before accept(), so resultText() holds the reading when exec() returns. In browse
    // mode each OK replaces it.
    resultText_ = reading;
    // In browse mode with showIt false, the reading is only stored and the dialog stays open.
    if (guidedMode_)
        accept();
    else if (showIt)
        showReading(reading);
}

void FeatureDialog::setOwnFont(QWidget *control, int pixelSize)
{
    control->setFont(forms::songFont(pixelSize));
}

void FeatureDialog::showReading(const text::GbText &text)
{
    forms::messageBox(this, text.toUnicode(), QStringLiteral("解释"), forms::MsgIcon::Information, forms::MsgButtons::Ok);
}

content::ChosenForm tickedChoice(const forms::CheckList &list, content::ChoiceChart chart)
{
    content::ChosenForm chosen;
    chosen.chart = chart;
    // Ticked positions count from 0 and follow list order.
    chosen.listLines = list.lines();
    for (int i = 0; i < list.count(); ++i)
        if (list.isChecked(i))
            chosen.ticked.push_back(i);
    return chosen;
}

text::GbText tickedReadings(const forms::CheckList &list, int firstId)
{
    // The separator follows every reading, the last one included. A ticked line with no reading
    // adds the separator alone.
    static const text::GbText separator = text::GbText::fromBytes("\n  ");
    text::GbText text;
    for (int i = 0; i < list.count(); ++i)
        if (list.isChecked(i))
            text += content::ReadingText(firstId + i) + separator;
    return text;
}

// Without an override the dialog offers no form to select.
bool FeatureDialog::selectReading(int)
{
    return false;
}

bool tickReading(forms::CheckList &list, int firstId, int readingId)
{
    const int line = readingId - firstId;
    if (line < 0 || line >= list.count())
        return false;
    list.setChecked(line, true);
    list.setCurrentIndex(line);
    return true;
}

}  // namespace dialogs
