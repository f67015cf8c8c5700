// The heart line dialog (感情线); its caption has a blank after the hyphen.
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class HeartLineDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit HeartLineDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern HeartLineDialog *Frmh_gqx;

}  // namespace dialogs
