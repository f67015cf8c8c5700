// The forehead dialog (上停-额).
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class ForeheadDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit ForeheadDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern ForeheadDialog *Frm1_e;

}  // namespace dialogs
