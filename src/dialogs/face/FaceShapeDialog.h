// The face shape dialog (面型鉴别): ten outlines of the whole face.
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class FaceShapeDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit FaceShapeDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern FaceShapeDialog *FrmMian10;

}  // namespace dialogs
