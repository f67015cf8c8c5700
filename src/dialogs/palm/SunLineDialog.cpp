/*
 * Defines the sun line dialog as data: one fixed OptionDef holds its caption, option texts and
 * control rectangles, and the constructor passes it to OptionDialog before listing the tab order.
 */
#include "SunLineDialog.h"

namespace dialogs {

SunLineDialog *Frmh_sun = nullptr;

const OptionDef &SunLineDialog::Definition()
{
    // Built once, on the first call, and shared by reference. Its radio group is the widest of
    // these line dialogs (217 pixels) because its six starting points have the longest texts.
    // defaultOption 0 names the kNoneFits entry.
    static const OptionDef def{
        .className = QStringLiteral("TFrmh_sun"),
        .caption = QStringLiteral("太阳线-表示人生的成功关键"),
        .client = {422, 253},
        .groupCaption = QStringLiteral("太阳线的形状"),
        .options = {kNoneFits, QStringLiteral("由月丘出发朝无名指延伸"), QStringLiteral("由生命线出发，朝无名指延伸"),
                    QStringLiteral("由火星平原出发，朝无名指延伸"), QStringLiteral("由水星丘出发，朝无名指延伸"),
                    QStringLiteral("由感情线出发，朝无名指延伸"), QStringLiteral("由手腕的上方出发，朝无名指延伸")},
        .columns = 1,
        .defaultOption = 0,
        .base = 360,
        .prefix = QStringLiteral("sun0"),
        .firstPictured = 1,
        .rdo = {200, 16, 217, 193},
        .image = {8, 24, 185, 225},
        .label = {72, 8, 42, 14},
        .ok = {216, 216, 65, 25},
        .cancel = {296, 216, 65, 25},
    };
    return def;
}

SunLineDialog::SunLineDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    setTabOrderList({okButton(), cancelButton(), optionGroup()});
}

}  // namespace dialogs
