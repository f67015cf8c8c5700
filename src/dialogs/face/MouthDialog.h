// The mouth dialog (下停-口).
#pragma once

#include "dialogs/OptionDialog.h"

class MouthDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit MouthDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::PictureBox *Imagea = nullptr;    // header picture: lips in close-up
    forms::Memo *Memo1 = nullptr;           // the mouth, the lips and habits of the mouth
};

extern MouthDialog *Frm3_kou;
