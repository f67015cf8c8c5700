/*
 * Builds the cheekbone dialog from one static OptionDef: Definition fills the table on its first
 * call and returns that same object every time after. The constructor passes it to OptionDialog,
 * then adds a description memo and a labelled cheekbone picture and sets the focus order.
 */
#include "CheekboneDialog.h"

namespace dialogs {

CheekboneDialog *Frm2_quan = nullptr;

const OptionDef &CheekboneDialog::Definition()
{
    // Initialised once, on the first call, even when that call comes from the constructor's base
    // initializer; the reference stays valid for the program's life. Eight options, kNoneFits
    // first.
    static const OptionDef def{
        .className = QStringLiteral("TFrm2_quan"),
        .caption = QStringLiteral("中停-颧"),
        .client = {531, 288},
        .groupCaption = QStringLiteral("选择一种颧型"),
        .options = {kNoneFits, QStringLiteral("两颧过高突出或露骨而尖，或面皮紧如绷鼓"), QStringLiteral("颧骨过高"),
                    QStringLiteral("两颧平泻或低陷"), QStringLiteral("颧柄低、小巧者"), QStringLiteral("颧两边出现啡褐色"),
                    QStringLiteral("两颧饱满又圆秀"), QStringLiteral("破颧")},
        .columns = 1,
        .defaultOption = 0,
        .base = 230,
        .prefix = QStringLiteral("f_2_quan"),
        .firstPictured = 6,
        .rdo = {8, 120, 265, 161},
        .image = {288, 136, 177, 113},
        .label = {352, 120, 42, 14},
        .ok = {312, 256, 65, 25},
        .cancel = {392, 256, 65, 25},
    };
    return def;
}

CheekboneDialog::CheekboneDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    auto *description = addMemo("Memo1", {184, 8, 345, 105}, false, true);
    addPicture("Imagea", {8, 16, 169, 89}, QStringLiteral("TFrm2_quan.Imagea"), QStringLiteral("颧骨部位图"));
    // The option group comes before OK and Cancel here, so Tab reaches the choices before the
    // buttons.
    setTabOrderList({description, optionGroup(), okButton(), cancelButton()});
}

}  // namespace dialogs
