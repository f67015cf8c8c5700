#include "OptionDialog.h"

#include "content/Illustrations.h"
#include "content/ReadingText.h"

const QString kNoneFits = QStringLiteral("没有符合的");

OptionDialog::OptionDialog(const OptionDef &def, QWidget *owner) : FeatureDialog(owner), def_(def)
{
    setObjectName(def.className);
    setCaption(def.caption);
    setClientSize(def.client.width(), def.client.height());

    Image1 = forms::place(new forms::PictureBox(this, def.imageMode), "Image1", def.image.x(), def.image.y(),
                          def.image.width(), def.image.height());
    Rdo = forms::place(new forms::RadioGroup(this), "Rdo", def.rdo.x(), def.rdo.y(), def.rdo.width(),
                       def.rdo.height());
    Rdo->setTitle(def.groupCaption);
    Rdo->setColumns(def.columns);
    Rdo->setItems(def.options);
    Rdo->setItemIndex(def.defaultOption);
    Rdo->onClick = [this] { RdoClick(); };
    Label1 = addPictureCaption(def.label);
    BitBtn1 = addOkButton(def.ok);
    BitBtn1->onClick = [this] { BitBtn1Click(); };
    BitBtn2 = addCancelButton(def.cancel);

    // The definition carries the picture of the default option.
    QImage opening;
    const GbText name = PictureName(def.defaultOption);
    if (!name.empty() && content::LoadIllustration(opening, name))
        Image1->setPicture(opening, sharpIllustration(name));
    namePicture(Image1->isEmpty() ? 0 : def.defaultOption);
}

void OptionDialog::namePicture(int k)
{
    Image1->setAccessibleName(k > 0 ? QStringLiteral("示意图：") + def_.options.value(k) : QStringLiteral("示意图"));
}

GbText OptionDialog::PictureName(int k) const
{
    if (k < def_.firstPictured || k <= 0 || k >= def_.options.size())
        return {};
    return GbText::fromUnicode(def_.prefix + QString::number(k - def_.firstPictured + 1));
}

void OptionDialog::RdoClick()
{
    const int k = Rdo->itemIndex();
    if (k >= def_.firstPictured && k > 0) {
        QImage bitmap;
        content::LoadIllustration(bitmap, PictureName(k));
        Image1->setPicture(bitmap, sharpIllustration(PictureName(k)));
        namePicture(k);
    } else {
        Image1->clear();
        namePicture(0);
    }
}

void OptionDialog::BitBtn1Click()
{
    const int k = Rdo->itemIndex();
    ResultText = k > 0 ? content::ReadingText(ReadingId(k)) : GbText();
    content::ChosenForm chosen;
    if (k > 0) {
        chosen.illustration = PictureName(k).toUnicode().toUpper();
        chosen.caption = def_.options.value(k);
    }
    setChosenForm(std::move(chosen));
    if (!GuidedMode && k > 0) {
        showReading(ResultText);
        setModalResult(forms::mrNone);  // browse mode: stay open for the next form
    }
}
