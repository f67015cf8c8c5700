// The hand shape dialog (手型).
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class HandShapeDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit HandShapeDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern HandShapeDialog *Frmh_head;

}  // namespace dialogs
