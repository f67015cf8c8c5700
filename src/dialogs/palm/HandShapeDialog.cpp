/*
 * Builds the hand-shape dialog from its static OptionDef of six one-column options; the
 * constructor adds nothing and only sets the focus order.
 */
#include "HandShapeDialog.h"

namespace dialogs {

// Declared in namespace dialogs, so it is a separate object from the global-namespace Frmh_head
// declared in Uh_head.h.
HandShapeDialog *Frmh_head = nullptr;

const OptionDef &HandShapeDialog::Definition()
{
    static const OptionDef def{
        .className = QStringLiteral("TFrmh_head"),
        .caption = QStringLiteral("手型"),
        .client = {306, 241},
        .groupCaption = QStringLiteral("选择手型"),
        .options = {kNoneFits, QStringLiteral("四角型"), QStringLiteral("竹节型"), QStringLiteral("尖头型"),
                    QStringLiteral("圆锥型"), QStringLiteral("原指型")},
        .columns = 1,
        .defaultOption = 0,
        .base = 300,
        .prefix = QStringLiteral("head0"),
        .firstPictured = 1,
        .rdo = {176, 24, 121, 169},
        .image = {8, 16, 161, 217},
        .label = {56, 0, 42, 14},
        .ok = {176, 208, 57, 25},
        .cancel = {240, 208, 57, 25},
    };
    return def;
}

HandShapeDialog::HandShapeDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    // OK first, options last.
    setTabOrderList({okButton(), cancelButton(), optionGroup()});
}

}  // namespace dialogs
