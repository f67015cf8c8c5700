/*
 * Defines the life line dialog as data: one fixed OptionDef holds its caption, option texts and
 * control rectangles, and the constructor passes it to OptionDialog before listing the tab order.
 */
#include "LifeLineDialog.h"

namespace dialogs {

LifeLineDialog *Frmh_smx = nullptr;

const OptionDef &LifeLineDialog::Definition()
{
    // Built once, on the first call, and returned by reference to every caller. The options hold
    // kNoneFits at index 0, which defaultOption 0 names, and then six line shapes.
    static const OptionDef def{
        .className = QStringLiteral("TFrmh_smx"),
        .caption = QStringLiteral("生命线-表示生命的强弱"),
        .client = {376, 254},
        .groupCaption = QStringLiteral("生命线的形状"),
        .options = {kNoneFits, QStringLiteral("在中指的中心线外侧弯曲"), QStringLiteral("在中指中心线内侧弯曲"),
                    QStringLiteral("在中指的中心线弯曲"), QStringLiteral("在途中断裂"), QStringLiteral("在途中分成两叉"),
                    QStringLiteral("呈直线,到途中弯曲")},
        .columns = 1,
        .defaultOption = 0,
        .base = 320,
        .prefix = QStringLiteral("sm0"),
        .firstPictured = 1,
        .rdo = {200, 16, 169, 193},
        .image = {8, 24, 185, 225},
        .label = {72, 8, 42, 14},
        .ok = {216, 216, 65, 25},
        .cancel = {296, 216, 65, 25},
    };
    return def;
}

LifeLineDialog::LifeLineDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    setTabOrderList({okButton(), cancelButton(), optionGroup()});
}

}  // namespace dialogs
