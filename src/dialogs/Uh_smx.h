// The life line dialog (生命线).
#pragma once

#include "OptionDialog.h"

class TFrmh_smx : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrmh_smx(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern TFrmh_smx *Frmh_smx;
