// The face shape dialog (面型鉴别): ten outlines of the whole face.
#pragma once

#include "OptionDialog.h"

class TFrmMian10 : public OptionDialog {
    Q_OBJECT
public:
    explicit TFrmMian10(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::Memo *Memo1 = nullptr;           // the five elements and the ten common face shapes
};

extern TFrmMian10 *FrmMian10;
