// The sun line dialog (太阳线).
#pragma once

#include "OptionDialog.h"

class TFrmh_sun : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrmh_sun(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern TFrmh_sun *Frmh_sun;
