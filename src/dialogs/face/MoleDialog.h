// The mole and mark dialog (面上的痣与墨): a check list of the places on the face where a
// mark is read; OK joins the readings of all ticked places.
#pragma once

#include "dialogs/FeatureDialog.h"

namespace dialogs {

class MoleDialog : public FeatureDialog {
    Q_OBJECT
public:
    // Line i of the check list reads this ID + i.
    static constexpr int kFirstReading = 401;

    explicit MoleDialog(QWidget *owner = nullptr);

private:
    // The readings of the ticked places, joined (see tickedReadings).
    void acceptSelection() override;

    forms::CheckList *places_ = nullptr;  // the 24 places; place i reads kFirstReading + i
};

extern MoleDialog *Frmo_zhi;

}  // namespace dialogs
