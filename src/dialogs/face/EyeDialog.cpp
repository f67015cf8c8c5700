/*
 * Builds the eye dialog from one static OptionDef, created on the first Definition call and reused
 * by every later one; the constructor adds only a description memo across the top and sets the
 * focus order.
 */
#include "EyeDialog.h"

namespace dialogs {

EyeDialog *Frm2_yan = nullptr;

const OptionDef &EyeDialog::Definition()
{
    // Nine options in two columns; defaultOption is 4, where the other face tables shown use 0 or
    // 1.
    static const OptionDef def{
        .className = QStringLiteral("TFrm2_yan"),
        .caption = QStringLiteral("中停-眼"),
        .client = {416, 329},
        .groupCaption = QStringLiteral("选择一种眼型"),
        .options = {kNoneFits, QStringLiteral("眼大无神"), QStringLiteral("上三白眼"), QStringLiteral("四白眼"),
                    QStringLiteral("眼大有神"), QStringLiteral("眼细"), QStringLiteral("下三白眼"), QStringLiteral("斜视眼"),
                    QStringLiteral("桃花眼")},
        .columns = 2,
        .defaultOption = 4,
        .base = 170,
        .prefix = QStringLiteral("f_2_yan"),
        .firstPictured = 4,
        .rdo = {8, 184, 193, 137},
        .image = {208, 192, 201, 97},
        .label = {272, 176, 42, 14},
        .ok = {240, 296, 65, 25},
        .cancel = {320, 296, 65, 25},
    };
    return def;
}

EyeDialog::EyeDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    auto *description = addMemo("Memo1", {8, 8, 401, 161}, false, false);
    // Memo, then both buttons, then the options.
    setTabOrderList({description, okButton(), cancelButton(), optionGroup()});
}

}  // namespace dialogs
