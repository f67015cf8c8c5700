/*
 * Defines the marriage line dialog as data: one fixed OptionDef holds its caption, option texts
 * and control rectangles, and the constructor passes it to OptionDialog before listing the tab
 * order.
 */
#include "MarriageLineDialog.h"

namespace dialogs {

MarriageLineDialog *Frmh_hunyin = nullptr;

const OptionDef &MarriageLineDialog::Definition()
{
    // Built once, on the first call, and shared by reference. It has five shapes after kNoneFits,
    // one fewer than the other line dialogs, and defaultOption 0 names the kNoneFits entry.
    static const OptionDef def{
        .className = QStringLiteral("TFrmh_hunyin"),
        .caption = QStringLiteral("婚姻线-表示恋爱方式和婚姻生活"),
        .client = {376, 253},
        .groupCaption = QStringLiteral("婚姻线的形状"),
        .options = {kNoneFits, QStringLiteral("向上延伸"), QStringLiteral("向下延伸"), QStringLiteral("横向延伸，并拉得颇长"),
                    QStringLiteral("有记号出现"), QStringLiteral("出现数条，但都不明显")},
        .columns = 1,
        .defaultOption = 0,
        .base = 370,
        .prefix = QStringLiteral("hunyin0"),
        .firstPictured = 1,
        .rdo = {200, 16, 169, 193},
        .image = {8, 24, 185, 225},
        .label = {72, 8, 42, 14},
        .ok = {216, 216, 65, 25},
        .cancel = {296, 216, 65, 25},
    };
    return def;
}

MarriageLineDialog::MarriageLineDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    setTabOrderList({okButton(), cancelButton(), optionGroup()});
}

}  // namespace dialogs
