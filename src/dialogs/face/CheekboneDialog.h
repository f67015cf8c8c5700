// The cheekbone dialog (中停-颧).
#pragma once

#include "dialogs/OptionDialog.h"

class CheekboneDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit CheekboneDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::Memo *Memo1 = nullptr;           // the cheekbones as power, matched with the nose
    forms::PictureBox *Imagea = nullptr;    // header picture: eyes, cheeks and nose
};

extern CheekboneDialog *Frm2_quan;
