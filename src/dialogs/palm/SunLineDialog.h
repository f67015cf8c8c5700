// The sun line dialog (太阳线).
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class SunLineDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit SunLineDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern SunLineDialog *Frmh_sun;

}  // namespace dialogs
