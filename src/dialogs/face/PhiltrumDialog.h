// The philtrum dialog (下停-人中).
#pragma once

#include "dialogs/OptionDialog.h"

class PhiltrumDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit PhiltrumDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::PictureBox *Imagea = nullptr;    // header picture: nose and mouth
    forms::Memo *Memo1 = nullptr;           // the philtrum: age 51, life force and children
};

extern PhiltrumDialog *Frm3_ren;
