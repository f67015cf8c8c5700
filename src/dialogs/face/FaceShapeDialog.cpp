/*
 * Builds the face-shape dialog from a static OptionDef whose eleven options, kNoneFits then ten
 * face outlines, sit in one column beside a square picture. The constructor adds a description
 * memo on the left, gives it its own font size and sets the focus order.
 */
#include "FaceShapeDialog.h"

namespace dialogs {

FaceShapeDialog *FrmMian10 = nullptr;

const OptionDef &FaceShapeDialog::Definition()
{
    // Created on the first call and shared by every later one.
    static const OptionDef def{
        .className = QStringLiteral("TFrmMian10"),
        .caption = QStringLiteral("面型鉴别"),
        .client = {481, 257},
        .groupCaption = QStringLiteral("选择一种面型"),
        .options = {kNoneFits, QStringLiteral("甲字面"), QStringLiteral("由字面"), QStringLiteral("田字面"),
                    QStringLiteral("申字面"), QStringLiteral("圆字面"), QStringLiteral("同字面"), QStringLiteral("目字面"),
                    QStringLiteral("用字面"), QStringLiteral("风字面"), QStringLiteral("王字面")},
        .columns = 1,
        .defaultOption = 1,
        .base = 100,
        .prefix = QStringLiteral("face"),
        .firstPictured = 1,
        .rdo = {176, 8, 97, 241},
        .image = {280, 24, 193, 193},
        .label = {352, 8, 42, 14},
        .ok = {304, 224, 65, 25},
        .cancel = {400, 224, 65, 25},
    };
    return def;
}

FaceShapeDialog::FaceShapeDialog(QWidget *owner) : OptionDialog(Definition(), owner)
{
    auto *description = addMemo("Memo1", {8, 32, 161, 193}, true, false);
    // Only this dialog among those shown gives its memo its own font; addMemo must run first so
    // the memo exists.
    setOwnFont(description, 13);  // in the palette's text on its base
    setTabOrderList({description, okButton(), cancelButton(), optionGroup()});
}

}  // namespace dialogs
