#include "FacialLineDialog.h"

#include "content/Illustrations.h"

FacialLineDialog *Frmo_wen = nullptr;

FacialLineDialog::FacialLineDialog(QWidget *owner) : FeatureDialog(owner)
{
    setObjectName(QStringLiteral("TFrmo_wen"));
    setCaption(QStringLiteral("面上纹线"));
    setClientSize(308, 325);

    Memo1 = addMemo("Memo1", {8, 0, 297, 113}, false, false);
    Image1 = forms::place(new forms::PictureBox(this, forms::PictureBox::Mode::AutoSize), "Image1", 104, 160, 200, 95);
    Image1->setAccessibleName(QStringLiteral("示意图"));
    Chk1 = forms::place(new forms::CheckList(this), "Chk1", 8, 120, 89, 201);
    Chk1->setLineHeight(12);
    Chk1->setLines({QStringLiteral("横三纹"), QStringLiteral("折曲纹"), QStringLiteral("仰月纹"),
                    QStringLiteral("川字纹"), QStringLiteral("交叉纹"), QStringLiteral("天柱纹"),
                    QStringLiteral("悬针纹"), QStringLiteral("粗纹"), QStringLiteral("横纹"),
                    QStringLiteral("八字纹"), QStringLiteral("交叉纹"), QStringLiteral("横纹插入眉"),
                    QStringLiteral("横纹插颧"), QStringLiteral("井纹"), QStringLiteral("罗网纹"),
                    QStringLiteral("双法令")});
    Chk1->onClick = [this] { Chk1Click(); };
    Chk1->setAccessibleName(windowTitle());  // the list has no caption of its own
    BitBtn1 = addOkButton({128, 283, 65, 25});
    BitBtn1->onClick = [this] { BitBtn1Click(); };
    BitBtn2 = addCancelButton({208, 283, 65, 25});
    Label1 = addPictureCaption({176, 144, 42, 14});
    setTabOrderList({Memo1, Chk1, BitBtn1, BitBtn2});
}

// The picture follows the highlighted line, ticked or not; with none highlighted the name
// ends in 0, which the store lacks, and the box empties.
void FacialLineDialog::Chk1Click()
{
    const GbText name = GbText::fromBytes("fo_" + std::to_string(Chk1->itemIndex() + 1));
    QImage bitmap;
    content::LoadIllustration(bitmap, name);
    Image1->setPicture(bitmap, sharpIllustration(name));
    const int line = Chk1->itemIndex();
    Image1->setAccessibleName(line >= 0 ? QStringLiteral("示意图：") + Chk1->lines().at(line) : QStringLiteral("示意图"));
}

void FacialLineDialog::BitBtn1Click()
{
    ResultText = TickedReadings(*Chk1, kFirstReading);
    setChosenForm(TickedChoice(*Chk1, content::ChoiceChart::Lines));
    if (!GuidedMode) {
        // Browse mode: the box is shown even with nothing ticked, and the dialog stays open.
        showReading(ResultText);
        setModalResult(forms::mrNone);
    }
}
