// The cheekbone dialog (中停-颧).
#pragma once

#include "OptionDialog.h"

class TFrm2_quan : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrm2_quan(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::Memo *Memo1 = nullptr;           // the cheekbones as power, matched with the nose
    forms::PictureBox *Imagea = nullptr;    // header picture: eyes, cheeks and nose
};

extern TFrm2_quan *Frm2_quan;
