// The nasolabial fold dialog (下停-法令).
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class NasolabialDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit NasolabialDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern NasolabialDialog *Frm3_fa;

}  // namespace dialogs
