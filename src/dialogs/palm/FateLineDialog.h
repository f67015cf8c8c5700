// The fate line dialog (命运线).
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class FateLineDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit FateLineDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern FateLineDialog *Frmh_myx;

}  // namespace dialogs
