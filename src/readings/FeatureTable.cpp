#include "FeatureTable.h"

#include "dialogs/U1_er.h"

namespace {

// create/destroy of one dialog class through its global pointer. A row whose dialog is not
// built yet has neither.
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
        {QStringLiteral("十种面型"), QStringLiteral("面型"), nullptr, nullptr},
        row<TFrm1_e, Frm1_e>("上停-额", "额头"),
        {QStringLiteral("上停-耳"), QStringLiteral("耳朵"), nullptr, nullptr},
        {QStringLiteral("中停-眉"), QStringLiteral("眉毛"), nullptr, nullptr},
        {QStringLiteral("中停-眼"), QStringLiteral("眼睛"), nullptr, nullptr},
        {QStringLiteral("中停-鼻"), QStringLiteral("鼻子"), nullptr, nullptr},
        {QStringLiteral("中停-颧"), QStringLiteral("颧"), nullptr, nullptr},
        {QStringLiteral("下停-人中"), QStringLiteral("人中"), nullptr, nullptr},
        {QStringLiteral("下停-法令"), QStringLiteral("法令"), nullptr, nullptr},
        {QStringLiteral("下停-口"), QStringLiteral("口"), nullptr, nullptr},
        {QStringLiteral("下停-下巴"), QStringLiteral("下巴"), nullptr, nullptr},
        {QStringLiteral("面上的痣与墨"), QStringLiteral("面上的痣与墨"), nullptr, nullptr},
        {QStringLiteral("面上纹线"), QStringLiteral("面上纹线"), nullptr, nullptr},
    };
    return rows;
}

const std::vector<FeatureRow> &PalmFeatures()
{
    static const std::vector<FeatureRow> rows = {
        {QStringLiteral("手型"), QStringLiteral("手型"), nullptr, nullptr},
        {QStringLiteral("指甲"), QStringLiteral("指甲"), nullptr, nullptr},
        {QStringLiteral("生命线"), QStringLiteral("生命线"), nullptr, nullptr},
        {QStringLiteral("智慧线"), QStringLiteral("智慧线"), nullptr, nullptr},
        {QStringLiteral("感情线"), QStringLiteral("感情线"), nullptr, nullptr},
        {QStringLiteral("命运线"), QStringLiteral("命运线"), nullptr, nullptr},
        {QStringLiteral("太阳线"), QStringLiteral("太阳线"), nullptr, nullptr},
        {QStringLiteral("婚姻线"), QStringLiteral("婚姻线"), nullptr, nullptr},
    };
    return rows;
}
