// The option dialog: a feature dialog that offers the forms of one feature as a radio
// group, shows an illustration of the selected form and gives the reading of the chosen
// form on OK. Every option dialog is this class with constants of its own (OptionDef) and
// its own description memos and header pictures.
#pragma once

#include "FeatureDialog.h"

#include <QRect>
#include <QStringList>

namespace dialogs {

struct OptionDef {
    QString className;  // also the window's object name and the key of its memo texts
    QString caption;
    QSize client;
    QString groupCaption;
    QStringList options;  // option 0 "没有符合的" first
    int columns = 1;
    int defaultOption = 0;
    int base = 0;           // option k reads base + k
    QString prefix;         // illustration name = prefix + (k - firstPictured + 1)
    int firstPictured = 1;  // options from here on have a picture
    QRect rdo, image, label, ok, cancel;
    forms::PictureBox::Mode imageMode = forms::PictureBox::Mode::Stretch;
};

// The caption of option 0 in every option dialog.
extern const QString kNoneFits;

class OptionDialog : public FeatureDialog {
    Q_OBJECT
public:
    // The illustration name that option k forms, or the empty text when k has no picture.
    text::GbText pictureName(int k) const;
    // Marks the options a photo proposes with "照片建议" beside them and selects the first;
    // indices outside the options are left alone. The user confirms or changes the choice.
    void proposeOptions(const std::vector<int> &options);
    // Selects the option that reads `readingId` and shows its illustration.
    bool selectReading(int readingId) override;

protected:
    OptionDialog(const OptionDef &def, QWidget *owner);

    // For the tab order of a dialog's own controls.
    forms::RadioGroup *optionGroup() const { return options_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

    // Option k (from 1) reads base + k; option 0 ("没有符合的") reads nothing.
    void acceptSelection() override;

private:
    // Shows the illustration of the selected option, or none.
    void showSelectedIllustration();
    // The picture's accessible name: "示意图：" and the option it shows, or "示意图" alone.
    void namePicture(int k);

    const OptionDef &def_;
    forms::PictureBox *illustration_ = nullptr;
    forms::RadioGroup *options_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};

}  // namespace dialogs
