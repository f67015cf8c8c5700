// The philtrum dialog (下停-人中).
#pragma once

#include "OptionDialog.h"

class TFrm3_ren : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrm3_ren(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::PictureBox *Imagea = nullptr;    // header picture: nose and mouth
    forms::Memo *Memo1 = nullptr;           // the philtrum: age 51, life force and children
};

extern TFrm3_ren *Frm3_ren;
