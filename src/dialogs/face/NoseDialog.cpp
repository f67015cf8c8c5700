/*
 * Builds the nose dialog: Definition keeps a static OptionDef of twelve options in two columns,
 * OptionDialog lays them out, and the constructor adds a tall description memo and a nose picture
 * side by side above the options before setting the focus order.
 */
#include "NoseDialog.h"

namespace dialogs {

NoseDialog *Frm2_bi = nullptr;

const OptionDef &NoseDialog::Definition()
{
    // kNoneFits plus eleven shapes; defaultOption is 0.
    static const OptionDef def{
        .className = QStringLiteral("TFrm2_bi"),
        .caption = QStringLiteral("中停-鼻"),
        .client = {564, 402},
        .groupCaption = QStringLiteral("选择一种鼻型"),
        .options = {kNoneFits, QStringLiteral("鹿"), QStringLiteral("不正"), QStringLiteral("三湾"), QStringLiteral("凸梁"),
                    QStringLiteral("头尖"), QStringLiteral("尖"), QStringLiteral("勾"), QStringLiteral("凹"),
                    QStringLiteral("参差"), QStringLiteral("孔仰露"), QStringLiteral("有节")},
        .columns = 2,
        .defaultOption = 0,
        .base = 210,
        .prefix = QStringLiteral("f_2_bi"),
        .firstPictured = 8,
        .rdo = {32, 248, 217, 145},
        .image = {264, 256, 177, 105},
        .label = {320, 240, 42, 14},
        .ok = {288, 368, 65, 25},
        .cancel = {368, 368, 65, 25},
    };
    return def;
}

NoseDialog::NoseDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    auto *description = addMemo("Memo1", {208, 0, 353, 233}, true, true);
    addPicture("Imagea", {8, 8, 193, 225}, QStringLiteral("TFrm2_bi.Imagea"), QStringLiteral("鼻子部位图"));
    // Memo first, option group last.
    setTabOrderList({description, okButton(), cancelButton(), optionGroup()});
}

}  // namespace dialogs
