#include "MoleDialog.h"

MoleDialog *Frmo_zhi = nullptr;

MoleDialog::MoleDialog(QWidget *owner) : FeatureDialog(owner)
{
    setObjectName(QStringLiteral("TFrmo_zhi"));
    setCaption(QStringLiteral("面上的痣与墨"));
    setClientSize(361, 359);

    Image1 = addPicture("Image1", {8, 8, 209, 217}, QStringLiteral("TFrmo_zhi.Image1"),
                         QStringLiteral("痣的位置图"));
    Memo1 = addMemo("Memo1", {8, 240, 209, 105}, false, false);
    Chk1 = forms::place(new forms::CheckList(this), "Chk1", 232, 24, 121, 297);
    Chk1->setLineHeight(12);
    Chk1->setLines({QStringLiteral("眉毛上方"), QStringLiteral("眉中有墨"), QStringLiteral("山根有墨"),
                    QStringLiteral("奸门有墨"), QStringLiteral("鱼尾有墨"), QStringLiteral("年寿有墨"),
                    QStringLiteral("泪堂有墨"), QStringLiteral("准头有墨"), QStringLiteral("命门有墨"),
                    QStringLiteral("耳内有墨"), QStringLiteral("耳珠有墨"), QStringLiteral("法令有墨"),
                    QStringLiteral("人中有墨"), QStringLiteral("鼻柱有墨"), QStringLiteral("唇上有墨"),
                    QStringLiteral("唇边有墨"), QStringLiteral("官禄有墨"), QStringLiteral("印堂有墨"),
                    QStringLiteral("田宅有墨"), QStringLiteral("地馈有墨"), QStringLiteral("颧骨有墨"),
                    QStringLiteral("驿马有墨"), QStringLiteral("边城有墨"), QStringLiteral("承浆有墨")});
    Label1 = addCaption("Label1", {232, 8, 48, 12}, QStringLiteral("痣的位置"), 12);
    Label1->setBuddy(Chk1);  // a screen reader names the list after its caption
    BitBtn1 = addOkButton({224, 328, 57, 25});
    BitBtn1->onClick = [this] { BitBtn1Click(); };
    BitBtn2 = addCancelButton({288, 328, 57, 25});
    setTabOrderList({Memo1, Chk1, BitBtn1, BitBtn2});
}

void MoleDialog::BitBtn1Click()
{
    ResultText = TickedReadings(*Chk1, kFirstReading);
    setChosenForm(TickedChoice(*Chk1, content::ChoiceChart::Moles));
    if (!GuidedMode) {
        // Browse mode: the box is shown even with nothing ticked, and the dialog stays open.
        showReading(ResultText);
        setModalResult(forms::mrNone);
    }
}
