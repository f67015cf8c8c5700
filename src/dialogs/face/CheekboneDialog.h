// The cheekbone dialog (中停-颧).
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class CheekboneDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit CheekboneDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern CheekboneDialog *Frm2_quan;

}  // namespace dialogs
