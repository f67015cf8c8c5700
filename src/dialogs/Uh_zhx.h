// The head line dialog (智慧线).
#pragma once

#include "OptionDialog.h"

class TFrmh_zhx : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrmh_zhx(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern TFrmh_zhx *Frmh_zhx;
