// The nose dialog (中停-鼻).
#pragma once

#include "dialogs/OptionDialog.h"

class NoseDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit NoseDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::Memo *Memo1 = nullptr;           // the nose as wealth and health; its positions and ages
    forms::PictureBox *Imagea = nullptr;    // header picture: a face from the front, eyes to mouth
};

extern NoseDialog *Frm2_bi;
