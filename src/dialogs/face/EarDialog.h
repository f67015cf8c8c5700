// The ear dialog (上停-耳).
#pragma once

#include "dialogs/OptionDialog.h"

class EarDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit EarDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::PictureBox *Imagea = nullptr;    // header picture: an ear with its parts lettered
    forms::Memo *Memo1 = nullptr;           // the ear: childhood, health and family; ear types
};

extern EarDialog *Frm1_er;
