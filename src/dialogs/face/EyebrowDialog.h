// The eyebrow dialog (中停-眉).
#pragma once

#include "dialogs/OptionDialog.h"

class EyebrowDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit EyebrowDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::Memo *Memo1 = nullptr;           // the middle zone, the brows' positions and their faults
};

extern EyebrowDialog *Frm2_mei;
