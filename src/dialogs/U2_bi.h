// The nose dialog (中停-鼻).
#pragma once

#include "OptionDialog.h"

class TFrm2_bi : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrm2_bi(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::Memo *Memo1 = nullptr;           // the nose as wealth and health; its positions and ages
    forms::PictureBox *Imagea = nullptr;    // header picture: a face from the front, eyes to mouth
};

extern TFrm2_bi *Frm2_bi;
