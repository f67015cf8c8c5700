// The eyebrow dialog (中停-眉).
#pragma once

#include "OptionDialog.h"

class TFrm2_mei : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrm2_mei(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::Memo *Memo1 = nullptr;           // the middle zone, the brows' positions and their faults
};

extern TFrm2_mei *Frm2_mei;
