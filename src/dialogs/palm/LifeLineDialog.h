// The life line dialog (生命线).
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class LifeLineDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit LifeLineDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern LifeLineDialog *Frmh_smx;

}  // namespace dialogs
