/*
 * Defines the heart line dialog as data: one fixed OptionDef holds its caption, option texts and
 * control rectangles, and the constructor hands it to OptionDialog and then sets the tab order.
 */
#include "HeartLineDialog.h"

namespace dialogs {

HeartLineDialog *Frmh_gqx = nullptr;

const OptionDef &HeartLineDialog::Definition()
{
    // A function-local static, so it is built on the first call and shared by every instance, and
    // the returned reference stays valid for the program's run. Entry 0 of options is kNoneFits,
    // which defaultOption 0 names; the six line shapes follow it.
    static const OptionDef def{
        .className = QStringLiteral("TFrmh_gqx"),
        .caption = QStringLiteral("感情线- 表示感情与感受性"),
        .client = {399, 253},
        .groupCaption = QStringLiteral("感情线的形状"),
        .options = {kNoneFits, QStringLiteral("延伸到木星丘的末端"), QStringLiteral("延伸到木星丘"),
                    QStringLiteral("延伸到木星丘与土星丘的中间"), QStringLiteral("末端有二条分叉线"),
                    QStringLiteral("呈一直线到中指的下方为止"), QStringLiteral("朝向中指")},
        .columns = 1,
        .defaultOption = 0,
        .base = 340,
        .prefix = QStringLiteral("gq0"),
        .firstPictured = 1,
        .rdo = {200, 16, 193, 193},
        .image = {8, 24, 185, 225},
        .label = {72, 8, 42, 14},
        .ok = {216, 216, 65, 25},
        .cancel = {296, 216, 65, 25},
    };
    return def;
}

HeartLineDialog::HeartLineDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    setTabOrderList({okButton(), cancelButton(), optionGroup()});
}

}  // namespace dialogs
