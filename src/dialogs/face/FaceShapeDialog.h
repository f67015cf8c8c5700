// The face shape dialog (面型鉴别): ten outlines of the whole face.
#pragma once

#include "dialogs/OptionDialog.h"

class FaceShapeDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit FaceShapeDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();

    forms::Memo *Memo1 = nullptr;           // the five elements and the ten common face shapes
};

extern FaceShapeDialog *FrmMian10;
