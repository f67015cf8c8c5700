// The chin dialog (下停-下巴): no description, the focus starts on OK.
#pragma once

#include "OptionDialog.h"

class TFrm3_xb : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrm3_xb(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern TFrm3_xb *Frm3_xb;
