#include "ForeheadDialog.h"

namespace dialogs {

ForeheadDialog *Frm1_e = nullptr;

const OptionDef &ForeheadDialog::Definition()
{
    static const OptionDef def{
        .className = QStringLiteral("TFrm1_e"),
        .caption = QStringLiteral("上停-额"),
        .client = {647, 385},
        .groupCaption = QStringLiteral("选择符合的额头"),
        .options = {kNoneFits, QStringLiteral("额上有三条狐纹向上"), QStringLiteral("额上有王字纹"),
                    QStringLiteral("额上有山字纹"), QStringLiteral("额上横纹杂乱"), QStringLiteral("额上有悬针纹"),
                    QStringLiteral("Ｍ形额")},
        .columns = 1,
        .defaultOption = 0,
        .base = 200,
        .prefix = QStringLiteral("f_1_er"),
        .firstPictured = 5,
        .rdo = {56, 216, 185, 161},
        .image = {264, 232, 257, 113},
        .label = {368, 216, 42, 14},
        .ok = {328, 352, 65, 25},
        .cancel = {408, 352, 65, 25},
    };
    return def;
}

ForeheadDialog::ForeheadDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    auto *description = addMemo("Memo1", {8, 1, 633, 56}, false, false);
    addPicture("Image87", {8, 64, 281, 145}, QStringLiteral("TFrm1_e.Image87"), QStringLiteral("额头流年部位图"));
    auto *details = addMemo("Memo2", {296, 64, 345, 145}, true, true);
    details->setAccessibleName(windowTitle() + QStringLiteral(" 流年部位"));
    setTabOrderList({description, details, optionGroup(), okButton(), cancelButton()});
}

}  // namespace dialogs
