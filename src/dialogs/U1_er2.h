// The ear dialog (上停-耳).
#pragma once

#include "OptionDialog.h"

class TFrm1_er : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrm1_er(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::PictureBox *Imagea = nullptr;    // header picture: an ear with its parts lettered
    forms::Memo *Memo1 = nullptr;           // the ear: childhood, health and family; ear types
};

extern TFrm1_er *Frm1_er;
