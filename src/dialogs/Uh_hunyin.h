// The marriage line dialog (婚姻线).
#pragma once

#include "OptionDialog.h"

class TFrmh_hunyin : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrmh_hunyin(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern TFrmh_hunyin *Frmh_hunyin;
