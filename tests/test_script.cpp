// The display's script: the conversion to Traditional Chinese, the program's overrides of
// OpenCC, the desktop language's choice and the lazy opening of OpenCC.
#include "TestKit.h"

#include "content/AnnualPositions.h"
#include "content/Conversions.h"
#include "content/ReadingText.h"
#include "text/Script.h"

#include <QDirIterator>
#include <QFile>

using text::Script;

class ScriptTest : public QObject {
    Q_OBJECT
private slots:
    // Runs first: the Simplified display converts nothing and never opens OpenCC.
    void simplifiedDoesNotOpenOpencc()
    {
        QCOMPARE(text::script(), Script::Simplified);
        const QString reading = content::ReadingText(101).toUnicode();
        QCOMPARE(text::toDisplay(reading), reading);
        QVERIFY(!text::openccLoaded());
        // Plain Latin text needs no converter in any script.
        QCOMPARE(text::convert(QStringLiteral("RTF 1.0 (*.rtf)"), Script::Taiwan), QStringLiteral("RTF 1.0 (*.rtf)"));
        QVERIFY(!text::openccLoaded());
    }

    // Expected texts: the opencc command line (s2twp) on the stored reading, checked by hand
    // (刑剋, 下頦, 鼻樑, 準頭, 髮際, 提攜後進, 地閣; 面 of 面色 and 甲字面 stays 面).
    void readingsInTaiwan_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("reading 101")
            << content::ReadingText(101).toUnicode()
            << QStringLiteral(
                   "甲字面五行屬木形:甲字面者，額頭寬闊，頭頂平方，兩顴以下漸漸收窄，腮頰瘦削，下頦尖小，上寬下窄，形如甲字。"
                   "木形之人身材修長，骨直而肉不厚，面色微青，手指細長。其人仁慈正直，好學多思，聰明有才氣，重理想與名譽，"
                   "然意志不夠堅韌，遇挫易生退心，處世清高，不善理財，思慮多而實行少。額為早運，額闊則少年得父母祖蔭，讀書有成，"
                   "早年發達；中年平順；下停尖削則晚運漸衰，田宅奴僕無所依靠，晚景較為孤寂，中年宜廣結善緣、提攜後進，以補晚運。"
                   "此面須得眉清目秀，鼻樑豐隆而準頭有肉，顴骨有勢，地閣雖尖而不露骨，方能補其晚運，成為清貴之相；"
                   "若下頦尖而露骨，眼神浮露，則一生清貧勞碌，有才難伸。宜從事文教、學術、寫作、策劃、設計等用心思之業。");
        QTest::newRow("reading 205")
            << content::ReadingText(205).toUnicode()
            << QStringLiteral(
                   "額上有懸針紋：額之正中一道直紋，自印堂向上直入額中，上不及髮際，主性剛固執，與人難合，易犯官非刑傷，"
                   "中年多破敗，夫妻多刑剋；若紋淺而氣色明潤，反主專心致志、有魄力，宜從事技術或法律之職。");
        QTest::newRow("reading 437") << content::ReadingText(437).toUnicode()
                                     << QStringLiteral(
                                            "懸針紋：印堂兩眉之間一道短直紋如懸針，主性剛孤獨，刑剋妻兒，二十八歲前後尤須謹慎。");
        const content::AnnualPosition *year = content::AnnualPositionOf(28);
        QVERIFY(year);
        QTest::newRow("annual entry 28")
            << year->reading(content::Sex::Man).toUnicode()
            << QStringLiteral(
                   "二十八歲（虛歲） 印堂\n上停\n印堂在兩眉之間，為命宮所在，一身運勢之樞紐。平闊光明，可容二指，主心胸開朗，"
                   "所願易成，多有喜慶；窄狹或有懸針紋、惡痣，主心多憂慮，是年事多阻滯。");
    }
    void readingsInTaiwan()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QCOMPARE(text::convert(source, Script::Taiwan), expected);
        QVERIFY(text::openccLoaded());
    }

    void scriptsDiffer()
    {
        // Taiwan's phrasing and Hong Kong's characters; the overrides hold in both.
        QCOMPARE(text::convert(QStringLiteral("软件帮助"), Script::Taiwan), QStringLiteral("軟體幫助"));
        QCOMPARE(text::convert(QStringLiteral("软件帮助"), Script::HongKong), QStringLiteral("軟件幫助"));
        QCOMPARE(text::convert(QStringLiteral("兰台与卧蚕"), Script::Taiwan), QStringLiteral("蘭台與臥蠶"));
        QCOMPARE(text::convert(QStringLiteral("兰台与卧蚕"), Script::HongKong), QStringLiteral("蘭台與臥蠶"));
        QCOMPARE(text::convert(QStringLiteral("面相部位图"), Script::Taiwan), QStringLiteral("面相部位圖"));
        QCOMPARE(text::convert(QStringLiteral("面相"), Script::Simplified), QStringLiteral("面相"));
        // Override terms at the edges and next to each other.
        QCOMPARE(text::convert(QStringLiteral("痣地阁"), Script::Taiwan), QStringLiteral("痣地閣"));
        QCOMPARE(text::convert(QString(), Script::Taiwan), QString());
    }

    // The words of the override table whose OpenCC conversion differs from the table: the
    // reasons the table exists. A new OpenCC that changes one of them shows here.
    void overridesAgainstOpencc()
    {
        QStringList differs;
        for (const text::Override &o : text::overrides()) {
            const QString key = QString::fromUtf8(o.simplified);
            const QString wanted = QString::fromUtf8(o.traditional);
            for (Script s : {Script::Taiwan, Script::HongKong}) {
                const QString opencc = text::openccConvert(key, s);
                if (opencc != wanted)
                    differs << QStringLiteral("%1 %2: OpenCC %3, table %4").arg(key, text::scriptKey(s), opencc, wanted);
            }
            // Every term comes out as the table says, in both scripts.
            QCOMPARE(text::convert(key, Script::Taiwan), wanted);
            QCOMPARE(text::convert(key, Script::HongKong), wanted);
        }
        for (const QString &line : differs)
            qInfo("%s", qUtf8Printable(line));
        // clang-format off
        const QStringList expected = {
            QStringLiteral("面皮 zh_TW: OpenCC 麵皮, table 面皮"),
            QStringLiteral("面皮 zh_HK: OpenCC 麪皮, table 面皮"),
            QStringLiteral("兰台 zh_TW: OpenCC 蘭臺, table 蘭台"),
            QStringLiteral("卧蚕 zh_HK: OpenCC 卧蠶, table 臥蠶"),
            QStringLiteral("温 zh_HK: OpenCC 温, table 溫"),
            QStringLiteral("麻痹 zh_HK: OpenCC 麻痹, table 麻痺"),
            QStringLiteral("在线 zh_TW: OpenCC 線上, table 在線"),
            QStringLiteral("查看 zh_TW: OpenCC 檢視, table 查看"),
            QStringLiteral("运行 zh_TW: OpenCC 執行, table 運行"),
            QStringLiteral("全局 zh_TW: OpenCC 全域性, table 全局"),
            QStringLiteral("调度 zh_TW: OpenCC 排程, table 調度"),
            QStringLiteral("权限 zh_TW: OpenCC 許可權, table 權限"),
        };
        // clang-format on
        QCOMPARE(differs, expected);
    }

    // Every built-in text, converted once in each script: each override term of the source
    // comes out in the table's form, and no text is lost.
    void everyContentTextKeepsTheOverrides()
    {
        QStringList texts;
        for (int id = 1; id < 1000; ++id)
            if (const QString r = content::ReadingText(id).toUnicode(); !r.isEmpty())
                texts << r;
        QDirIterator forms(QStringLiteral(":/forms"), QDir::Files);
        while (forms.hasNext()) {
            QFile f(forms.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            texts << QString::fromUtf8(f.readAll());
        }
        QVERIFY(texts.size() > 200);
        for (Script s : {Script::Taiwan, Script::HongKong})
            for (const QString &source : texts) {
                const QString shown = text::convert(source, s);
                QVERIFY(!shown.isEmpty());
                for (const text::Override &o : text::overrides()) {
                    const QString key = QString::fromUtf8(o.simplified);
                    if (source.contains(key))
                        QVERIFY2(shown.count(QString::fromUtf8(o.traditional)) >= source.count(key),
                                 qPrintable(key + QLatin1Char(' ') + shown.left(60)));
                }
            }
    }

    // The built-in table of the main window's texts says what the conversion says.
    void builtInTableIsCurrent()
    {
        QFile file(QStringLiteral(":/hant/conversions.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 10);
        for (const QString &line : lines) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            QCOMPARE(fields.size(), 3);
            const QString source = content::unescapeField(fields.at(0));
            QCOMPARE(content::unescapeField(fields.at(1)), text::convert(source, Script::Taiwan));
            QCOMPARE(content::unescapeField(fields.at(2)), text::convert(source, Script::HongKong));
        }
        QCOMPARE(content::unescapeField(content::escapeField(QStringLiteral("a\\b\nc\td"))), QStringLiteral("a\\b\nc\td"));
    }

    void desktopLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("script");
        QTest::newRow("zh_TW") << "zh_TW.UTF-8" << int(Script::Taiwan);
        QTest::newRow("zh-Hant-TW") << "zh-Hant-TW" << int(Script::Taiwan);
        QTest::newRow("zh_HK") << "zh_HK" << int(Script::HongKong);
        QTest::newRow("zh_MO") << "zh_MO.UTF-8" << int(Script::HongKong);
        QTest::newRow("zh_CN") << "zh_CN.UTF-8" << int(Script::Simplified);
        QTest::newRow("zh_SG") << "zh_SG" << int(Script::Simplified);
        QTest::newRow("en_US") << "en_US.UTF-8" << int(Script::Simplified);
        QTest::newRow("C") << "C" << int(Script::Simplified);
        QTest::newRow("empty") << "" << int(Script::Simplified);
    }
    void desktopLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(int, script);
        QCOMPARE(int(text::scriptForLocale(locale)), script);
    }

    void keysAndCodePages()
    {
        for (Script s : {Script::Simplified, Script::Taiwan, Script::HongKong})
            QCOMPARE(text::scriptFromKey(text::scriptKey(s), Script::Simplified), s);
        QCOMPARE(text::scriptFromKey(QStringLiteral("klingon"), Script::HongKong), Script::HongKong);
        QCOMPARE(text::codePage(Script::Taiwan), 950);
        QCOMPARE(text::rtfLanguage(Script::Taiwan), 1028);
        QCOMPARE(text::rtfLanguage(Script::HongKong), 3076);
        QCOMPARE(text::rtfLanguage(Script::Simplified), 2052);
    }
};

QOVARI_TEST_MAIN(ScriptTest)
#include "test_script.moc"
