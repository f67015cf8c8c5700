/*
 * Builds the mole dialog on FeatureDialog: a fixed position picture and a description memo sit
 * beside a twenty-four-line check list of places on the face. OK records the ticked places as the
 * chosen form and passes on their joined readings. selectReading ticks a place by reading ID, and
 * there is no per-line picture to refresh.
 */
#include "MoleDialog.h"

namespace dialogs {

MoleDialog *Frmo_zhi = nullptr;

QString MoleDialog::windowName()
{
    return QStringLiteral("TFrmo_zhi");
}

const QStringList &MoleDialog::checkLines()
{
    // Twenty-four places, so with kFirstReading 401 the IDs run from 401 to 424.
    static const QStringList lines = {
        QStringLiteral("眉毛上方"), QStringLiteral("眉中有墨"), QStringLiteral("山根有墨"), QStringLiteral("奸门有墨"),
        QStringLiteral("鱼尾有墨"), QStringLiteral("年寿有墨"), QStringLiteral("泪堂有墨"), QStringLiteral("准头有墨"),
        QStringLiteral("命门有墨"), QStringLiteral("耳内有墨"), QStringLiteral("耳珠有墨"), QStringLiteral("法令有墨"),
        QStringLiteral("人中有墨"), QStringLiteral("鼻柱有墨"), QStringLiteral("唇上有墨"), QStringLiteral("唇边有墨"),
        QStringLiteral("官禄有墨"), QStringLiteral("印堂有墨"), QStringLiteral("田宅有墨"), QStringLiteral("地馈有墨"),
        QStringLiteral("颧骨有墨"), QStringLiteral("驿马有墨"), QStringLiteral("边城有墨"), QStringLiteral("承浆有墨")};
    return lines;
}

MoleDialog::MoleDialog(QWidget *owner) : FeatureDialog(owner)
{
    setObjectName(windowName());
    setWindowTitle(QStringLiteral("面上的痣与墨"));
    setClientSize(361, 359);

    addPicture("Image1", {8, 8, 209, 217}, QStringLiteral("TFrmo_zhi.Image1"), QStringLiteral("痣的位置图"));
    auto *description = addMemo("Memo1", {8, 240, 209, 105}, false, false);
    places_ = forms::place(new forms::CheckList(this), "Chk1", 232, 24, 121, 297);
    // 24 lines at height 12 take 288 of the list's 297.
    places_->setLineHeight(12);
    places_->setLines(checkLines());
    auto *caption = addCaption("Label1", {232, 8, 48, 12}, QStringLiteral("痣的位置"), 12);
    caption->setBuddy(places_);  // a screen reader names the list after its caption
    auto *ok = addOkButton({224, 328, 57, 25});
    auto *cancel = addCancelButton({288, 328, 57, 25});
    setTabOrderList({description, places_, ok, cancel});
}

// Browse mode shows the box even with nothing ticked, and the dialog stays open.
void MoleDialog::acceptSelection()
{
    // Chosen form first, then finishWith with the readings of every ticked place.
    setChosenForm(tickedChoice(*places_, content::ChoiceChart::Moles));
    finishWith(tickedReadings(*places_, kFirstReading), true);
}

bool MoleDialog::selectReading(int readingId)
{
    // Unlike FacialLineDialog, a successful tick needs no redraw, because this dialog's picture
    // never changes.
    if (!tickReading(*places_, kFirstReading, readingId))
        return false;
    return true;
}

}  // namespace dialogs
