/*
 * Builds the mouth dialog: the static OptionDef gives six options in one column with their
 * picture, and the constructor adds a lip picture and a description memo side by side above them,
 * then sets the focus order.
 */
#include "MouthDialog.h"

namespace dialogs {

MouthDialog *Frm3_kou = nullptr;

const OptionDef &MouthDialog::Definition()
{
    // Created on the first call and shared by all later ones.
    static const OptionDef def{
        .className = QStringLiteral("TFrm3_kou"),
        .caption = QStringLiteral("下停-口"),
        .client = {454, 266},
        .groupCaption = QStringLiteral("请选择一种口型"),
        .options = {kNoneFits, QStringLiteral("樱桃口"), QStringLiteral("仰月口"), QStringLiteral("覆舟口"),
                    QStringLiteral("皱纹口"), QStringLiteral("吹火口")},
        .columns = 1,
        .defaultOption = 0,
        .base = 270,
        .prefix = QStringLiteral("f_3_kou"),
        .firstPictured = 1,
        .rdo = {8, 128, 185, 129},
        .image = {208, 144, 153, 65},
        .label = {256, 128, 42, 14},
        .ok = {208, 232, 65, 25},
        .cancel = {296, 232, 65, 25},
    };
    return def;
}

MouthDialog::MouthDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    addPicture("Imagea", {8, 8, 137, 97}, QStringLiteral("TFrm3_kou.Imagea"), QStringLiteral("口唇图"));
    auto *description = addMemo("Memo1", {152, 8, 297, 113}, true, true);
    // Memo first, option group last.
    setTabOrderList({description, okButton(), cancelButton(), optionGroup()});
}

}  // namespace dialogs
