// The 8-bit GB2312 text type and its conversions.
#include "LayerTestMain.h"

#include "base/Error.h"
#include "text/GbText.h"

// Each slot runs with its `_data` table when it has one: QFETCH reads the row's columns by name.
class GbTextTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        QTest::newRow("empty") << QString() << 0;
        // Two bytes per GB2312 character and one per ASCII byte: "abc 123\n  " gives 3+1+3+1+2 =
        // 10.
        QTest::newRow("ascii") << QStringLiteral("abc 123\n  ") << 10;
        // Seven GB2312 characters, the full-width colon included, at two bytes each give 14.
        QTest::newRow("chinese") << QStringLiteral("面相综合分析：") << 14;
        // Six two-byte characters (the full-width Ｍ and ★ among them) and three ASCII bytes (two
        // spaces and ':') give 15.
        QTest::newRow("mixed") << QStringLiteral("Ｍ形额 井 纹:★") << 15;
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        const text::GbText gb = text::GbText::fromUnicode(text);
        // Cast to int so that both sides of QCOMPARE have the column's type.
        QCOMPARE(int(gb.size()), bytes);
        QCOMPARE(gb.toUnicode(), text);
    }

    // Every character of the GB2312 code table converts both ways.
    void wholeCodeTable()
    {
        std::string all;
        // Rows 0xA1–0xF7 and cells 0xA1–0xFE span 87 × 94 = 8178 two-byte positions; unassigned
        // ones decode to U+FFFD and are skipped.
        for (int row = 0xA1; row <= 0xF7; ++row)
            for (int cell = 0xA1; cell <= 0xFE; ++cell) {
                const std::string pair{char(row), char(cell)};
                const QString u = text::GbText::fromBytes(pair).toUnicode();
                if (u.contains(QChar(0xFFFD)))
                    continue;  // an unassigned position
                // Each assigned pair must decode to exactly one UTF-16 unit and encode back to the
                // same two bytes.
                QCOMPARE(u.size(), 1);
                QCOMPARE(text::GbText::fromUnicode(u).bytes(), pair);
                all += pair;
            }
        // `all` holds two bytes per accepted character, so halving its size counts characters.
        QVERIFY(all.size() / 2 > 7400);  // 7445 characters in GB2312
    }

    void charactersOutsideGb2312Refused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("traditional") << QStringLiteral("麵相");
        QTest::newRow("emoji") << QStringLiteral("ok \U0001F600");
        QTest::newRow("euro sign") << QStringLiteral("100€");
        // Surrogates that do not form a valid pair are refused rather than passed through.
        QTest::newRow("lone high surrogate") << QStringLiteral("面") + QChar(0xD83D) + QStringLiteral("相");
        QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) + QStringLiteral("a");
        QTest::newRow("pair reversed") << QString(QChar(0xDE00)) + QChar(0xD83D);
        QTest::newRow("high surrogate at the end") << QStringLiteral("面相") + QChar(0xD800);
        // Tag characters, which the system's converter would silently drop.
        QTest::newRow("tag character") << QStringLiteral("面\U000E0041相");
        QTest::newRow("last tag character") << QStringLiteral("\U000E007F");
    }

    // The error names the character: a lone surrogate by its code, as no character shows it.
    void refusedCharacterNamed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("traditional") << QStringLiteral("面麵") << QStringLiteral("“麵”");
        // A lone surrogate has no glyph to quote, so the message must show its U+ code.
        QTest::newRow("lone high surrogate") << QStringLiteral("a") + QChar(0xD83D) << QStringLiteral("“U+D83D”");
        QTest::newRow("lone low surrogate") << QString(QChar(0xDC00)) << QStringLiteral("“U+DC00”");
        QTest::newRow("tag character") << QStringLiteral("ok\U000E0020") << QStringLiteral("“U+E0020”");
        QTest::newRow("emoji") << QStringLiteral("a\U0001F600") << QStringLiteral("“\U0001F600”");
    }
    void refusedCharacterNamed()
    {
        QFETCH(QString, text);
        QFETCH(QString, named);
        try {
            text::GbText::fromUnicode(text);
            // Reached only when fromUnicode returns normally.
            QFAIL("no error");
        } catch (const base::Error &e) {
            // On failure the actual message is printed, to show what it named instead.
            QVERIFY2(e.message().contains(named), qPrintable(e.message()));
        }
    }
    void charactersOutsideGb2312Refused()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(base::Error, text::GbText::fromUnicode(text));
    }

    // Bytes that are not GB2312 still show, as replacement characters.
    void invalidBytesShowAsReplacement()
    {
        // The literal is split because a \x escape takes every following hex digit, so "\x01b"
        // would become one escape; the explicit length 5 keeps the bytes a, A1, 01, b, FF.
        const QString u = text::GbText::fromBytes(std::string("a\xA1\x01"
                                                              "b\xFF",
                                                              5))
                              .toUnicode();
        QVERIFY(u.startsWith(QLatin1Char('a')));
        // The broken bytes decode to U+FFFD, while the ASCII bytes around them survive.
        QVERIFY(u.contains(QChar(0xFFFD)));
        QVERIFY(u.contains(QLatin1Char('b')));
    }

    void concatenation()
    {
        text::GbText a = text::GbText::fromUnicode(QStringLiteral("★面型："));
        a += text::GbText::fromUnicode(QStringLiteral("甲"));
        // `+` leaves `a` as it is and concatenates the bytes, so the single ASCII byte from
        // fromBytes decodes as a newline.
        QCOMPARE((a + text::GbText::fromBytes("\n")).toUnicode(), QStringLiteral("★面型：甲\n"));
    }
};

QOVARI_CORE_TEST_MAIN(GbTextTest)
#include "test_text.moc"
