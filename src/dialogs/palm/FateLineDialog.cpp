/*
 * Builds the fate-line dialog from its static OptionDef alone: the picture sits on the left, seven
 * one-column options on the right, and the constructor only sets the focus order.
 */
#include "FateLineDialog.h"

namespace dialogs {

FateLineDialog *Frmh_myx = nullptr;

const OptionDef &FateLineDialog::Definition()
{
    // Same option and picture rects as HeadLineDialog; only the button positions differ.
    static const OptionDef def{
        .className = QStringLiteral("TFrmh_myx"),
        .caption = QStringLiteral("命运线-表示命运的消长"),
        .client = {469, 253},
        .groupCaption = QStringLiteral("命运线的形状"),
        .options = {kNoneFits, QStringLiteral("由生命线出发，横切过感情线"), QStringLiteral("由月丘出发，朝土星丘延伸"),
                    QStringLiteral("由中指下方出发，一直到达感情线"), QStringLiteral("接触到生命线，朝土星丘延伸"),
                    QStringLiteral("朝中指延伸，并有支线向食指与无名指延伸"), QStringLiteral("由手腕的上方出发朝中指延伸")},
        .columns = 1,
        .defaultOption = 0,
        .base = 350,
        .prefix = QStringLiteral("my0"),
        .firstPictured = 1,
        .rdo = {200, 16, 265, 193},
        .image = {8, 24, 185, 225},
        .label = {72, 8, 42, 14},
        .ok = {264, 216, 65, 25},
        .cancel = {344, 216, 65, 25},
    };
    return def;
}

FateLineDialog::FateLineDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    // OK takes focus first; the options come last.
    setTabOrderList({okButton(), cancelButton(), optionGroup()});
}

}  // namespace dialogs
