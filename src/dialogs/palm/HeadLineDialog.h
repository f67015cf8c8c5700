// The head line dialog (智慧线).
#pragma once

#include "dialogs/OptionDialog.h"

namespace dialogs {

class HeadLineDialog : public OptionDialog {
    Q_OBJECT
public:
    explicit HeadLineDialog(QWidget *owner = nullptr);
    static const OptionDef &Definition();
};

extern HeadLineDialog *Frmh_zhx;

}  // namespace dialogs
