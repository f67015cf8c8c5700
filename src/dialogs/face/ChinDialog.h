// The chin dialog (下停-下巴): no description, the focus starts on OK.
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class ChinDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit ChinDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern ChinDialog *Frm3_xb;

}  // namespace dialogs
