#include "OptionDialog.h"

#include "content/Illustrations.h"
#include "content/ReadingText.h"

namespace dialogs {

const QString kNoneFits = QStringLiteral("没有符合的");

OptionDialog::OptionDialog(const OptionDef &def, QWidget *owner) : FeatureDialog(owner), def_(def)
{
    setObjectName(def.className);
    setWindowTitle(def.caption);
    setClientSize(def.client.width(), def.client.height());

    illustration_ = forms::place(new forms::PictureBox(this, def.imageMode), "Image1", def.image.x(), def.image.y(),
                                 def.image.width(), def.image.height());
    options_ = forms::place(new forms::RadioGroup(this), "Rdo", def.rdo.x(), def.rdo.y(), def.rdo.width(),
                            def.rdo.height());
    options_->setTitle(def.groupCaption);
    options_->setColumns(def.columns);
    options_->setItems(def.options);
    options_->setCurrentIndex(def.defaultOption);
    connect(options_, &forms::RadioGroup::currentIndexChanged, this,
            forms::guarded([this] { showSelectedIllustration(); }));
    addPictureCaption(def.label);
    okButton_ = addOkButton(def.ok);
    cancelButton_ = addCancelButton(def.cancel);

    // The definition carries the picture of the default option.
    QImage opening;
    const GbText name = pictureName(def.defaultOption);
    if (!name.empty() && content::LoadIllustration(opening, name))
        illustration_->setPicture(opening, sharpIllustration(name));
    namePicture(illustration_->isEmpty() ? 0 : def.defaultOption);
}

void OptionDialog::namePicture(int k)
{
    illustration_->setAccessibleName(k > 0 ? QStringLiteral("示意图：") + def_.options.value(k) : QStringLiteral("示意图"));
}

GbText OptionDialog::pictureName(int k) const
{
    if (k < def_.firstPictured || k <= 0 || k >= def_.options.size())
        return {};
    return GbText::fromUnicode(def_.prefix + QString::number(k - def_.firstPictured + 1));
}

void OptionDialog::showSelectedIllustration()
{
    const int k = options_->currentIndex();
    if (k >= def_.firstPictured && k > 0) {
        QImage bitmap;
        content::LoadIllustration(bitmap, pictureName(k));
        illustration_->setPicture(bitmap, sharpIllustration(pictureName(k)));
        namePicture(k);
    } else {
        illustration_->clear();
        namePicture(0);
    }
}

void OptionDialog::acceptSelection()
{
    const int k = options_->currentIndex();
    // Browse mode shows the reading of a form and stays open; OK on "没有符合的" ends it.
    finishWith(k > 0 ? content::ReadingText(def_.base + k) : GbText(), k > 0);
    if (!guidedMode() && k <= 0)
        accept();
}

}  // namespace dialogs
