// The eye dialog (中停-眼).
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class EyeDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit EyeDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern EyeDialog *Frm2_yan;

}  // namespace dialogs
