// The fingernail dialog (指甲): the one mirrored palm layout, the picture drawn at its
// natural size and clipped by its box.
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class FingernailDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit FingernailDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern FingernailDialog *Frmh_zhijia;

}  // namespace dialogs
