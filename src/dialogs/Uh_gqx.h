// The heart line dialog (感情线); its caption has a blank after the hyphen.
#pragma once

#include "OptionDialog.h"

class TFrmh_gqx : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrmh_gqx(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern TFrmh_gqx *Frmh_gqx;
