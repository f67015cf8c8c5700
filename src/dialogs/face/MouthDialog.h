// The mouth dialog (下停-口).
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class MouthDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit MouthDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern MouthDialog *Frm3_kou;

}  // namespace dialogs
