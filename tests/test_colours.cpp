// Colours under a light and a dark palette: the text of the result panes, the captions, the
// memos and the help page reaches WCAG's contrast of 4.5:1 on what it is drawn on, in every
// window, also after the palette has changed while the windows are open.
#include "Palettes.h"
#include "TestKit.h"

#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "charts/AnnualChart.h"
#include "charts/PalaceChart.h"
#include "charts/PeopleGuide.h"
#include "charts/PhotoWindow.h"
#include "dialogs/FeatureDialog.h"
#include "forms/Contrast.h"
#include "forms/StaticText.h"
#include "panes/ReportDetailsForm.h"
#include "panes/ResultPane.h"
#include "readings/FeatureTable.h"

#include <QApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTextFrame>

#include <cmath>

namespace {

HelpWindow *helpWindow();

// What falls short, one line each: the control, its text and the contrast it reaches.
QStringList lowContrast(QWidget *window)
{
    QStringList low;
    const auto check = [&](QWidget *w, const QString &what, const QColor &fg, const QColor &bg) {
        const qreal ratio = forms::contrastRatio(fg, bg);
        if (ratio < forms::kMinContrast)
            low << QStringLiteral("%1/%2 %3: %4 on %5 = %6")
                       .arg(window->objectName(), w->objectName(), what.left(12), fg.name(), bg.name())
                       .arg(ratio, 0, 'f', 2);
    };
    // A label over a picture is checked against the picture's colour under it.
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisibleTo(window) && !label->text().isEmpty())
            check(label, label->text(), label->palette().color(QPalette::WindowText),
                  label->property("backdrop").isValid() ? label->property("backdrop").value<QColor>()
                                                        : label->palette().color(QPalette::Window));
    for (forms::StaticText *text : window->findChildren<forms::StaticText *>())
        if (text->isVisibleTo(window))
            check(text, QStringLiteral("static text"), text->palette().color(QPalette::WindowText),
                  text->palette().color(QPalette::Window));
    for (QTextEdit *edit : window->findChildren<QTextEdit *>()) {
        if (!edit->isVisibleTo(window))
            continue;
        const QPalette pal = edit->viewport()->palette();
        QColor page = pal.color(QPalette::Base);
        const QTextFrameFormat root = edit->document()->rootFrame()->frameFormat();
        if (root.hasProperty(QTextFormat::BackgroundBrush))
            page = root.background().color();
        for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
            const QColor behind =
                b.blockFormat().hasProperty(QTextFormat::BackgroundBrush) ? b.blockFormat().background().color() : page;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (it.fragment().text().trimmed().isEmpty())
                    continue;
                const QColor fg =
                    f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : pal.color(QPalette::Text);
                check(edit, it.fragment().text(), fg,
                      f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color() : behind);
            }
            // A list's bullet or number takes the block's own character colour.
            if (b.textList() && b.charFormat().hasProperty(QTextFormat::ForegroundBrush))
                check(edit, QStringLiteral("bullet"), b.charFormat().foreground().color(), behind);
        }
    }
    return low;
}

// Every window the program has, opened and shown, one after another.
QStringList lowContrastEverywhere(const QString &appDir)
{
    QStringList low;
    {
        MainWindow main;
        AppDir = appDir;
        main.show();
        child<panes::ResultPane>(&main, "RedtMian")->setReport(QStringLiteral("面相综合分析：\n★面型：国字面。"));
        child<panes::ResultPane>(&main, "RedtPalm")->setReport(QStringLiteral("手相综合分析：\n★手型：方形手。"));
        low << lowContrast(&main);
        main.showHelp();
        if (HelpWindow *help = helpWindow())
            low << lowContrast(help);
        else
            low << QStringLiteral("the help window did not open");
        main.close();
    }
    for (const auto *rows : {&faceFeatures(), &palmFeatures()})
        for (const FeatureRow &row : *rows) {
            const auto dialog = row.open();
            dialog->show();
            low << lowContrast(dialog.get());
        }
    PalaceChart palaces;
    palaces.show();
    low << lowContrast(&palaces);
    AnnualChart annual;
    annual.show();
    child<QSpinBox>(&annual, "SpinEdit1")->setValue(46);
    low << lowContrast(&annual);
    PeopleGuide people;
    people.show();
    low << lowContrast(&people);
    PhotoWindow photo;
    photo.show();
    low << lowContrast(&photo);
    panes::ReportDetailsForm details(nullptr);
    details.show();
    low << lowContrast(&details);
    return low;
}

HelpWindow *helpWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *help = qobject_cast<HelpWindow *>(w); help && help->isVisible())
            return help;
    return nullptr;
}

QString withHelpPage(QTemporaryDir &dir)
{
    QDir(dir.path()).mkpath(QStringLiteral("dat"));
    QFile::copy(QStringLiteral(":/dat/help.html"), dir.filePath(QStringLiteral("dat/help.html")));
    return dir.path() + QLatin1Char('/');
}

}  // namespace

class ColoursTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QApplication::setPalette(testpalettes::light()); }

    void contrastRatio()
    {
        QCOMPARE(qRound(forms::contrastRatio(Qt::black, Qt::white) * 10), 210);
        QCOMPARE(forms::contrastRatio(Qt::blue, Qt::blue), 1.0);
        // Black on the dark base of a dark theme: the fault the palette's colours repair.
        QVERIFY(forms::contrastRatio(Qt::black, QColor(0x3d, 0x3d, 0x3d)) < 2);
        // The luminance follows the sRGB curve at every level of a channel.
        for (int level = 0; level <= 255; ++level) {
            const qreal c = QColor(level, level, level).redF();
            const qreal curve = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            QVERIFY2(qAbs(forms::relativeLuminance(QColor(level, level, level)) - curve) < 1e-12,
                     qPrintable(QString::number(level)));
        }
    }

    // A readable colour stays; an unreadable one moves towards the palette's text just far
    // enough, keeping its hue.
    void readableColor_data()
    {
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("kept");
        QTest::newRow("blue on light grey") << QColor(Qt::blue) << QColor(239, 239, 239) << QColor(Qt::black) << true;
        QTest::newRow("blue on dark grey") << QColor(Qt::blue) << QColor(53, 53, 53) << QColor(230, 230, 230) << false;
        QTest::newRow("red on light grey") << QColor(Qt::red) << QColor(239, 239, 239) << QColor(Qt::black) << false;
        QTest::newRow("black on dark base") << QColor(Qt::black) << QColor(61, 61, 61) << QColor(230, 230, 230) << false;
        QTest::newRow("unreadable palette text") << QColor(Qt::blue) << QColor(20, 20, 20) << QColor(30, 30, 30) << false;
    }
    void readableColor()
    {
        QFETCH(QColor, wanted);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(bool, kept);
        const QColor got = forms::readableColor(wanted, background, text);
        QVERIFY2(forms::contrastRatio(got, background) >= forms::kMinContrast, qPrintable(got.name()));
        QCOMPARE(got == wanted, kept);
        if (!kept) {
            // Just far enough: a step less would not do.
            QVERIFY(forms::contrastRatio(got, background) < forms::kMinContrast + 0.2);
            if (wanted != QColor(Qt::black))
                QVERIFY(qAbs(got.hsvHue() - wanted.hsvHue()) <= 12 || got.hsvSaturation() < 40);
        }
    }

    // Every window's text, in the light and the dark palette.
    void everyWindow_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void everyWindow()
    {
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? testpalettes::dark() : testpalettes::light());
        QTemporaryDir tmp;
        const QStringList low = lowContrastEverywhere(withHelpPage(tmp));
        QVERIFY2(low.isEmpty(), qPrintable(low.join(QLatin1Char('\n'))));
    }

    // A theme switched while the windows are open: the captions, panes and help page follow.
    void paletteSwitchedWhileOpen()
    {
        QApplication::setPalette(testpalettes::light());
        QTemporaryDir tmp;
        MainWindow main;
        AppDir = withHelpPage(tmp);
        main.show();
        child<panes::ResultPane>(&main, "RedtMian")->setReport(QStringLiteral("面相综合分析："));
        main.showHelp();
        HelpWindow *help = helpWindow();
        QVERIFY(help);
        PalaceChart palaces;
        palaces.show();
        // The new palette reaches open windows through the event loop.
        const auto switchTo = [&](const QPalette &palette) {
            QApplication::setPalette(palette);
            for (QWidget *w : std::initializer_list<QWidget *>{&main, help, &palaces})
                QTRY_COMPARE(w->palette().color(QPalette::Window), palette.color(QPalette::Window));
        };
        switchTo(testpalettes::dark());
        QStringList low = lowContrast(&main) + lowContrast(help) + lowContrast(&palaces);
        QVERIFY2(low.isEmpty(), qPrintable(low.join(QLatin1Char('\n'))));
        // The design's blue captions are the palette's link colour, here readable as it is.
        QCOMPARE(child<QLabel>(&main, "StaticText1")->palette().color(QPalette::WindowText),
                 testpalettes::dark().color(QPalette::Link));
        QCOMPARE(child<QLabel>(&palaces, "Label1")->palette().color(QPalette::WindowText),
                 testpalettes::dark().color(QPalette::Link));
        switchTo(testpalettes::light());
        low = lowContrast(&main) + lowContrast(help) + lowContrast(&palaces);
        QVERIFY2(low.isEmpty(), qPrintable(low.join(QLatin1Char('\n'))));
        main.close();
    }
};

QOVARI_TEST_MAIN(ColoursTest)
#include "test_colours.moc"
