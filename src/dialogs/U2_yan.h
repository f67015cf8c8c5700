// The eye dialog (中停-眼).
#pragma once

#include "OptionDialog.h"

class TFrm2_yan : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrm2_yan(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::Memo *Memo1 = nullptr;           // what the eyes tell, spirit before shape
};

extern TFrm2_yan *Frm2_yan;
