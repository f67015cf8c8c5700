// The forehead dialog (上停-额).
#pragma once

#include "OptionDialog.h"

class TFrm1_e : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrm1_e(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::Memo *Memo1 = nullptr;         // the forehead in brief
    forms::PictureBox *Image87 = nullptr; // the forehead's annual positions 15 to 30
    forms::Memo *Memo2 = nullptr;         // those positions one by one
};

extern TFrm1_e *Frm1_e;
