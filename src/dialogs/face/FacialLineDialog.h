// The facial line dialog (面上纹线): a check list of the lines a face can show, with the
// illustration of the highlighted line; OK joins the readings of all ticked lines.
#pragma once

#include "dialogs/FeatureDialog.h"

namespace dialogs {

class FacialLineDialog : public FeatureDialog {
    Q_OBJECT
public:
    // Line i of the check list reads this ID + i.
    static constexpr int kFirstReading = 431;

    explicit FacialLineDialog(QWidget *owner = nullptr);

private:
    // Shows the illustration of the highlighted line.
    void showHighlightedIllustration();
    // The readings of the ticked lines, joined (see tickedReadings).
    void acceptSelection() override;

    forms::PictureBox *illustration_ = nullptr;  // the highlighted line, at the picture's own size
    forms::CheckList *lines_ = nullptr;          // the 16 lines; line i reads kFirstReading + i, shows fo_(i+1)
};

extern FacialLineDialog *Frmo_wen;

}  // namespace dialogs
