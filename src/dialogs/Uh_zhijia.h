// The fingernail dialog (指甲): the one mirrored palm layout, the picture drawn at its
// natural size and clipped by its box.
#pragma once

#include "OptionDialog.h"

class TFrmh_zhijia : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrmh_zhijia(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern TFrmh_zhijia *Frmh_zhijia;
