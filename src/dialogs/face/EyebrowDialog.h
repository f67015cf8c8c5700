// The eyebrow dialog (中停-眉).
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class EyebrowDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit EyebrowDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern EyebrowDialog *Frm2_mei;

}  // namespace dialogs
