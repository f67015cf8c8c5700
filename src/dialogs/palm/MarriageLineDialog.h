// The marriage line dialog (婚姻线).
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class MarriageLineDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit MarriageLineDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern MarriageLineDialog *Frmh_hunyin;

}  // namespace dialogs
