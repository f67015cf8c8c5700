/*
 * Builds the head-line dialog from its static OptionDef alone: a picture on the left, seven
 * one-column options on the right, and a constructor that only sets the focus order.
 */
#include "HeadLineDialog.h"

namespace dialogs {

HeadLineDialog *Frmh_zhx = nullptr;

const OptionDef &HeadLineDialog::Definition()
{
    // Built on the first call. Its rects match FateLineDialog's except for the buttons, which sit
    // 24 further right (OK at 288 against 264).
    static const OptionDef def{
        .className = QStringLiteral("TFrmh_zhx"),
        .caption = QStringLiteral("智慧线-表示知性的发达"),
        .client = {470, 259},
        .groupCaption = QStringLiteral("智慧线的形状"),
        .options = {kNoneFits, QStringLiteral("起点在生命线上方"), QStringLiteral("起点与生命线在同一位置，横切过手掌"),
                    QStringLiteral("起点与生命线在同一位置，朝月丘中央延伸"), QStringLiteral("末端有三条以上的分叉线"),
                    QStringLiteral("起底处呈锁状"), QStringLiteral("起点处在生命线下方")},
        .columns = 1,
        .defaultOption = 0,
        .base = 330,
        .prefix = QStringLiteral("zh0"),
        .firstPictured = 1,
        .rdo = {200, 16, 265, 193},
        .image = {8, 24, 185, 225},
        .label = {72, 8, 42, 14},
        .ok = {288, 216, 65, 25},
        .cancel = {368, 216, 65, 25},
    };
    return def;
}

HeadLineDialog::HeadLineDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    setTabOrderList({okButton(), cancelButton(), optionGroup()});
}

}  // namespace dialogs
