// The hand shape dialog (手型).
#pragma once

#include "OptionDialog.h"

class TFrmh_head : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrmh_head(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern TFrmh_head *Frmh_head;
