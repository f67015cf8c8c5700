// The nose dialog (中停-鼻).
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class NoseDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit NoseDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern NoseDialog *Frm2_bi;

}  // namespace dialogs
