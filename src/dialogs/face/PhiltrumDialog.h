// The philtrum dialog (下停-人中).
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class PhiltrumDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit PhiltrumDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern PhiltrumDialog *Frm3_ren;

}  // namespace dialogs
