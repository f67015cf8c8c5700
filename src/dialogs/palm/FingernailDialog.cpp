/*
 * Builds the fingernail dialog from its static OptionDef alone; the constructor sets only the
 * focus order.
 */
#include "FingernailDialog.h"

namespace dialogs {

FingernailDialog *Frmh_zhijia = nullptr;

const OptionDef &FingernailDialog::Definition()
{
    // The options sit on the left and the picture on the right, the reverse of the other palm
    // tables here. It is also the only table shown that sets imageMode, to Clip, while the rest
    // keep the default.
    static const OptionDef def{
        .className = QStringLiteral("TFrmh_zhijia"),
        .caption = QStringLiteral("指甲"),
        .client = {367, 247},
        .groupCaption = QStringLiteral("选择指甲"),
        .options = {kNoneFits, QStringLiteral("长指甲"), QStringLiteral("标准指甲"), QStringLiteral("圆指甲"),
                    QStringLiteral("短指甲"), QStringLiteral("贝形指甲"), QStringLiteral("蛋形指甲"),
                    QStringLiteral("长窄的指甲"), QStringLiteral("扁平呈四角形")},
        .columns = 1,
        .defaultOption = 0,
        .base = 310,
        .prefix = QStringLiteral("zj0"),
        .firstPictured = 1,
        .rdo = {8, 16, 113, 209},
        .image = {128, 24, 233, 185},
        .label = {216, 8, 42, 14},
        .ok = {168, 216, 65, 25},
        .cancel = {248, 216, 65, 25},
        .imageMode = forms::PictureBox::Mode::Clip,
    };
    return def;
}

FingernailDialog::FingernailDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    // OK first, options last.
    setTabOrderList({okButton(), cancelButton(), optionGroup()});
}

}  // namespace dialogs
