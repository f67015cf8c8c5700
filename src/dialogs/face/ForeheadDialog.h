// The forehead dialog (上停-额).
#pragma once

#include "dialogs/OptionDialog.h"

class ForeheadDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit ForeheadDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::Memo *Memo1 = nullptr;         // the forehead in brief
    forms::PictureBox *Image87 = nullptr; // the forehead's annual positions 15 to 30
    forms::Memo *Memo2 = nullptr;         // those positions one by one
};

extern ForeheadDialog *Frm1_e;
