// The fate line dialog (命运线).
#pragma once

#include "OptionDialog.h"

class TFrmh_myx : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrmh_myx(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern TFrmh_myx *Frmh_myx;
