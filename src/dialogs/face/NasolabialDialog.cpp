/*
 * Builds the nasolabial-fold dialog from a static OptionDef of six one-column options. The
 * constructor adds a description memo on the right and a fold picture on the left, both above the
 * options, then sets the focus order.
 */
#include "NasolabialDialog.h"

namespace dialogs {

NasolabialDialog *Frm3_fa = nullptr;

const OptionDef &NasolabialDialog::Definition()
{
    // Initialised once; the reference returned stays valid after the call.
    static const OptionDef def{
        .className = QStringLiteral("TFrm3_fa"),
        .caption = QStringLiteral("下停-法令"),
        .client = {397, 312},
        .groupCaption = QStringLiteral("选择一种符合的法令"),
        .options = {kNoneFits, QStringLiteral("法令纹不够开阔"), QStringLiteral("法令开阔"), QStringLiteral("左右法令对称深长"),
                    QStringLiteral("双重法令"), QStringLiteral("法令短而入口")},
        .columns = 1,
        .defaultOption = 0,
        .base = 260,
        .prefix = QStringLiteral("f_3_fa"),
        .firstPictured = 3,
        .rdo = {8, 144, 185, 161},
        .image = {208, 152, 177, 121},
        .label = {272, 136, 42, 14},
        .ok = {232, 280, 65, 25},
        .cancel = {312, 280, 65, 25},
    };
    return def;
}

NasolabialDialog::NasolabialDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    auto *description = addMemo("Memo1", {184, 8, 209, 121}, false, false);
    addPicture("Imagea", {8, 8, 169, 121}, QStringLiteral("TFrm3_fa.Imagea"), QStringLiteral("法令纹部位图"));
    // The memo leads the chain even though the picture sits to its left.
    setTabOrderList({description, okButton(), cancelButton(), optionGroup()});
}

}  // namespace dialogs
