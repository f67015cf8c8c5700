// Pictures of every window of the program as it draws itself, for looking at them:
//   shots [--scale FACTOR] [--script zh_TW|zh_HK|zh_CN] [--dark] OUTDIR
//   shots --conversions resources/hant/conversions.txt   (the table of the main window's texts)
// writes OUTDIR/NN_<Class>.png for the main window (both tabs), the face pane's pop-up menu,
// the form shown before an export, all feature dialogs, the three reference windows, the
// search window and the help window. Runs on Qt's offscreen platform; no display is needed.
// With --scale the windows are drawn as on a screen scaled by FACTOR (QT_SCALE_FACTOR), e.g.
// 2, and the pictures have FACTOR times the pixels. With --script the windows show in that
// script (default: Simplified). With --dark they are drawn in the Fusion style with a dark
// palette, as under a dark desktop theme.
#include "Palettes.h"
#include "base/Constants.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/SearchWindow.h"
#include "charts/PalaceChart.h"
#include "charts/AnnualChart.h"
#include "charts/PeopleGuide.h"
#include "dialogs/FeatureDialog.h"
#include "content/Conversions.h"
#include "forms/Application.h"
#include "forms/DisplayScript.h"
#include "forms/PictureViewer.h"
#include "panes/ReportDetailsForm.h"
#include "panes/ResultPane.h"
#include "readings/FeatureTable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace app;
using namespace charts;
using namespace dialogs;
using namespace readings;

namespace {

int counter = 0;
QString outDir;

void save(QWidget *w, const QString &name)
{
    w->show();
    QCoreApplication::processEvents();
    const QString file = QStringLiteral("%1/%2_%3.png").arg(outDir).arg(counter++, 2, 10, QLatin1Char('0')).arg(name);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        w->grab().save(file, "PNG");
    } else {
        // On a real display: the screen as it shows the window, frame included, once the
        // window manager has framed and drawn it.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        w->screen()
            ->grabWindow(0, w->frameGeometry().x(), w->frameGeometry().y(), w->frameGeometry().width(),
                         w->frameGeometry().height())
            .save(file, "PNG");
    }
    std::printf("%s\n", qPrintable(file));
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The scale must be known before the application starts.
    const char *dir = nullptr;
    bool usable = true, dark = false;
    text::Script script = text::Script::Simplified;
    const char *conversions = nullptr;
    for (int i = 1; i < argc && usable; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc && std::atof(argv[i + 1]) > 0)
            qputenv("QT_SCALE_FACTOR", argv[++i]);
        else if (std::strcmp(argv[i], "--conversions") == 0 && i + 1 < argc)
            conversions = argv[++i];
        else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc)
            script = text::scriptFromKey(QString::fromLatin1(argv[++i]), text::Script::Simplified);
        else if (std::strcmp(argv[i], "--dark") == 0)
            dark = true;
        else if (argv[i][0] != '-' && !dir)
            dir = argv[i];
        else
            usable = false;
    }
    if (conversions && usable) {
        // The table of the main window's first paint in both traditional scripts.
        int appArgc = 1;
        forms::Application app(appArgc, argv);
        forms::Application::setTitle(base::appTitle());
        for (text::Script s : {text::Script::Taiwan, text::Script::HongKong}) {
            forms::setDisplayScript(s);
            MainWindow window;
            window.show();
            window.grab();
            window.hide();
        }
        QFile file(QString::fromLocal8Bit(conversions));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content::WriteConversions()) < 0)
            return 1;
        std::printf("%s\n", conversions);
        return 0;
    }
    if (!dir || !usable) {
        std::fprintf(stderr,
                     "usage: shots [--scale FACTOR] [--script zh_TW|zh_HK|zh_CN] [--dark] OUTDIR | shots --conversions FILE\n");
        return 2;
    }
    int appArgc = 1;
    forms::Application app(appArgc, argv);
    forms::Application::setTitle(base::appTitle());
    forms::setDisplayScript(script);
    if (dark) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(testpalettes::dark());
    }
    outDir = QString::fromLocal8Bit(dir);
    QDir().mkpath(outDir);

    auto main = std::make_unique<MainWindow>();
    main->show();  // restores its placement; then shown at its designed size
    main->setClientSize(MainWindow::kClientSize.width(), MainWindow::kClientSize.height());
    main->findChild<panes::ResultPane *>(QStringLiteral("RedtMian"))
        ->setReport(QStringLiteral(
            "面相综合分析：\n★面型：国字面：脸型方正，为人刚毅，有领导才能。\n★额头：额上有王字纹：主贵，有威望。\n"
            "★眉：眉长而秀色润：兄弟和睦，聪明有才。\n★眼：眼大有神：精力充沛，做事果断。"));
    save(main.get(), QStringLiteral("TFrmMain_face"));
    main->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    save(main.get(), QStringLiteral("TFrmMain_palm"));
    // The face pane's pop-up menu, and the form shown before a report is exported.
    QMenu *menu = main->findChild<panes::ResultPane *>(QStringLiteral("RedtMian"))->popupMenu();
    menu->adjustSize();
    save(menu, menu->objectName());
    menu->hide();
    main->hide();
    panes::ReportDetailsForm details(nullptr);
    save(&details, details.objectName());
    details.hide();

    for (const auto *rows : {&faceFeatures(), &palmFeatures()})
        for (const FeatureRow &row : *rows) {
            const auto d = row.open();
            save(d.get(), d->objectName());
        }

    PalaceChart gong;
    save(&gong, QStringLiteral("TFrmGong12"));
    AnnualChart liunian;
    save(&liunian, QStringLiteral("TFrmLiuNian"));
    // The finder at a few ages, for both sexes.
    const struct {
        int age;
        bool woman;
        const char *name;
    } finds[] = {{28, false, "TFrmLiuNian_28_man"},
                 {46, false, "TFrmLiuNian_46_man"},
                 {46, true, "TFrmLiuNian_46_woman"},
                 {99, true, "TFrmLiuNian_99_woman"}};
    for (const auto &f : finds) {
        liunian.findChild<QSpinBox *>(QStringLiteral("SpinEdit1"))->setValue(f.age);
        liunian.findChild<QRadioButton *>(QString::fromLatin1(f.woman ? "RadioButton2" : "RadioButton1"))->setChecked(true);
        save(&liunian, QString::fromLatin1(f.name));
    }
    // Zoomed to 200 %: the chart around the forehead's ages, with 28 found.
    liunian.findChild<QRadioButton *>(QStringLiteral("RadioButton1"))->setChecked(true);
    liunian.findAge(28);
    liunian.zoom()->setFactor(2.0);
    auto *chart = liunian.findChild<forms::PictureBox *>(QStringLiteral("Image1"));
    {
        auto *area = liunian.findChild<QScrollArea *>(QStringLiteral("ScrollBox"));
        const QPoint ring =
            chart->geometry().topLeft() + liunian.findChild<ChartRing *>(QStringLiteral("Ring"))->centre().toPoint();
        const QSize view = area->viewport()->size();
        area->horizontalScrollBar()->setValue(ring.x() - view.width() / 2);
        area->verticalScrollBar()->setValue(ring.y() - view.height() / 2);
    }
    save(&liunian, QStringLiteral("TFrmLiuNian_200"));
    gong.zoom()->setFactor(2.0);
    save(&gong, QStringLiteral("TFrmGong12_200"));
    PeopleGuide yong;
    save(&yong, QStringLiteral("TFrmo_yong"));
    yong.zoom()->setFactor(1.5);
    save(&yong, QStringLiteral("TFrmo_yong_150"));
    {
        forms::PictureViewer viewer(chart->picture(), chart->sharpPicture(), chart->accessibleName());
        save(&viewer, QStringLiteral("PictureViewer_TFrmLiuNian"));
    }

    // The search window with a few queries, the help page's sections among the texts.
    const readings::SearchIndex &index = app::programSearchIndex(QStringLiteral(QOVARI_HELP_PAGE));
    const struct {
        const char *query, *name;
    } searches[] = {{"悬针", "SearchWindow_xuanzhen"},
                    {"印堂 二十八", "SearchWindow_yintang_28"},
                    {"ＰＤＦ", "SearchWindow_pdf"},
                    {"乾坤挪移", "SearchWindow_nothing"}};
    for (const auto &s : searches) {
        app::SearchWindow search(index);
        search.findChild<QLineEdit *>(QStringLiteral("SearchEdit"))->setText(QString::fromUtf8(s.query));
        save(&search, QString::fromLatin1(s.name));
        search.hide();
    }

    // The help window, at a section with key names and a table.
    app::HelpWindow help(QStringLiteral(QOVARI_HELP_PAGE));
    help.findChild<QTextBrowser *>(QStringLiteral("Browser"))->setSource(QUrl(QStringLiteral("#keys")));
    save(&help, QStringLiteral("HelpWindow"));
    return 0;
}
