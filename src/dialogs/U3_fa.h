// The nasolabial fold dialog (下停-法令).
#pragma once

#include "OptionDialog.h"

class TFrm3_fa : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrm3_fa(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::Memo *Memo1 = nullptr;           // the folds from the nostrils to the mouth corners
    forms::PictureBox *Imagea = nullptr;    // header picture: nose and lips
};

extern TFrm3_fa *Frm3_fa;
