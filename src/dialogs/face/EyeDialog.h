// The eye dialog (中停-眼).
#pragma once

#include "dialogs/OptionDialog.h"

class EyeDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit EyeDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::Memo *Memo1 = nullptr;           // what the eyes tell, spirit before shape
};

extern EyeDialog *Frm2_yan;
