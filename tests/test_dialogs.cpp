// The 21 feature dialogs, opened through the feature tables as the lookups and guided
// readings open them: what they share in one table, then the points where some depart.
#include "DialogKit.h"

#include "content/Pictures.h"
#include "content/ReadingText.h"
#include "readings/FeatureTable.h"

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

#include <QRadioButton>

// A dialog of the feature tables: {true, 3} is row 3 of the face chooser.
struct Where {
    // Chooses between the face table and the palm table.
    bool face;
    // Zero-based row within that table.
    int index;
    // Returns a reference into the chosen table, so the row outlives the Where that found it.
    const FeatureRow &row() const { return (face ? faceFeatures() : palmFeatures())[size_t(index)]; }
};
// Registered so that a Where can be a QTest data column.
Q_DECLARE_METATYPE(Where)

using Global = FeatureDialog *(*)();
// A getter for a dialog's module-level pointer, registered so that it too can be a data column.
Q_DECLARE_METATYPE(Global)

namespace {

// The text that follows every reading in a check-list result, the last one included.
const text::GbText kSeparator = text::GbText::fromBytes("\n  ");

// The module's global pointer of a dialog class.
#define GLOBAL(pointer) Global([]() -> FeatureDialog * { return pointer; })

// The expected picture: "" none, "@Name" a fixed window picture, else an illustration.
QImage expectedImage(const QString &name)
{
    // No name gives a null image, matching a picture box that shows nothing.
    if (name.isEmpty())
        return {};
    // "@TFrmo_zhi.Image1" loads the window picture named "TFrmo_zhi.Image1".
    if (name.startsWith(QLatin1Char('@')))
        return content::LoadPicture(name.mid(1));
    // Any other name is looked up among the illustrations by its Latin-1 bytes.
    return illustration(name.toLatin1().constData());
}

// Pictures of options 0..count-1: none below `first` (and none for 0), then stem1, stem2, ...
QStringList pictures(int count, int first, const char *stem)
{
    QStringList names;
    // For example, pictures(7, 5, "F_1_ER") gives five empty names, then "F_1_ER1" for k = 5 (5 -
    // 5 + 1) and "F_1_ER2" for k = 6.
    for (int k = 0; k < count; ++k)
        names << (k > 0 && k >= first ? QString::fromLatin1(stem) + QString::number(k - first + 1) : QString());
    return names;
}

QStringList withNone(const QStringList &options)
{
    // The leading item becomes option 0, so each given option keeps its one-based index.
    return QStringList{QStringLiteral("没有符合的")} + options;
}

text::GbText joined(const QList<int> &ids)
{
    // Each reading is followed by kSeparator, so an empty id list gives an empty text and {403,
    // 410} gives reading 403, separator, reading 410, separator.
    text::GbText text;
    for (int id : ids)
        text += content::ReadingText(id) + kSeparator;
    return text;
}

void clickLine(forms::CheckList *list, int line, bool onBox)
{
    // A click on the box toggles the tick; a click on the text only moves the highlight and ticks
    // nothing.
    const QPoint at = onBox ? list->boxRect(line).center() : list->lineRect(line).center();
    // The point is in the list's own coordinates, so no mapping to the dialog is needed.
    QTest::mouseClick(list, Qt::LeftButton, {}, at);
}

// Selects option k: a radio item, or a line of a check list (its text, or its box to tick it).
void select(FeatureDialog *d, int k, bool tick = false)
{
    // Option dialogs take k as a radio item and ignore tick; any other dialog is treated as having
    // a Chk1 check list.
    if (auto *od = qobject_cast<OptionDialog *>(d))
        pick(od, k);
    else
        clickLine(d->findChild<forms::CheckList *>(QStringLiteral("Chk1")), k, tick);
}

// Queues a step on the next modal window of type T. If a check inside the step fails, every
// modal window is closed, so that the test ends instead of waiting in a modal loop.
template <typename T, typename F>
ModalDriver &step(ModalDriver &driver, F action)
{
    // The action runs once a modal window of type T is up, that is, inside that window's exec
    // loop.
    return driver.then<T>([action](T *window) {
        action(window);
        // A failed QCOMPARE only returns from the lambda, so the exec that called it would keep
        // waiting; closing the open modal windows, at most 20 of them, lets exec return and the
        // failure show.
        if (QTest::currentTestFailed())
            for (int i = 0; i < 20 && QApplication::activeModalWidget(); ++i)
                QApplication::activeModalWidget()->close();
    });
}

// The name of a control as the tab order lists it; a radio button stands for its group.
QString controlName(QWidget *w)
{
    // A missing focus shows as "(none)", so a tab order mismatch prints a readable entry instead
    // of crashing.
    if (!w)
        return QStringLiteral("(none)");
    // Any radio button reports its group's name, so "Rdo" in a tab order matches whichever of its
    // buttons has the focus.
    if (qobject_cast<QRadioButton *>(w) && w->parentWidget())
        return w->parentWidget()->objectName();
    return w->objectName();
}

}  // namespace

// Every slot builds a fresh dialog through the feature tables and runs it with exec, while a
// ModalDriver performs the queued clicks and keys inside the modal loop.
class DialogsTest : public QObject {
    Q_OBJECT

    // Constructs the dialog of a table row, as the lookups and guided readings do; it lives
    // until the returned scope ends.
    forms::ScopedWindow<FeatureDialog> open(const Where &where, bool guided)
    {
        // Building through the row is what stores the dialog in its module-level pointer; the mode
        // is set before exec is ever called.
        auto d = where.row().open();
        d->setGuidedMode(guided);
        // The dialog is destroyed when the caller's scope object ends or is reset.
        return d;
    }

private slots:
    // What all 21 share, row by row of the choosers.
    void shared_data()
    {
        // One row per dialog with a description memo; the columns hold what each one must show.
        QTest::addColumn<Where>("where");
        QTest::addColumn<QString>("className");
        QTest::addColumn<Global>("global");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QStringList>("options");   // radio items, or check list lines
        QTest::addColumn<int>("columns");           // 0: a check list
        QTest::addColumn<int>("defaultOption");     // -1: no line highlighted
        QTest::addColumn<QString>("opening");       // picture at opening
        QTest::addColumn<QStringList>("pictures");  // picture of each option
        QTest::addColumn<int>("lastReading");       // what OK on the last option (line) reads
        QTest::addColumn<QStringList>("tabOrder");
        QTest::addColumn<int>("imageMode");

        using M = forms::PictureBox::Mode;
        // Focus opens on the memo, then goes OK, Cancel, the radio group.
        const QStringList memoFirst{"Memo1", "BitBtn1", "BitBtn2", "Rdo"};
        // Focus opens on OK; these dialogs are the ones enterAtOpening expects to close on Enter.
        const QStringList okFirst{"BitBtn1", "BitBtn2", "Rdo"};
        // Rows of the face table, by zero-based index.
        auto face = [](int i) { return Where{true, i}; };
        // Rows of the palm table, by zero-based index.
        auto palm = [](int i) { return Where{false, i}; };

        // Face shape: 11 items, option 1 highlighted at opening, so the opening picture FACE1 is
        // option 1's picture; OK on option 10 reads 110.
        QTest::newRow("TFrmMian10") << face(0) << "TFrmMian10" << GLOBAL(FrmMian10) << "面型鉴别" << QSize(481, 257)
                                    << withNone({"甲字面", "由字面", "田字面", "申字面", "圆字面", "同字面", "目字面", "用字面",
                                                 "风字面", "王字面"})
                                    << 1 << 1 << "FACE1" << pictures(11, 1, "FACE") << 110 << memoFirst << int(M::Stretch);
        // Forehead: pictures(7, 5) gives only options 5 and 6 a picture, option 0 is highlighted,
        // so nothing shows at opening; two memos come first in the tab order.
        QTest::newRow("TFrm1_e") << face(1) << "TFrm1_e" << GLOBAL(Frm1_e) << "上停-额" << QSize(647, 385)
                                 << withNone({"额上有三条狐纹向上", "额上有王字纹", "额上有山字纹", "额上横纹杂乱",
                                              "额上有悬针纹", "Ｍ形额"})
                                 << 1 << 0 << "" << pictures(7, 5, "F_1_ER") << 206
                                 << QStringList{"Memo1", "Memo2", "Rdo", "BitBtn1", "BitBtn2"} << int(M::Stretch);
        // Ear: opens on option 1 with its picture F_1_E1.
        QTest::newRow("TFrm1_er") << face(2) << "TFrm1_er" << GLOBAL(Frm1_er) << "上停-耳" << QSize(599, 456)
                                  << withNone({"反廓耳", "鸡咀耳", "耳珠朝口", "耳贴脑"}) << 1 << 1 << "F_1_E1"
                                  << pictures(5, 1, "F_1_E") << 144 << memoFirst << int(M::Stretch);
        // Eyebrow: the radio items are laid out in two columns; options 10 and 11 use two-digit
        // picture numbers.
        QTest::newRow("TFrm2_mei") << face(3) << "TFrm2_mei" << GLOBAL(Frm2_mei) << "中停-眉" << QSize(473, 311)
                                   << withNone({"眉长而秀色润", "眉交连", "眉短", "弯月眉", "柳叶眉", "一字眉", "八字眉",
                                                "眉头带箭", "眉毛杂乱眉骨高", "眉粗折断", "高低眉"})
                                   << 2 << 1 << "F_2_MEI1" << pictures(12, 1, "F_2_MEI") << 161 << memoFirst << int(M::Stretch);
        // Eye: pictures start at option 4, which is also the default, so the dialog opens on
        // F_2_YAN1 (4 - 4 + 1).
        QTest::newRow("TFrm2_yan") << face(4) << "TFrm2_yan" << GLOBAL(Frm2_yan) << "中停-眼" << QSize(416, 329)
                                   << withNone(
                                          {"眼大无神", "上三白眼", "四白眼", "眼大有神", "眼细", "下三白眼", "斜视眼", "桃花眼"})
                                   << 2 << 4 << "F_2_YAN1" << pictures(9, 4, "F_2_YAN") << 178 << memoFirst << int(M::Stretch);
        // Nose: only options 8 to 11 have pictures, F_2_BI1 to F_2_BI4.
        QTest::newRow("TFrm2_bi") << face(5) << "TFrm2_bi" << GLOBAL(Frm2_bi) << "中停-鼻" << QSize(564, 402)
                                  << withNone({"鹿", "不正", "三湾", "凸梁", "头尖", "尖", "勾", "凹", "参差", "孔仰露", "有节"})
                                  << 2 << 0 << "" << pictures(12, 8, "F_2_BI") << 221 << memoFirst << int(M::Stretch);
        // Cheekbone: the radio group comes straight after the memo, before the buttons.
        QTest::newRow("TFrm2_quan") << face(6) << "TFrm2_quan" << GLOBAL(Frm2_quan) << "中停-颧" << QSize(531, 288)
                                    << withNone({"两颧过高突出或露骨而尖，或面皮紧如绷鼓", "颧骨过高", "两颧平泻或低陷",
                                                 "颧柄低、小巧者", "颧两边出现啡褐色", "两颧饱满又圆秀", "破颧"})
                                    << 1 << 0 << "" << pictures(8, 6, "F_2_QUAN") << 237
                                    << QStringList{"Memo1", "Rdo", "BitBtn1", "BitBtn2"} << int(M::Stretch);
        // Philtrum: Cancel comes before OK in the tab order.
        QTest::newRow("TFrm3_ren") << face(7) << "TFrm3_ren" << GLOBAL(Frm3_ren) << "下停-人中" << QSize(532, 289)
                                   << withNone({"人中上阔下窄", "人中歪斜", "人中有横纹", "人中有直纹", "人中无须", "人中深长",
                                                "人中浅短", "人中平滑", "人中有痣", "人中上狭下宽"})
                                   << 2 << 0 << "" << pictures(11, 6, "F_3_REN") << 250
                                   << QStringList{"Memo1", "BitBtn2", "BitBtn1", "Rdo"} << int(M::Stretch);
        // Nasolabial fold: pictures from option 3, so option 5 shows F_3_FA3.
        QTest::newRow("TFrm3_fa") << face(8) << "TFrm3_fa" << GLOBAL(Frm3_fa) << "下停-法令" << QSize(397, 312)
                                  << withNone({"法令纹不够开阔", "法令开阔", "左右法令对称深长", "双重法令", "法令短而入口"}) << 1
                                  << 0 << "" << pictures(6, 3, "F_3_FA") << 265 << memoFirst << int(M::Stretch);
        QTest::newRow("TFrm3_kou") << face(9) << "TFrm3_kou" << GLOBAL(Frm3_kou) << "下停-口" << QSize(454, 266)
                                   << withNone({"樱桃口", "仰月口", "覆舟口", "皱纹口", "吹火口"}) << 1 << 0 << ""
                                   << pictures(6, 1, "F_3_KOU") << 275 << memoFirst << int(M::Stretch);
        // Chin: no memo in the tab order; focus opens on OK.
        QTest::newRow("TFrm3_xb") << face(10) << "TFrm3_xb" << GLOBAL(Frm3_xb) << "下停-下巴" << QSize(407, 154)
                                  << withNone({"下巴长", "下巴尖而突出", "下巴尖", "下巴方", "下巴分裂", "绉缩下巴", "双下巴",
                                               "下巴短", "下巴多肉而稍突"})
                                  << 2 << 0 << "" << pictures(10, 3, "F_3_XB") << 289 << okFirst << int(M::Stretch);
        // Moles: a check list (columns 0) of 24 real lines with no leading no-match item and no
        // highlighted line; every line shows the window's own picture, and the last line reads
        // 424.
        QTest::newRow("TFrmo_zhi") << face(11) << "TFrmo_zhi" << GLOBAL(Frmo_zhi) << "面上的痣与墨" << QSize(361, 359)
                                   << QStringList{"眉毛上方", "眉中有墨", "山根有墨", "奸门有墨", "鱼尾有墨", "年寿有墨",
                                                  "泪堂有墨", "准头有墨", "命门有墨", "耳内有墨", "耳珠有墨", "法令有墨",
                                                  "人中有墨", "鼻柱有墨", "唇上有墨", "唇边有墨", "官禄有墨", "印堂有墨",
                                                  "田宅有墨", "地馈有墨", "颧骨有墨", "驿马有墨", "边城有墨", "承浆有墨"}
                                   << 0 << -1 << "@TFrmo_zhi.Image1" << QStringList(24, QStringLiteral("@TFrmo_zhi.Image1"))
                                   << 424 << QStringList{"Memo1", "Chk1", "BitBtn1", "BitBtn2"} << int(M::Stretch);
        // Facial lines: pictures(17, 1, "FO_").mid(1) gives FO_1 to FO_16 for the 16 lines; the
        // picture box resizes to its picture, and the last line reads 446.
        QTest::newRow("TFrmo_wen") << face(12) << "TFrmo_wen" << GLOBAL(Frmo_wen) << "面上纹线" << QSize(308, 325)
                                   << QStringList{"横三纹",   "折曲纹", "仰月纹", "川字纹", "交叉纹", "天柱纹",
                                                  "悬针纹",   "粗纹",   "横纹",   "八字纹", "交叉纹", "横纹插入眉",
                                                  "横纹插颧", "井纹",   "罗网纹", "双法令"}
                                   << 0 << -1 << "" << pictures(17, 1, "FO_").mid(1) << 446
                                   << QStringList{"Memo1", "Chk1", "BitBtn1", "BitBtn2"} << int(M::AutoSize);
        // The eight palm rows all open with the focus on OK; each of their option dialogs puts
        // pictures on options 1 and up.
        QTest::newRow("TFrmh_head") << palm(0) << "TFrmh_head" << GLOBAL(Frmh_head) << "手型" << QSize(306, 241)
                                    << withNone({"四角型", "竹节型", "尖头型", "圆锥型", "原指型"}) << 1 << 0 << ""
                                    << pictures(6, 1, "HEAD0") << 305 << okFirst << int(M::Stretch);
        // Fingernail: the only picture box in Clip mode.
        QTest::newRow("TFrmh_zhijia") << palm(1) << "TFrmh_zhijia" << GLOBAL(Frmh_zhijia) << "指甲" << QSize(367, 247)
                                      << withNone({"长指甲", "标准指甲", "圆指甲", "短指甲", "贝形指甲", "蛋形指甲", "长窄的指甲",
                                                   "扁平呈四角形"})
                                      << 1 << 0 << "" << pictures(9, 1, "ZJ0") << 318 << okFirst << int(M::Clip);
        QTest::newRow("TFrmh_smx") << palm(2) << "TFrmh_smx" << GLOBAL(Frmh_smx) << "生命线-表示生命的强弱" << QSize(376, 254)
                                   << withNone({"在中指的中心线外侧弯曲", "在中指中心线内侧弯曲", "在中指的中心线弯曲",
                                                "在途中断裂", "在途中分成两叉", "呈直线,到途中弯曲"})
                                   << 1 << 0 << "" << pictures(7, 1, "SM0") << 326 << okFirst << int(M::Stretch);
        QTest::newRow("TFrmh_zhx") << palm(3) << "TFrmh_zhx" << GLOBAL(Frmh_zhx) << "智慧线-表示知性的发达" << QSize(470, 259)
                                   << withNone({"起点在生命线上方", "起点与生命线在同一位置，横切过手掌",
                                                "起点与生命线在同一位置，朝月丘中央延伸", "末端有三条以上的分叉线",
                                                "起底处呈锁状", "起点处在生命线下方"})
                                   << 1 << 0 << "" << pictures(7, 1, "ZH0") << 336 << okFirst << int(M::Stretch);
        QTest::newRow("TFrmh_gqx") << palm(4) << "TFrmh_gqx" << GLOBAL(Frmh_gqx) << "感情线- 表示感情与感受性" << QSize(399, 253)
                                   << withNone({"延伸到木星丘的末端", "延伸到木星丘", "延伸到木星丘与土星丘的中间",
                                                "末端有二条分叉线", "呈一直线到中指的下方为止", "朝向中指"})
                                   << 1 << 0 << "" << pictures(7, 1, "GQ0") << 346 << okFirst << int(M::Stretch);
        QTest::newRow("TFrmh_myx") << palm(5) << "TFrmh_myx" << GLOBAL(Frmh_myx) << "命运线-表示命运的消长" << QSize(469, 253)
                                   << withNone({"由生命线出发，横切过感情线", "由月丘出发，朝土星丘延伸",
                                                "由中指下方出发，一直到达感情线", "接触到生命线，朝土星丘延伸",
                                                "朝中指延伸，并有支线向食指与无名指延伸", "由手腕的上方出发朝中指延伸"})
                                   << 1 << 0 << "" << pictures(7, 1, "MY0") << 356 << okFirst << int(M::Stretch);
        QTest::newRow("TFrmh_sun") << palm(6) << "TFrmh_sun" << GLOBAL(Frmh_sun) << "太阳线-表示人生的成功关键" << QSize(422, 253)
                                   << withNone({"由月丘出发朝无名指延伸", "由生命线出发，朝无名指延伸",
                                                "由火星平原出发，朝无名指延伸", "由水星丘出发，朝无名指延伸",
                                                "由感情线出发，朝无名指延伸", "由手腕的上方出发，朝无名指延伸"})
                                   << 1 << 0 << "" << pictures(7, 1, "SUN0") << 366 << okFirst << int(M::Stretch);
        QTest::newRow("TFrmh_hunyin") << palm(7) << "TFrmh_hunyin" << GLOBAL(Frmh_hunyin) << "婚姻线-表示恋爱方式和婚姻生活"
                                      << QSize(376, 253)
                                      << withNone({"向上延伸", "向下延伸", "横向延伸，并拉得颇长", "有记号出现",
                                                   "出现数条，但都不明显"})
                                      << 1 << 0 << "" << pictures(6, 1, "HUNYIN0") << 375 << okFirst << int(M::Stretch);
    }
    // Checks construction, browse mode and then both guided outcomes on one table row.
    void shared()
    {
        QFETCH(Where, where);
        QFETCH(QString, className);
        QFETCH(Global, global);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QStringList, options);
        QFETCH(int, columns);
        QFETCH(int, defaultOption);
        QFETCH(QString, opening);
        QFETCH(QStringList, pictures);
        QFETCH(int, lastReading);
        QFETCH(QStringList, tabOrder);
        QFETCH(int, imageMode);
        // Every option needs a picture entry, even an empty one.
        QCOMPARE(pictures.size(), options.size());
        // Index of the last option or line.
        const int last = int(options.size()) - 1;
        // Zero columns marks a check list.
        const bool checkList = columns == 0;
        // OK on the last option (in a check list: with only the last line ticked).
        const text::GbText lastText = content::ReadingText(lastReading) + (checkList ? kSeparator : text::GbText());
        // Without a real reading, the later comparisons could pass as empty against empty.
        QVERIFY(!content::ReadingText(lastReading).empty());

        // Construction through the table stores the dialog in its global pointer.
        auto scope = open(where, false);
        // The scope object owns the dialog; this pointer is only borrowed.
        FeatureDialog *d = scope.get();
        // The global getter must return this very dialog.
        QCOMPARE(global(), d);
        QCOMPARE(d->objectName(), className);
        QCOMPARE(d->windowTitle(), caption);
        // The dialog's size must equal the client size from the data row.
        QCOMPARE(d->size(), client);
        // No OK yet, so no reading.
        QVERIFY(d->resultText().empty());
        auto *image = d->findChild<forms::PictureBox *>(QStringLiteral("Image1"));
        QVERIFY(image);
        QCOMPARE(int(image->mode()), imageMode);
        // The opening picture is compared as an image, not by name.
        QCOMPARE(image->picture(), expectedImage(opening));
        // A required opening picture must actually have loaded, so null against null cannot pass.
        QVERIFY(opening.isEmpty() || !image->isEmpty());
        // Option dialogs: the radio items, their columns, the default and the picture name of each
        // option.
        if (auto *od = qobject_cast<OptionDialog *>(d)) {
            QVERIFY(!checkList);
            QCOMPARE(child<forms::RadioGroup>(od, "Rdo")->items(), options);
            QCOMPARE(child<forms::RadioGroup>(od, "Rdo")->columns(), columns);
            QCOMPARE(child<forms::RadioGroup>(od, "Rdo")->currentIndex(), defaultOption);
            // Picture names are held as bytes and compared in lower case.
            for (int k = 0; k <= last; ++k)
                QCOMPARE(QString::fromStdString(od->pictureName(k).bytes()), pictures[k].toLower());
        } else {
            // Check lists: the lines, no highlight at opening and no tick on any line.
            QVERIFY(checkList);
            auto *list = d->findChild<forms::CheckList *>(QStringLiteral("Chk1"));
            QVERIFY(list);
            QCOMPARE(list->lines(), options);
            // -1 here means no line is highlighted.
            QCOMPARE(list->currentIndex(), defaultOption);
            for (int i = 0; i <= last; ++i)
                QVERIFY(!list->isChecked(i));
            // All lines visible, 12 pixels high.
            QCOMPARE(list->lineHeight(), 12);
            // The last line ends inside the contents area, so every line shows without scrolling.
            QVERIFY(list->lineRect(last).bottom() < list->contentsRect().bottom() + 1);
        }

        // Browse mode: the tab order from the first focus, the picture of every option, OK
        // on the last one shows its reading and keeps the dialog open; Esc closes it.
        QStringList visited;
        // Filled by the message box that OK raises in browse mode.
        QString text, title;
        // Set inside the modal loop, read once exec has returned.
        bool openAfterOk = false;
        // The three queued steps run in order: the dialog, its message box, then the dialog again.
        ModalDriver driver;
        step<FeatureDialog>(driver, [&](FeatureDialog *dlg) {
            // The first entry is where focus lands at opening; each later entry follows one Tab.
            for (int i = 0; i < tabOrder.size(); ++i) {
                if (i > 0)
                    pressKey(dlg, Qt::Key_Tab);
                visited << controlName(dlg->focusWidget());
            }
            // Each option is selected in turn and its picture compared.
            for (int k = 0; k <= last; ++k) {
                select(dlg, k);
                const QImage want = expectedImage(pictures[k]);
                // A named picture must load, so an empty box cannot stand in for a missing file.
                QVERIFY2(pictures[k].isEmpty() || !want.isNull(), qPrintable(pictures[k]));
                QVERIFY2(image->picture() == want, qPrintable(QStringLiteral("option %1").arg(k)));
            }
            // The last option, or only the box of the last line, so a check-list result has
            // exactly one reading.
            select(dlg, last, true);
            // OK in browse mode raises the message box instead of closing the dialog.
            clickButton(dlg->findChild<QPushButton *>(QStringLiteral("BitBtn1")));
        });
        // The message box's text and title are captured, and the box is dismissed.
        driver.acceptMessage(&text, &title);
        // Runs after the message box has gone.
        step<FeatureDialog>(driver, [&](FeatureDialog *dlg) {
            // Still visible shows that browse mode keeps the dialog open after OK.
            openAfterOk = dlg->isVisible();
            pressKey(dlg, Qt::Key_Escape);
        });
        // exec runs the modal loop in which the queued steps fire; Esc makes it return Rejected.
        QCOMPARE(d->exec(), int(QDialog::Rejected));
        // Every queued step must have run.
        QVERIFY2(driver.done(), driver.report());
        QCOMPARE(visited, tabOrder);
        QVERIFY(openAfterOk);
        QCOMPARE(title, QStringLiteral("解释"));
        QCOMPARE(text, lastText.toUnicode());
        // Esc leaves the reading of the last OK in place.
        QCOMPARE(d->resultText(), lastText);  // Esc leaves the reading of the last OK
        QVERIFY(driver.unexpectedMessages().isEmpty());
        // Destroying the dialog must clear its module-level pointer.
        scope.reset();
        QVERIFY(!global());

        // Guided mode: OK closes at once with the reading; Cancel closes with nothing.
        for (const bool ok : {true, false}) {
            auto guidedScope = open(where, true);
            d = guidedScope.get();
            ModalDriver guided;
            step<FeatureDialog>(guided, [&](FeatureDialog *dlg) {
                select(dlg, last, true);
                clickButton(dlg->findChild<QPushButton *>(ok ? QStringLiteral("BitBtn1") : QStringLiteral("BitBtn2")));
            });
            // Guided OK closes with Accepted; Cancel closes with Rejected.
            QCOMPARE(d->exec(), int(ok ? QDialog::Accepted : QDialog::Rejected));
            QVERIFY2(guided.done(), guided.report());
            // Guided OK gives the same reading browse mode showed; Cancel gives nothing.
            QCOMPARE(d->resultText(), ok ? lastText : text::GbText());
            QVERIFY(guided.unexpectedMessages().isEmpty());
            // Destroyed before the next pass builds its own dialog.
            guidedScope.reset();
        }
    }

    // The description memos (read-only or editable, scroll bar, the lines of their text, their
    // font) and the header pictures beside them.
    void descriptions_data()
    {
        QTest::addColumn<Where>("where");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("scrollBar");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<bool>("header");  // a header picture Imagea
        // Face shape: a read-only memo, no scroll bar, 14 lines in a 13-pixel font, no header
        // picture.
        QTest::newRow("TFrmMian10") << Where{true, 0} << QRect(8, 32, 161, 193) << true << false << 14 << 13 << false;
        // Ear: read-only with a scroll bar, 34 lines, and a header picture beside it.
        QTest::newRow("TFrm1_er") << Where{true, 2} << QRect(176, 8, 417, 233) << true << true << 34 << 12 << true;
        QTest::newRow("TFrm2_mei") << Where{true, 3} << QRect(8, 8, 457, 129) << false << false << 10 << 12 << false;
        QTest::newRow("TFrm2_yan") << Where{true, 4} << QRect(8, 8, 401, 161) << false << false << 13 << 12 << false;
        QTest::newRow("TFrm2_bi") << Where{true, 5} << QRect(208, 0, 353, 233) << true << true << 30 << 12 << true;
        QTest::newRow("TFrm2_quan") << Where{true, 6} << QRect(184, 8, 345, 105) << false << true << 11 << 12 << true;
        QTest::newRow("TFrm3_ren") << Where{true, 7} << QRect(136, 8, 393, 113) << false << false << 9 << 12 << true;
        QTest::newRow("TFrm3_fa") << Where{true, 8} << QRect(184, 8, 209, 121) << false << false << 9 << 12 << true;
        // Mouth: the longest memo here, 37 lines, read-only with a scroll bar.
        QTest::newRow("TFrm3_kou") << Where{true, 9} << QRect(152, 8, 297, 113) << true << true << 37 << 12 << true;
        // Moles: the memo sits below the check list, at y 240.
        QTest::newRow("TFrmo_zhi") << Where{true, 11} << QRect(8, 240, 209, 105) << false << false << 8 << 12 << false;
        QTest::newRow("TFrmo_wen") << Where{true, 12} << QRect(8, 0, 297, 113) << false << false << 9 << 12 << false;
    }
    void descriptions()
    {
        QFETCH(Where, where);
        QFETCH(QRect, rect);
        QFETCH(bool, readOnly);
        QFETCH(bool, scrollBar);
        QFETCH(int, lines);
        QFETCH(int, fontPixels);
        QFETCH(bool, header);
        const auto scope = open(where, false);
        FeatureDialog *d = scope.get();
        auto *memo = d->findChild<forms::Memo *>(QStringLiteral("Memo1"));
        QVERIFY(memo);
        // The memo's geometry must match the data row exactly.
        QCOMPARE(memo->geometry(), rect);
        QCOMPARE(memo->isReadOnly(), readOnly);
        // The scroll bar is either always on or always off, never as needed.
        QCOMPARE(memo->verticalScrollBarPolicy(), scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Counts the memo's lines of text, not the rows it shows.
        QCOMPARE(memo->lines().size(), lines);
        QCOMPARE(memo->font().pixelSize(), fontPixels);
        // The memo's text colour is black.
        QCOMPARE(memo->palette().color(QPalette::Text), QColor(Qt::black));
        auto *picture = d->findChild<forms::PictureBox *>(QStringLiteral("Imagea"));
        // The header picture is there exactly when the row says so.
        QCOMPARE(picture != nullptr, header);
        if (picture)
            QCOMPARE(picture->picture(), content::LoadPicture(QStringLiteral("%1.Imagea").arg(d->objectName())));
        // A header picture must actually have loaded.
        QVERIFY(!picture || !picture->isEmpty());
    }

    // The chin and palm dialogs open with the focus on OK: Enter closes them at once with
    // nothing chosen and no message box, in both modes.
    void enterAtOpening_data()
    {
        QTest::addColumn<Where>("where");
        QTest::addColumn<bool>("guided");
        // One row for the chin and eight for the palm, in each mode: 18 rows.
        for (const bool guided : {false, true}) {
            const char *mode = guided ? "guided" : "browse";
            QTest::addRow("chin %s", mode) << Where{true, 10} << guided;
            for (int i = 0; i < 8; ++i)
                QTest::addRow("palm %d %s", i, mode) << Where{false, i} << guided;
        }
    }
    void enterAtOpening()
    {
        QFETCH(Where, where);
        QFETCH(bool, guided);
        const auto scope = open(where, guided);
        FeatureDialog *d = scope.get();
        QString focused;
        ModalDriver driver;
        // Records where focus lands at opening, then presses Return.
        step<FeatureDialog>(driver, [&](FeatureDialog *dlg) {
            focused = controlName(dlg->focusWidget());
            pressKey(dlg, Qt::Key_Return);
        });
        // Return on OK accepts in both modes.
        QCOMPARE(d->exec(), int(QDialog::Accepted));
        QVERIFY2(driver.done(), driver.report());
        QCOMPARE(focused, QStringLiteral("BitBtn1"));
        // Nothing was chosen, so there is no reading.
        QVERIFY(d->resultText().empty());
        // Not even browse mode raises a message box here.
        QCOMPARE(driver.unexpectedMessages(), QStringList());
    }

    // Pictures whose number is not the option's, or that a careless lookup would confuse.
    void pictureAndReading_data()
    {
        QTest::addColumn<Where>("where");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<QString>("notShows");
        QTest::addColumn<int>("readingId");
        // The option numbers map to pictures through pictures(); the reading id is what guided OK
        // must give.
        QTest::newRow("fingernail 8") << Where{false, 1} << 8 << "ZJ08"
                                      << "ZJ01" << 318;
        QTest::newRow("eyebrow 10") << Where{true, 3} << 10 << "F_2_MEI10"
                                    << "F_2_MEI1" << 160;
        QTest::newRow("eyebrow 11") << Where{true, 3} << 11 << "F_2_MEI11"
                                    << "F_2_MEI1" << 161;
        QTest::newRow("face shape 10") << Where{true, 0} << 10 << "FACE10"
                                       << "FACE1" << 110;
        // Eye pictures start at option 4, so option 4 shows F_2_YAN1 (4 - 4 + 1) and not F_2_YAN4.
        QTest::newRow("eye 4") << Where{true, 4} << 4 << "F_2_YAN1"
                               << "F_2_YAN4" << 174;
        // Nose pictures start at option 8, so option 8 shows F_2_BI1.
        QTest::newRow("nose 8") << Where{true, 5} << 8 << "F_2_BI1"
                                << "F_2_BI8" << 218;
        // Chin pictures start at option 3, so option 9 shows F_3_XB7 (9 - 3 + 1).
        QTest::newRow("chin 9") << Where{true, 10} << 9 << "F_3_XB7"
                                << "F_3_XB9" << 289;
        QTest::newRow("hand 5") << Where{false, 0} << 5 << "HEAD05"
                                << "HEAD01" << 305;
    }
    void pictureAndReading()
    {
        QFETCH(Where, where);
        QFETCH(int, option);
        QFETCH(QString, shows);
        QFETCH(QString, notShows);
        QFETCH(int, readingId);
        // The expected picture must load.
        const QImage want = expectedImage(shows);
        QVERIFY(!want.isNull());
        // It must also differ from the wrong one, or the comparison could not tell them apart.
        QVERIFY(want != expectedImage(notShows));
        // Guided mode, so OK closes with Accepted and no message box.
        const auto scope = open(where, true);
        FeatureDialog *d = scope.get();
        ModalDriver driver;
        step<FeatureDialog>(driver, [&](FeatureDialog *dlg) {
            // The eye dialog opens on option 4, the very option under test, so the selection must
            // change once for the option to be set afresh.
            select(dlg, option == 1 ? 2 : 1);  // away first, so the option is a change
            select(dlg, option);
            const auto *box = dlg->findChild<forms::PictureBox *>(QStringLiteral("Image1"));
            QCOMPARE(box->picture(), want);
            // and the same drawing at twice its size, for a scaled screen
            QImage wantSharp;
            // The 2x illustration is loaded by the same name, converted to the content's encoding.
            QVERIFY(content::LoadIllustration2x(wantSharp, text::GbText::fromUnicode(shows)));
            QCOMPARE(box->sharpPicture(), wantSharp);
            clickButton(dlg->findChild<QPushButton *>(QStringLiteral("BitBtn1")));
        });
        QCOMPARE(d->exec(), int(QDialog::Accepted));
        QVERIFY2(driver.done(), driver.report());
        // An option dialog's reading has no trailing separator.
        QCOMPARE(d->resultText(), content::ReadingText(readingId));
    }

    // Philtrum option 6 and nasolabial fold option 5 show one and the same picture.
    void philtrumAndFoldSharePicture()
    {
        // The picture shown by each of the two dialogs.
        QImage seen[2];
        const Where dialogs[2] = {{true, 7}, {true, 8}};
        // Option 6 has the philtrum picture F_3_REN1 (6 - 6 + 1) and option 5 has the fold picture
        // F_3_FA3 (5 - 3 + 1); the test checks that the two images are equal.
        const int options[2] = {6, 5};
        for (int i = 0; i < 2; ++i) {
            const auto scope = open(dialogs[i], true);
            FeatureDialog *d = scope.get();
            ModalDriver driver;
            step<FeatureDialog>(driver, [&](FeatureDialog *dlg) {
                // The picture is read while the dialog is still open, then Esc closes it.
                select(dlg, options[i]);
                seen[i] = dlg->findChild<forms::PictureBox *>(QStringLiteral("Image1"))->picture();
                pressKey(dlg, Qt::Key_Escape);
            });
            // The return value is not checked here; only the captured picture matters.
            d->exec();
            QVERIFY2(driver.done(), driver.report());
        }
        // Not null, so equal images cannot be two empty ones.
        QVERIFY(!seen[0].isNull());
        QCOMPARE(seen[0], seen[1]);
    }

    // The check-list dialogs: ticks in any order give the readings in list order; browse
    // mode always shows the box and stays open; guided mode closes; Cancel gives nothing.
    void checkListOk_data()
    {
        QTest::addColumn<Where>("where");
        QTest::addColumn<bool>("guided");
        QTest::addColumn<QList<int>>("ticks");  // lines whose boxes are clicked, in order
        QTest::addColumn<bool>("ok");           // OK, or else Cancel
        QTest::addColumn<QList<int>>("ids");    // the readings ResultText joins
        // Row 11 is the moles list and row 12 the facial lines list.
        const Where zhi{true, 11}, wen{true, 12};
        QList<int> all24, lines24;
        for (int i = 0; i < 24; ++i) {
            lines24 << 23 - i;
            all24 << 401 + i;
        }
        // Mole line i reads 401 + i.
        QTest::newRow("moles 2 then 9") << zhi << false << QList<int>{2, 9} << true << QList<int>{403, 410};
        // The same two ticks in reverse order give the same text.
        QTest::newRow("moles 9 then 2") << zhi << false << QList<int>{9, 2} << true << QList<int>{403, 410};
        QTest::newRow("moles none") << zhi << false << QList<int>{} << true << QList<int>{};
        QTest::newRow("moles ticked twice") << zhi << false << QList<int>{5, 9, 5} << true << QList<int>{410};
        QTest::newRow("moles all 24") << zhi << false << lines24 << true << all24;
        QTest::newRow("moles guided 0") << zhi << true << QList<int>{0} << true << QList<int>{401};
        QTest::newRow("moles guided cancel") << zhi << true << QList<int>{0, 5} << false << QList<int>{};
        QTest::newRow("lines 10 and 15") << wen << false << QList<int>{15, 10} << true << QList<int>{441, 446};
        QTest::newRow("lines none") << wen << false << QList<int>{} << true << QList<int>{};
        QTest::newRow("lines guided 0") << wen << true << QList<int>{0} << true << QList<int>{431};
        // Guided OK with nothing ticked still accepts, with an empty result.
        QTest::newRow("lines guided none") << wen << true << QList<int>{} << true << QList<int>{};
        QTest::newRow("lines guided cancel") << wen << true << QList<int>{3, 4} << false << QList<int>{};
    }
    void checkListOk()
    {
        QFETCH(Where, where);
        QFETCH(bool, guided);
        QFETCH(QList<int>, ticks);
        QFETCH(bool, ok);
        QFETCH(QList<int>, ids);
        // The expected text is built the same way a check-list result is: each reading followed by
        // the separator.
        const text::GbText expected = joined(ids);
        const auto scope = open(where, guided);
        FeatureDialog *d = scope.get();
        QString text, title;
        bool stayedOpen = false;
        ModalDriver driver;
        step<FeatureDialog>(driver, [&](FeatureDialog *dlg) {
            for (int line : ticks)
                select(dlg, line, true);
            clickButton(dlg->findChild<QPushButton *>(ok ? QStringLiteral("BitBtn1") : QStringLiteral("BitBtn2")));
        });
        // In browse mode OK raises a message box and leaves the dialog open; Cancel then closes
        // it.
        if (!guided) {
            driver.acceptMessage(&text, &title);
            step<FeatureDialog>(driver, [&](FeatureDialog *dlg) {
                stayedOpen = dlg->isVisible();
                clickButton(dlg->findChild<QPushButton *>(QStringLiteral("BitBtn2")));
            });
        }
        // Only guided OK accepts; browse mode always ends through Cancel.
        QCOMPARE(d->exec(), int(ok && guided ? QDialog::Accepted : QDialog::Rejected));
        QVERIFY2(driver.done(), driver.report());
        // In browse mode the Cancel that follows OK keeps the reading.
        QCOMPARE(d->resultText(), expected);
        if (!guided) {
            // The dialog was still visible after the message box.
            QVERIFY(stayedOpen);
            QCOMPARE(title, QStringLiteral("解释"));
            QCOMPARE(text, expected.toUnicode());
        }
        QCOMPARE(driver.unexpectedMessages(), QStringList());
    }

    // The facial line dialog's picture follows the highlighted line: mouse and arrow keys
    // move it, the space bar only ticks.
    void linePictureFollowsHighlight()
    {
        // Row 12 is the facial line dialog, opened in browse mode.
        const auto scope = open({true, 12}, false);
        // Row 12 always builds a FacialLineDialog, so the cast holds.
        auto *d = static_cast<FacialLineDialog *>(scope.get());
        ModalDriver driver;
        step<FacialLineDialog>(driver, [&](FacialLineDialog *dlg) {
            forms::CheckList *list = child<forms::CheckList>(dlg, "Chk1");
            forms::PictureBox *image = child<forms::PictureBox>(dlg, "Image1");
            // Nothing is highlighted at opening, so no picture shows.
            QVERIFY(image->isEmpty());

            // 井纹 and 罗网纹 share a picture.
            clickLine(list, 13, false);
            const QImage well = image->picture();
            QCOMPARE(well, illustration("FO_14"));
            clickLine(list, 14, false);
            QCOMPARE(image->picture(), well);
            // In AutoSize mode the box takes on the picture's size.
            QCOMPARE(image->size(), well.size());                   // the box takes its picture's size
            QVERIFY(!list->isChecked(13) && !list->isChecked(14));  // text clicks tick nothing

            // The box of 川字纹 ticks and unticks; the picture stays FO_4 either way.
            clickLine(list, 3, true);
            QVERIFY(list->isChecked(3));
            QCOMPARE(image->picture(), illustration("FO_4"));
            // Clearing the box shows that the unticking click sets the picture again.
            image->clear();
            clickLine(list, 3, true);
            QVERIFY(!list->isChecked(3));
            QCOMPARE(list->currentIndex(), 3);
            QCOMPARE(image->picture(), illustration("FO_4"));

            // Arrow keys move the highlight and the picture; space ticks without a click.
            QCOMPARE(controlName(dlg->focusWidget()), QStringLiteral("Chk1"));
            pressKey(dlg, Qt::Key_Down);
            QCOMPARE(list->currentIndex(), 4);
            QCOMPARE(image->picture(), illustration("FO_5"));
            // Cleared so the next check can show that space leaves the picture alone.
            image->clear();
            pressKey(dlg, Qt::Key_Space);
            QVERIFY(list->isChecked(4));
            QVERIFY(image->isEmpty());
            pressKey(dlg, Qt::Key_Up);
            QCOMPARE(list->currentIndex(), 3);
            QCOMPARE(image->picture(), illustration("FO_4"));
            clickLine(list, 15, false);
            QCOMPARE(image->picture(), illustration("FO_16"));
            pressKey(dlg, Qt::Key_Escape);
        });
        // Esc ends exec; its result is not checked.
        d->exec();
        QVERIFY2(driver.done(), driver.report());
        // Browse mode without OK leaves no reading.
        QVERIFY(d->resultText().empty());
    }
};

QOVARI_TEST_MAIN(DialogsTest)
#include "test_dialogs.moc"
