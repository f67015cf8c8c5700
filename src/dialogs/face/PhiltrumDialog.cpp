/*
 * Builds the philtrum dialog from a static OptionDef of eleven options in two columns; the
 * constructor adds a philtrum picture and a description memo above them and sets the focus order.
 */
#include "PhiltrumDialog.h"

namespace dialogs {

PhiltrumDialog *Frm3_ren = nullptr;

const OptionDef &PhiltrumDialog::Definition()
{
    // Created on the first call only and returned by reference after that.
    static const OptionDef def{
        .className = QStringLiteral("TFrm3_ren"),
        .caption = QStringLiteral("下停-人中"),
        .client = {532, 289},
        .groupCaption = QStringLiteral("选择一种人中"),
        .options = {kNoneFits, QStringLiteral("人中上阔下窄"), QStringLiteral("人中歪斜"), QStringLiteral("人中有横纹"),
                    QStringLiteral("人中有直纹"), QStringLiteral("人中无须"), QStringLiteral("人中深长"),
                    QStringLiteral("人中浅短"), QStringLiteral("人中平滑"), QStringLiteral("人中有痣"),
                    QStringLiteral("人中上狭下宽")},
        .columns = 2,
        .defaultOption = 0,
        .base = 240,
        .prefix = QStringLiteral("f_3_ren"),
        .firstPictured = 6,
        .rdo = {16, 136, 257, 145},
        .image = {288, 144, 161, 105},
        .label = {344, 128, 42, 14},
        .ok = {304, 256, 65, 25},
        .cancel = {384, 256, 65, 25},
    };
    return def;
}

PhiltrumDialog::PhiltrumDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    addPicture("Imagea", {8, 8, 121, 113}, QStringLiteral("TFrm3_ren.Imagea"), QStringLiteral("人中部位图"));
    auto *description = addMemo("Memo1", {136, 8, 393, 113}, false, false);
    // Cancel comes before OK here, the reverse of every other dialog in this set, so Tab from the
    // memo lands on Cancel first.
    setTabOrderList({description, cancelButton(), okButton(), optionGroup()});
}

}  // namespace dialogs
