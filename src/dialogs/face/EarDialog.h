// The ear dialog (上停-耳).
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class EarDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit EarDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern EarDialog *Frm1_er;

}  // namespace dialogs
