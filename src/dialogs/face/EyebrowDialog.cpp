/*
 * Builds the eyebrow dialog: Definition holds its static OptionDef with twelve options in two
 * columns, OptionDialog lays them out from it, and the constructor adds a wide description memo
 * above them before setting the focus order.
 */
#include "EyebrowDialog.h"

namespace dialogs {

EyebrowDialog *Frm2_mei = nullptr;

const OptionDef &EyebrowDialog::Definition()
{
    // Its initializer runs once, on the first call, even when that call comes from the
    // constructor's base initializer.
    static const OptionDef def{
        .className = QStringLiteral("TFrm2_mei"),
        .caption = QStringLiteral("中停-眉"),
        .client = {473, 311},
        .groupCaption = QStringLiteral("选择一种眉型"),
        .options = {kNoneFits, QStringLiteral("眉长而秀色润"), QStringLiteral("眉交连"), QStringLiteral("眉短"),
                    QStringLiteral("弯月眉"), QStringLiteral("柳叶眉"), QStringLiteral("一字眉"), QStringLiteral("八字眉"),
                    QStringLiteral("眉头带箭"), QStringLiteral("眉毛杂乱眉骨高"), QStringLiteral("眉粗折断"),
                    QStringLiteral("高低眉")},
        .columns = 2,
        .defaultOption = 1,
        .base = 150,
        .prefix = QStringLiteral("f_2_mei"),
        .firstPictured = 1,
        .rdo = {8, 152, 265, 153},
        .image = {288, 160, 177, 105},
        .label = {344, 144, 42, 14},
        .ok = {304, 272, 65, 25},
        .cancel = {384, 272, 65, 25},
    };
    return def;
}

EyebrowDialog::EyebrowDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    auto *description = addMemo("Memo1", {8, 8, 457, 129}, false, false);
    // The memo takes focus first and the option group last.
    setTabOrderList({description, okButton(), cancelButton(), optionGroup()});
}

}  // namespace dialogs
