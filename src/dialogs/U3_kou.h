// The mouth dialog (下停-口).
#pragma once

#include "OptionDialog.h"

class TFrm3_kou : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrm3_kou(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::PictureBox *Imagea = nullptr;    // header picture: lips in close-up
    forms::Memo *Memo1 = nullptr;           // the mouth, the lips and habits of the mouth
};

extern TFrm3_kou *Frm3_kou;
