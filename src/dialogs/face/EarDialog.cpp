/*
 * Builds the ear dialog: Definition returns one static OptionDef that OptionDialog lays out, and
 * the constructor then adds an ear-parts picture and a description memo side by side above the
 * options and sets the focus order.
 */
#include "EarDialog.h"

namespace dialogs {

EarDialog *Frm1_er = nullptr;

const OptionDef &EarDialog::Definition()
{
    // Five options, kNoneFits first; defaultOption is 1 here, while most face tables shown use 0.
    static const OptionDef def{
        .className = QStringLiteral("TFrm1_er"),
        .caption = QStringLiteral("上停-耳"),
        .client = {599, 456},
        .groupCaption = QStringLiteral("选择符合的耳型"),
        .options = {kNoneFits, QStringLiteral("反廓耳"), QStringLiteral("鸡咀耳"), QStringLiteral("耳珠朝口"),
                    QStringLiteral("耳贴脑")},
        .columns = 1,
        .defaultOption = 1,
        .base = 140,
        .prefix = QStringLiteral("f_1_e"),
        .firstPictured = 1,
        .rdo = {208, 264, 185, 121},
        .image = {16, 264, 185, 185},
        .label = {80, 248, 42, 14},
        .ok = {224, 416, 57, 25},
        .cancel = {304, 416, 57, 25},
    };
    return def;
}

EarDialog::EarDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    addPicture("Imagea", {8, 8, 161, 233}, QStringLiteral("TFrm1_er.Imagea"), QStringLiteral("耳朵各部位图"));
    auto *description = addMemo("Memo1", {176, 8, 417, 233}, true, true);
    // Description first, option group last.
    setTabOrderList({description, okButton(), cancelButton(), optionGroup()});
}

}  // namespace dialogs
