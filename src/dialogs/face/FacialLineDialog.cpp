/*
 * Builds the facial-line dialog directly on FeatureDialog rather than from an OptionDef: a
 * sixteen-line check list drives a picture box whose image follows the highlighted line, and OK
 * turns the ticked lines into a chosen form and joined readings. selectReading ticks a line by
 * reading ID and then refreshes the picture.
 */
#include "FacialLineDialog.h"

#include "content/Illustrations.h"

namespace dialogs {

FacialLineDialog *Frmo_wen = nullptr;

QString FacialLineDialog::windowName()
{
    return QStringLiteral("TFrmo_wen");
}

const QStringList &FacialLineDialog::checkLines()
{
    // Index 4 and index 10 both read 交叉纹; they stay separate lines, reading 435 and 441 and
    // showing fo_5 and fo_11.
    static const QStringList lines = {
        QStringLiteral("横三纹"),   QStringLiteral("折曲纹"), QStringLiteral("仰月纹"), QStringLiteral("川字纹"),
        QStringLiteral("交叉纹"),   QStringLiteral("天柱纹"), QStringLiteral("悬针纹"), QStringLiteral("粗纹"),
        QStringLiteral("横纹"),     QStringLiteral("八字纹"), QStringLiteral("交叉纹"), QStringLiteral("横纹插入眉"),
        QStringLiteral("横纹插颧"), QStringLiteral("井纹"),   QStringLiteral("罗网纹"), QStringLiteral("双法令")};
    return lines;
}

FacialLineDialog::FacialLineDialog(QWidget *owner) : FeatureDialog(owner)
{
    setObjectName(windowName());
    setWindowTitle(QStringLiteral("面上纹线"));
    setClientSize(308, 325);

    auto *description = addMemo("Memo1", {8, 0, 297, 113}, false, false);
    illustration_ = forms::place(new forms::PictureBox(this, forms::PictureBox::Mode::AutoSize), "Image1", 104, 160, 200, 95);
    illustration_->setAccessibleName(QStringLiteral("示意图"));
    lines_ = forms::place(new forms::CheckList(this), "Chk1", 8, 120, 89, 201);
    lines_->setLineHeight(12);
    lines_->setLines(checkLines());
    // Connected after setLines, so any highlight raised while the list fills never reaches the
    // handler.
    connect(lines_, &forms::CheckList::highlighted, this, forms::guarded([this] { showHighlightedIllustration(); }));
    // Relies on setWindowTitle having run above.
    lines_->setAccessibleName(windowTitle());  // the list has no caption of its own
    auto *ok = addOkButton({128, 283, 65, 25});
    auto *cancel = addCancelButton({208, 283, 65, 25});
    addPictureCaption({176, 144, 42, 14});
    setTabOrderList({description, lines_, ok, cancel});
}

// The picture follows the highlighted line, ticked or not; with none highlighted the name
// ends in 0, which the store lacks, and the box empties.
void FacialLineDialog::showHighlightedIllustration()
{
    // Index 2, the third line, gives fo_3; the name is rebuilt on every highlight.
    const text::GbText name = text::GbText::fromBytes("fo_" + std::to_string(lines_->currentIndex() + 1));
    QImage bitmap;
    content::LoadIllustration(bitmap, name);
    illustration_->setPicture(bitmap, forms::sharpIllustration(name));
    const int line = lines_->currentIndex();
    // For example, index 3 names the box 示意图：川字纹.
    illustration_->setAccessibleName(line >= 0 ? QStringLiteral("示意图：") + lines_->lines().at(line)
                                               : QStringLiteral("示意图"));
}

// Browse mode shows the box even with nothing ticked, and the dialog stays open.
void FacialLineDialog::acceptSelection()
{
    // The chosen form is recorded first, and finishWith then gets the joined readings.
    setChosenForm(tickedChoice(*lines_, content::ChoiceChart::Lines));
    finishWith(tickedReadings(*lines_, kFirstReading), true);
}

bool FacialLineDialog::selectReading(int readingId)
{
    // When tickReading rejects the ID, this returns without touching the picture.
    if (!tickReading(*lines_, kFirstReading, readingId))
        return false;
    showHighlightedIllustration();
    return true;
}

}  // namespace dialogs
