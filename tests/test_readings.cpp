// The reading text table: every text's label and colon, its length, its encoding, and the
// IDs that hold nothing.
#include "TestKit.h"

#include "content/ReadingText.h"

#include <map>

using content::ReadingText;

namespace {

// Every reading ID with the label its text opens with.
const std::map<int, const char *> kLabels = {
    {101, "甲字面五行属木形"},
    {102, "由字面五行属火形"},
    {103, "田字面五行属土形"},
    {104, "申字面五行属木火形"},
    {105, "圆字面五行属水形"},
    {106, "同字面五行属金形"},
    {107, "目字面五行属金木形"},
    {108, "用字面五行属混合形"},
    {109, "风字面五行属混合形"},
    {110, "王字面五行属混合形"},
    {121, "命宫"},
    {122, "财帛宫"},
    {123, "兄弟宫"},
    {124, "田宅宫"},
    {125, "儿女宫"},
    {126, "奴仆宫"},
    {127, "妻妾宫"},
    {128, "迁移宫"},
    {129, "疾厄宫"},
    {130, "官禄官"},
    {131, "福德宫"},
    {132, "父母宫"},
    {141, "反廓耳"},
    {142, "鸡咀耳"},
    {143, "耳珠朝口"},
    {144, "耳贴脑"},
    {151, "眉长而秀色润"},
    {152, "眉交连"},
    {153, "眉短"},
    {154, "弯月眉"},
    {155, "柳叶眉"},
    {156, "一字眉"},
    {157, "八字眉"},
    {158, "眉头带箭"},
    {159, "眉毛杂乱眉骨高"},
    {160, "眉粗折断"},
    {161, "高低眉"},
    {171, "眼大无神"},
    {172, "上三白眼"},
    {173, "四白眼"},
    {174, "眼大有神"},
    {175, "眼细"},
    {176, "下三白眼"},
    {177, "斜视眼"},
    {178, "桃花眼"},
    {201, "额上有三条狐纹向上"},
    {202, "额上有王字纹"},
    {203, "额上有山字纹"},
    {204, "额上横纹杂乱"},
    {205, "额上有悬针纹"},
    {206, "Ｍ形额"},
    {211, "鹿"},
    {212, "不正"},
    {213, "三湾"},
    {214, "凸梁"},
    {215, "头尖"},
    {216, "尖"},
    {217, "勾"},
    {218, "凹"},
    {219, "参差"},
    {220, "孔仰露"},
    {221, "有节"},
    {231, "两颧过高突出或露骨而尖，或面皮紧如绷鼓"},
    {232, "颧骨过高"},
    {233, "两颧平泻或低陷"},
    {234, "颧柄低、小巧者"},
    {235, "颧两边出现啡褐色"},
    {236, "两颧饱满又圆秀，颧柄高插入鬓"},
    {237, "破颧"},
    {241, "人中上阔下窄"},
    {242, "人中歪斜"},
    {243, "人中有横纹"},
    {244, "人中有直纹"},
    {245, "人中无须"},
    {246, "人中深长"},
    {247, "人中浅短"},
    {248, "人中平滑"},
    {249, "人中有痣"},
    {250, "人中上狭下宽"},
    {261, "法令纹不够开阔"},
    {262, "法令开阔"},
    {263, "左右法令对称深长"},
    {264, "双重法令"},
    {265, "法令短而入口"},
    {271, "樱桃口"},
    {272, "仰月口"},
    {273, "覆舟口"},
    {274, "皱纹口"},
    {275, "吹火口"},
    {281, "下巴长"},
    {282, "下巴尖而突出"},
    {283, "下巴尖"},
    {284, "下巴方"},
    {285, "下巴分裂"},
    {286, "绉缩下巴"},
    {287, "双下巴"},
    {288, "下巴短"},
    {289, "下巴多肉而稍突"},
    {301, "四角型"},
    {302, "竹节型"},
    {303, "尖头型"},
    {304, "圆锥型"},
    {305, "原指型"},
    {311, "长指甲"},
    {312, "标准指甲"},
    {313, "圆指甲"},
    {314, "短指甲"},
    {315, "贝形指甲"},
    {316, "蛋形指甲"},
    {317, "长窄的指甲"},
    {318, "扁平呈四角形的指甲"},
    {321, "在中指的中心线外侧弯曲"},
    {322, "在中指中心线内侧弯曲"},
    {323, "在中指的中心在线弯曲"},
    {324, "在途中断裂"},
    {325, "在途中分成两叉"},
    {326, "呈直线,到途中弯曲"},
    {331, "起点在生命线上方"},
    {332, "起点与生命线在同一位置，横切过手掌"},
    {333, "起点与生命线在同一位置，朝月丘中央延伸"},
    {334, "末端有三条以上的分叉线"},
    {335, "起底处呈锁状"},
    {336, "起点处在生命线下方"},
    {341, "延伸到木星丘的末端"},
    {342, "延伸到木星丘"},
    {343, "延伸到木星丘与土星丘的中间"},
    {344, "末端有二条分叉线"},
    {345, "呈一直线到中指的下方为止"},
    {346, "朝向中指"},
    {351, "由生命线出发，横切过感情线"},
    {352, "由月丘出发，朝土星丘延伸"},
    {353, "由中指下方出发，一直到达感情线"},
    {354, "接触到生命线，朝土星丘延伸"},
    {355, "朝中指延伸，并有支线向食指与无名指延伸"},
    {356, "由手腕的上方出发朝中指延伸"},
    {361, "由月丘出发朝无名指延伸"},
    {362, "由生命线出发，朝无名指延伸"},
    {363, "由火星平原出发，朝无名指延伸"},
    {364, "由水星丘出发，朝无名指延伸"},
    {365, "由感情线出发，朝无名指延伸"},
    {366, "由手腕的上方出发，朝无名指延伸"},
    {371, "向上延伸"},
    {372, "向下延伸"},
    {373, "横向延伸，并拉得颇长"},
    {374, "有记号出现"},
    {375, "出现数条，但都不明显"},
    {381, "金星线"},
    {382, "水星线"},
    {383, "情欲线"},
    {384, "直觉线"},
    {385, "健康线"},
    {386, "手腕线"},
    {401, "眉毛上方"},
    {402, "眉中有墨"},
    {403, "山根有墨"},
    {404, "奸门有墨"},
    {405, "鱼尾有墨"},
    {406, "年寿有墨"},
    {407, "泪堂有墨"},
    {408, "准头有墨"},
    {409, "命门有墨"},
    {410, "耳内有墨"},
    {411, "耳珠有墨"},
    {412, "法令有墨"},
    {413, "人中有墨"},
    {414, "鼻柱有墨"},
    {415, "唇上有墨"},
    {416, "唇边有墨"},
    {417, "官禄有墨"},
    {418, "印堂有墨"},
    {419, "田宅有墨"},
    {420, "地馈有墨"},
    {421, "颧骨有墨"},
    {422, "驿马有墨"},
    {423, "边城有墨"},
    {424, "承浆有墨"},
    {431, "横三纹"},
    {432, "折曲纹"},
    {433, "仰月纹"},
    {434, "川字纹"},
    {435, "交叉纹"},
    {436, "天柱纹"},
    {437, "悬针纹"},
    {438, "粗纹"},
    {439, "横纹"},
    {440, "八字纹"},
    {441, "交叉纹"},
    {442, "横纹插入眉"},
    {443, "横纹插颧"},
    {444, "井 纹"},
    {445, "罗网纹"},
    {446, "双法令"},
};

// IDs whose label is followed by the ASCII colon; the others take the full-width one.
bool asciiColon(int id)
{
    // A closed range check, so in(243, 250) is true for 243 through 250 inclusive; 242 lies
    // outside every range below and so takes the full-width colon.
    auto in = [id](int a, int b) { return id >= a && id <= b; };
    // Consulted by everyText only for IDs outside 331–336 and 401–424, which carry no colon at
    // all; for example 107 lies in 101–110 and takes ':', while 154 matches nothing and takes '：'.
    return in(101, 110) || in(121, 132) || in(141, 144) || id == 171 || in(211, 221) || in(231, 237) || in(243, 250) ||
           in(271, 275) || in(281, 289) || id == 311 || id == 321;
}

// Length bounds in QChars for one span of IDs; every text ID must fall in at least one entry and
// lie within its minLen and maxLen.
struct Range {
    int first, last, minLen, maxLen;
};
// A span may cover gaps between groups, as 301–375 does; gap IDs have no text and are never
// checked against it. The 397 maximum for 101–110 matches the single longest text asserted in
// wholeTexts.
const Range kLengths[] = {
    {101, 110, 111, 397}, {121, 132, 95, 257}, {141, 144, 29, 50},  {151, 161, 13, 94},  {171, 178, 13, 95}, {201, 206, 17, 100},
    {211, 221, 31, 62},   {231, 237, 19, 47},  {241, 250, 28, 123}, {261, 265, 21, 117}, {271, 275, 36, 81}, {281, 289, 25, 120},
    {301, 375, 11, 64},   {381, 386, 49, 83},  {401, 424, 12, 55},  {431, 446, 13, 42},
};

// Decodes one stored text to a QString, so the tests compare characters rather than GB2312 bytes.
QString readingOf(int id)
{
    return ReadingText(id).toUnicode();
}

}  // namespace

// QtTest runs each private slot as a test; a slot named X_data supplies the rows that QFETCH reads
// in slot X, one run per row.
class ReadingTextTest : public QObject {
    Q_OBJECT
private slots:
    void idsWithoutText_data()
    {
        QTest::addColumn<int>("id");
        // IDs just below, between and after the groups, plus zero, a negative value and values far
        // above the table; each must yield no text.
        for (int id : {100, 111, 140, 150, 170, 200, 210, 300, 370, 376, 400, 425, 430, 447, 0, -1, 65280, 1000000})
            QTest::addRow("%d", id) << id;
    }
    void idsWithoutText()
    {
        QFETCH(int, id);
        // Checked on the stored GB2312 object itself, so no decoding takes part in deciding
        // emptiness.
        QVERIFY(ReadingText(id).empty());
    }

    void knownTexts()
    {
        // Only the label is pinned for 205; 446 and 381 also pin the full-width colon, 311 the
        // ASCII one, and 409 the space that stands in place of a colon in 401–424.
        QVERIFY(readingOf(205).startsWith(QStringLiteral("额上有悬针纹")));
        QVERIFY(readingOf(446).startsWith(QStringLiteral("双法令：")));
        QVERIFY(readingOf(381).startsWith(QStringLiteral("金星线：")));
        QCOMPARE(readingOf(311), QStringLiteral("长指甲:呼吸器官较弱。"));
        QCOMPARE(readingOf(154), QStringLiteral("弯月眉：眉形则较弯像新月。"));
        QCOMPARE(readingOf(409), QStringLiteral("命门有墨 容易被火烧伤。"));
        QCOMPARE(readingOf(325), QStringLiteral("在途中分成两叉：健康长寿型。"));
        // The first lines of the two check lists.
        QVERIFY(readingOf(401).startsWith(QStringLiteral("眉毛上方 ")));
        QVERIFY(readingOf(431).startsWith(QStringLiteral("横三纹：")));
    }

    // The longest text arrives whole: 397 characters, 793 bytes; 441 keeps its final space.
    void wholeTexts()
    {
        QCOMPARE(readingOf(107).size(), 397);
        // 793 bytes for 397 characters: 107 lies in 101–110 and so has the one-byte ASCII colon,
        // leaving 396 two-byte characters, 396 × 2 + 1 = 793.
        QCOMPARE(ReadingText(107).size(), std::size_t(793));
        // 441 is the only ID allowed to end in a space, as everyText also checks.
        QVERIFY(readingOf(441).endsWith(QStringLiteral("。 ")));
        // Every other ID must be strictly shorter than 397, so 107 is the unique longest text.
        for (const auto &[id, label] : kLabels)
            if (id != 107)
                QVERIFY2(readingOf(id).size() < 397, qPrintable(QString::number(id)));
    }

    void everyText_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("label");
        for (const auto &[id, label] : kLabels)
            QTest::addRow("%d", id) << id << QString::fromUtf8(label);
    }
    void everyText()
    {
        QFETCH(int, id);
        QFETCH(QString, label);
        // Kept as bytes as well, for the re-encoding check below.
        const text::GbText gb = ReadingText(id);
        const QString t = gb.toUnicode();
        QVERIFY(!t.isEmpty());

        // Label, then the colon of its kind; the two colon-less shapes.
        if (id >= 331 && id <= 336) {
            // 331–336 run the label straight into a full-width comma and contain no colon of
            // either kind anywhere.
            QVERIFY2(t.startsWith(label + QStringLiteral("，")), qPrintable(t));
            QVERIFY(!t.contains(QLatin1Char(':')) && !t.contains(QStringLiteral("：")));
        } else if (id >= 401 && id <= 424) {
            // 401–424 separate label and reading with one space and likewise contain no colon.
            QVERIFY2(t.startsWith(label + QLatin1Char(' ')), qPrintable(t));
            QVERIFY(!t.contains(QLatin1Char(':')) && !t.contains(QStringLiteral("：")));
        } else {
            const QString colon = asciiColon(id) ? QStringLiteral(":") : QStringLiteral("：");
            QVERIFY2(t.startsWith(label + colon), qPrintable(t));
            // The label itself must be colon-free, so the colon after it is the separator and not
            // part of the label.
            QVERIFY2(!label.contains(QLatin1Char(':')) && !label.contains(QStringLiteral("：")), qPrintable(label));
        }

        // One paragraph of GB2312 text.
        for (QChar c : t)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7f, qPrintable(QString::number(id)));
        // The loop above rejects control characters, newline and tab included, and DEL, so each
        // text is a single line; it may not open with a space either.
        QVERIFY(!t.startsWith(QLatin1Char(' ')));
        // A trailing space is required for 441 and forbidden for every other ID.
        QCOMPARE(t.endsWith(QLatin1Char(' ')), id == 441);
        // Encoding the decoded text again must give back exactly the stored bytes, so decoding
        // lost nothing.
        QCOMPARE(text::GbText::fromUnicode(t), gb);
        // U+FFFD would mark a byte pair that the decoder could not map.
        QVERIFY(!t.contains(QChar(0xFFFD)));

        // ranged catches an ID that no kLengths entry covers; an ID covered by several entries is
        // checked against each.
        bool ranged = false;
        for (const Range &r : kLengths)
            if (id >= r.first && id <= r.last) {
                ranged = true;
                QVERIFY2(t.size() >= r.minLen && t.size() <= r.maxLen,
                         qPrintable(QStringLiteral("%1: %2 characters").arg(id).arg(t.size())));
            }
        QVERIFY(ranged);
    }

    // Nothing but the 192 texts: every ID from 0 to 1000 outside the table is empty.
    void nothingElse()
    {
        int count = 0;
        for (int id = 0; id <= 1000; ++id) {
            const bool has = !ReadingText(id).empty();
            // Each ID in 0–1000 has text exactly when it is a key of kLabels, so no stray text
            // exists and no listed ID is empty.
            QCOMPARE(has, kLabels.count(id) == 1);
            count += has;
        }
        // has converts to 0 or 1, so count is the number of IDs with text, which must equal 192.
        QCOMPARE(count, 192);
    }
};

QOVARI_TEST_MAIN(ReadingTextTest)
#include "test_readings.moc"
