/*
 * Builds the face and palm feature tables. Each row comes from one template call on a dialog type
 * and its global pointer. The call yields the chooser item, the report heading, the dialog's
 * window name, a function listing the dialog's forms and a function that opens the dialog. The two
 * kinds of dialog are told apart at compile time: option dialogs have a Definition(), and check
 * lists do not.
 */
#include "FeatureTable.h"

#include "dialogs/face/FaceShapeDialog.h"
#include "dialogs/face/ForeheadDialog.h"
#include "dialogs/face/EarDialog.h"
#include "dialogs/face/NoseDialog.h"
#include "dialogs/face/EyebrowDialog.h"
#include "dialogs/face/CheekboneDialog.h"
#include "dialogs/face/PhiltrumDialog.h"
#include "dialogs/face/EyeDialog.h"
#include "dialogs/face/NasolabialDialog.h"
#include "dialogs/face/MouthDialog.h"
#include "dialogs/face/ChinDialog.h"
#include "dialogs/palm/HeartLineDialog.h"
#include "dialogs/palm/HandShapeDialog.h"
#include "dialogs/palm/MarriageLineDialog.h"
#include "dialogs/palm/FateLineDialog.h"
#include "dialogs/palm/LifeLineDialog.h"
#include "dialogs/palm/SunLineDialog.h"
#include "dialogs/palm/FingernailDialog.h"
#include "dialogs/palm/HeadLineDialog.h"
#include "dialogs/face/FacialLineDialog.h"
#include "dialogs/face/MoleDialog.h"

namespace readings {

using namespace dialogs;

namespace {

// Hands the dialog's global pointer to ScopedWindow::open, so the global refers to the dialog
// while the returned scope lives.
template <typename Dialog, Dialog *&global>
forms::ScopedWindow<FeatureDialog> open()
{
    return forms::ScopedWindow<FeatureDialog>::open(global);
}

// An option dialog's forms are its options after "没有符合的"; a check list's are its lines.
template <typename Dialog>
std::vector<FeatureChoice> choices()
{
    std::vector<FeatureChoice> all;
    // Dialogs with a static Definition() are option dialogs. Any other dialog is treated as a
    // check list.
    if constexpr (requires { Dialog::Definition(); }) {
        const OptionDef &def = Dialog::Definition();
        // k starts at 1 to skip option 0 ("没有符合的"). With base 100 and four options, the forms are
        // numbered 101, 102 and 103.
        for (int k = 1; k < def.options.size(); ++k)
            all.push_back({def.base + k, def.options.at(k)});
    } else {
        const QStringList &lines = Dialog::checkLines();
        // A check list of three lines gives the numbers kFirstReading, kFirstReading + 1 and
        // kFirstReading + 2.
        for (int i = 0; i < lines.size(); ++i)
            all.push_back({Dialog::kFirstReading + i, lines.at(i)});
    }
    return all;
}

template <typename Dialog>
QString windowName()
{
    // The same compile-time test as in choices() picks where the name comes from.
    if constexpr (requires { Dialog::Definition(); })
        return Dialog::Definition().className;
    else
        return Dialog::windowName();
}

template <typename Dialog, Dialog *&global>
FeatureRow row(const char *chooserItem, const char *heading)
{
    return {QString::fromUtf8(chooserItem), QString::fromUtf8(heading), windowName<Dialog>(), &choices<Dialog>,
            &open<Dialog, global>};
}

}  // namespace

const std::vector<FeatureRow> &faceFeatures()
{
    // The table is built once, on the first call. Its order must match the face chooser, because
    // item i opens row i.
    static const std::vector<FeatureRow> rows = {
        row<FaceShapeDialog, FrmMian10>("十种面型", "面型"),
        row<ForeheadDialog, Frm1_e>("上停-额", "额头"),
        row<EarDialog, Frm1_er>("上停-耳", "耳朵"),
        row<EyebrowDialog, Frm2_mei>("中停-眉", "眉毛"),
        row<EyeDialog, Frm2_yan>("中停-眼", "眼睛"),
        row<NoseDialog, Frm2_bi>("中停-鼻", "鼻子"),
        row<CheekboneDialog, Frm2_quan>("中停-颧", "颧"),
        row<PhiltrumDialog, Frm3_ren>("下停-人中", "人中"),
        row<NasolabialDialog, Frm3_fa>("下停-法令", "法令"),
        row<MouthDialog, Frm3_kou>("下停-口", "口"),
        row<ChinDialog, Frm3_xb>("下停-下巴", "下巴"),
        row<MoleDialog, Frmo_zhi>("面上的痣与墨", "面上的痣与墨"),
        row<FacialLineDialog, Frmo_wen>("面上纹线", "面上纹线"),
    };
    return rows;
}

// The same order rule holds here, against the palm chooser.
const std::vector<FeatureRow> &palmFeatures()
{
    // clang-format off
    static const std::vector<FeatureRow> rows = {
        row<HandShapeDialog, Frmh_head>("手型", "手型"),
        row<FingernailDialog, Frmh_zhijia>("指甲", "指甲"),
        row<LifeLineDialog, Frmh_smx>("生命线", "生命线"),
        row<HeadLineDialog, Frmh_zhx>("智慧线", "智慧线"),
        row<HeartLineDialog, Frmh_gqx>("感情线", "感情线"),
        row<FateLineDialog, Frmh_myx>("命运线", "命运线"),
        row<SunLineDialog, Frmh_sun>("太阳线", "太阳线"),
        row<MarriageLineDialog, Frmh_hunyin>("婚姻线", "婚姻线"),
    };
    // clang-format on
    return rows;
}

}  // namespace readings
