// The nasolabial fold dialog (下停-法令).
#pragma once

#include "dialogs/OptionDialog.h"

class NasolabialDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit NasolabialDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::Memo *Memo1 = nullptr;           // the folds from the nostrils to the mouth corners
    forms::PictureBox *Imagea = nullptr;    // header picture: nose and lips
};

extern NasolabialDialog *Frm3_fa;
