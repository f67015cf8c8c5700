#include "FeatureTable.h"

#include "dialogs/Mian10.h"
#include "dialogs/U1_er.h"
#include "dialogs/U1_er2.h"
#include "dialogs/U2_bi.h"
#include "dialogs/U2_mei.h"
#include "dialogs/U2_quan.h"
#include "dialogs/U2_ren.h"
#include "dialogs/U2_yan.h"
#include "dialogs/U3_fa.h"
#include "dialogs/U3_kou.h"
#include "dialogs/U3_xb.h"
#include "dialogs/Uh_gqx.h"
#include "dialogs/Uh_head.h"
#include "dialogs/Uh_hunyin.h"
#include "dialogs/Uh_myx.h"
#include "dialogs/Uh_smx.h"
#include "dialogs/Uh_sun.h"
#include "dialogs/Uh_zhijia.h"
#include "dialogs/Uh_zhx.h"
#include "dialogs/Uo_wen.h"
#include "dialogs/Uo_zhi.h"

namespace {

// create/destroy of one dialog class through its global pointer.
template <typename Dialog, Dialog *&global>
FeatureDialog *create()
{
    global = new Dialog(nullptr);
    return global;
}

template <typename Dialog, Dialog *&global>
void destroy()
{
    delete global;
    global = nullptr;
}

template <typename Dialog, Dialog *&global>
FeatureRow row(const char *chooserItem, const char *heading)
{
    return {QString::fromUtf8(chooserItem), QString::fromUtf8(heading), &create<Dialog, global>,
            &destroy<Dialog, global>};
}

}  // namespace

const std::vector<FeatureRow> &FaceFeatures()
{
    static const std::vector<FeatureRow> rows = {
        row<TFrmMian10, FrmMian10>("十种面型", "面型"),
        row<TFrm1_e, Frm1_e>("上停-额", "额头"),
        row<TFrm1_er, Frm1_er>("上停-耳", "耳朵"),
        row<TFrm2_mei, Frm2_mei>("中停-眉", "眉毛"),
        row<TFrm2_yan, Frm2_yan>("中停-眼", "眼睛"),
        row<TFrm2_bi, Frm2_bi>("中停-鼻", "鼻子"),
        row<TFrm2_quan, Frm2_quan>("中停-颧", "颧"),
        row<TFrm3_ren, Frm3_ren>("下停-人中", "人中"),
        row<TFrm3_fa, Frm3_fa>("下停-法令", "法令"),
        row<TFrm3_kou, Frm3_kou>("下停-口", "口"),
        row<TFrm3_xb, Frm3_xb>("下停-下巴", "下巴"),
        row<TFrmo_zhi, Frmo_zhi>("面上的痣与墨", "面上的痣与墨"),
        row<TFrmo_wen, Frmo_wen>("面上纹线", "面上纹线"),
    };
    return rows;
}

const std::vector<FeatureRow> &PalmFeatures()
{
    static const std::vector<FeatureRow> rows = {
        row<TFrmh_head, Frmh_head>("手型", "手型"),
        row<TFrmh_zhijia, Frmh_zhijia>("指甲", "指甲"),
        row<TFrmh_smx, Frmh_smx>("生命线", "生命线"),
        row<TFrmh_zhx, Frmh_zhx>("智慧线", "智慧线"),
        row<TFrmh_gqx, Frmh_gqx>("感情线", "感情线"),
        row<TFrmh_myx, Frmh_myx>("命运线", "命运线"),
        row<TFrmh_sun, Frmh_sun>("太阳线", "太阳线"),
        row<TFrmh_hunyin, Frmh_hunyin>("婚姻线", "婚姻线"),
    };
    return rows;
}
