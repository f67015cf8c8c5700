/*
 * Builds an option dialog's controls from its OptionDef and keeps the illustration in step with
 * the radio group. Every change of selection, whether by the user, proposeOptions or
 * selectReading, ends in showSelectedIllustration. Option k reads def.base + k and shows
 * illustration prefix + (k − firstPictured + 1); option 0 means none fits. def_ is held by
 * reference, so the definition must outlive the dialog.
 */
#include "OptionDialog.h"

#include <QRadioButton>

#include "content/Illustrations.h"
#include "content/ReadingText.h"

namespace dialogs {

const QString kNoneFits = QStringLiteral("没有符合的");

OptionDialog::OptionDialog(const OptionDef &def, QWidget *owner) : FeatureDialog(owner), def_(def)
{
    // The object name keys the memo texts, so it is set before any memo is added.
    setObjectName(def.className);
    setWindowTitle(def.caption);
    setClientSize(def.client.width(), def.client.height());

    illustration_ = forms::place(new forms::PictureBox(this, def.imageMode), "Image1", def.image.x(), def.image.y(),
                                 def.image.width(), def.image.height());
    options_ = forms::place(new forms::RadioGroup(this), "Rdo", def.rdo.x(), def.rdo.y(), def.rdo.width(), def.rdo.height());
    options_->setTitle(def.groupCaption);
    options_->setColumns(def.columns);
    options_->setItems(def.options);
    // Set before the signal is connected, so no change fires here; the opening picture is loaded
    // below instead.
    options_->setCurrentIndex(def.defaultOption);
    connect(options_, &forms::RadioGroup::currentIndexChanged, this, forms::guarded([this] { showSelectedIllustration(); }));
    addPictureCaption(def.label);
    okButton_ = addOkButton(def.ok);
    cancelButton_ = addCancelButton(def.cancel);

    // The definition carries the picture of the default option.
    QImage opening;
    const text::GbText name = pictureName(def.defaultOption);
    if (!name.empty() && content::LoadIllustration(opening, name))
        illustration_->setPicture(opening, forms::sharpIllustration(name));
    // Without a loaded picture the box is named plain "示意图".
    namePicture(illustration_->isEmpty() ? 0 : def.defaultOption);
}

void OptionDialog::proposeOptions(const std::vector<int> &options)
{
    bool selected = false;
    for (int k : options) {
        // Option 0 is never proposed; a missing button is skipped.
        QRadioButton *button = k > 0 ? options_->button(k) : nullptr;
        if (!button)
            continue;
        button->setText(def_.options.value(k) + QStringLiteral(" 照片建议"));
        QPalette marked = button->palette();
        marked.setColor(QPalette::WindowText, QColor(170, 0, 0));
        button->setPalette(marked);
        if (!selected) {
            options_->setCurrentIndex(k);
            selected = true;
        }
    }
    // The illustration changes only when some option was proposed; otherwise the selection is left
    // as it was.
    if (selected)
        showSelectedIllustration();
}

void OptionDialog::namePicture(int k)
{
    illustration_->setAccessibleName(k > 0 ? QStringLiteral("示意图：") + def_.options.value(k) : QStringLiteral("示意图"));
}

text::GbText OptionDialog::pictureName(int k) const
{
    // Example: with firstPictured 2 and prefix P, option 3 gives "P2", and option 1 gives the
    // empty text.
    if (k < def_.firstPictured || k <= 0 || k >= def_.options.size())
        return {};
    return text::GbText::fromUnicode(def_.prefix + QString::number(k - def_.firstPictured + 1));
}

bool OptionDialog::selectReading(int readingId)
{
    // Only options 1 to size − 1 can be reached; option 0 reads nothing.
    const int k = readingId - def_.base;
    if (k <= 0 || k >= def_.options.size())
        return false;
    options_->setCurrentIndex(k);
    showSelectedIllustration();
    return true;
}

void OptionDialog::showSelectedIllustration()
{
    const int k = options_->currentIndex();
    // Option 0 and options before firstPictured clear the picture.
    if (k >= def_.firstPictured && k > 0) {
        QImage bitmap;
        content::LoadIllustration(bitmap, pictureName(k));
        illustration_->setPicture(bitmap, forms::sharpIllustration(pictureName(k)));
        namePicture(k);
    } else {
        illustration_->clear();
        namePicture(0);
    }
}

void OptionDialog::acceptSelection()
{
    const int k = options_->currentIndex();
    content::ChosenForm chosen;
    if (k > 0) {
        // An option without a picture gives an empty illustration. The ChosenForm then counts as
        // empty, even though it has a caption.
        chosen.illustration = pictureName(k).toUnicode().toUpper();
        chosen.caption = def_.options.value(k);
    }
    setChosenForm(std::move(chosen));
    // Browse mode shows the reading of a form and stays open; OK on "没有符合的" ends it.
    finishWith(k > 0 ? content::ReadingText(def_.base + k) : text::GbText(), k > 0);
    // Browse mode does not end the dialog in finishWith, so OK on "没有符合的" closes it here.
    if (!guidedMode() && k <= 0)
        accept();
}

}  // namespace dialogs
