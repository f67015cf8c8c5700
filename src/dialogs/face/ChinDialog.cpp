/*
 * Builds the chin dialog from its static OptionDef alone: the constructor adds no memo or picture
 * and only sets the focus order, so everything on it comes from the table and OptionDialog.
 */
#include "ChinDialog.h"

namespace dialogs {

ChinDialog *Frm3_xb = nullptr;

const OptionDef &ChinDialog::Definition()
{
    // Ten options in two columns; kNoneFits is the first of them.
    static const OptionDef def{
        .className = QStringLiteral("TFrm3_xb"),
        .caption = QStringLiteral("下停-下巴"),
        .client = {407, 154},
        .groupCaption = QStringLiteral("选择一种下巴"),
        .options = {kNoneFits, QStringLiteral("下巴长"), QStringLiteral("下巴尖而突出"), QStringLiteral("下巴尖"),
                    QStringLiteral("下巴方"), QStringLiteral("下巴分裂"), QStringLiteral("绉缩下巴"), QStringLiteral("双下巴"),
                    QStringLiteral("下巴短"), QStringLiteral("下巴多肉而稍突")},
        .columns = 2,
        .defaultOption = 0,
        .base = 280,
        .prefix = QStringLiteral("f_3_xb"),
        .firstPictured = 3,
        .rdo = {8, 8, 225, 137},
        .image = {248, 24, 153, 89},
        .label = {296, 8, 42, 14},
        .ok = {256, 120, 65, 25},
        .cancel = {336, 120, 65, 25},
    };
    return def;
}

ChinDialog::ChinDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    // OK leads the chain, so focus starts there; the option group comes last.
    setTabOrderList({okButton(), cancelButton(), optionGroup()});
}

}  // namespace dialogs
