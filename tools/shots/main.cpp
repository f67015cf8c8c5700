// Pictures of every window of the program as it draws itself, for looking at them:
//   shots [--scale FACTOR] OUTDIR
// writes OUTDIR/NN_<Class>.png for the main window (both tabs), all feature dialogs and the
// three reference windows, and the help window. Runs on Qt's offscreen platform; no display
// is needed. With --scale the windows are drawn as on a screen scaled by FACTOR
// (QT_SCALE_FACTOR), e.g. 2, and the pictures have FACTOR times the pixels. With --dark they
// are drawn in the Fusion style with a dark palette, as under a dark desktop theme.
#include "Palettes.h"
#include "base/Constants.h"
#include "app/MainWindow.h"
#include "panes/ResultPane.h"
#include "charts/PalaceChart.h"
#include "charts/AnnualChart.h"
#include "charts/PeopleGuide.h"
#include "dialogs/FeatureDialog.h"
#include "forms/Application.h"
#include "readings/FeatureTable.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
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
        w->screen()->grabWindow(0, w->frameGeometry().x(), w->frameGeometry().y(), w->frameGeometry().width(),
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
    for (int i = 1; i < argc && usable; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc && std::atof(argv[i + 1]) > 0)
            qputenv("QT_SCALE_FACTOR", argv[++i]);
        else if (std::strcmp(argv[i], "--dark") == 0)
            dark = true;
        else if (argv[i][0] != '-' && !dir)
            dir = argv[i];
        else
            usable = false;
    }
    if (!dir || !usable) {
        std::fprintf(stderr, "usage: shots [--scale FACTOR] [--dark] OUTDIR\n");
        return 2;
    }
    int appArgc = 1;
    forms::Application app(appArgc, argv);
    forms::Application::setTitle(base::appTitle());
    if (dark) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(testpalettes::dark());
    }
    outDir = QString::fromLocal8Bit(dir);
    QDir().mkpath(outDir);

    auto main = std::make_unique<MainWindow>();
    main->show();  // restores its placement; then shown at its designed size
    main->setClientSize(MainWindow::kClientSize.width(), MainWindow::kClientSize.height());
    main->findChild<panes::ResultPane *>(QStringLiteral("RedtMian"))->setReport(QStringLiteral(
        "面相综合分析：\n★面型：国字面：脸型方正，为人刚毅，有领导才能。\n★额头：额上有王字纹：主贵，有威望。\n"
        "★眉：眉长而秀色润：兄弟和睦，聪明有才。\n★眼：眼大有神：精力充沛，做事果断。"));
    save(main.get(), QStringLiteral("TFrmMain_face"));
    main->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    save(main.get(), QStringLiteral("TFrmMain_palm"));
    main->hide();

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
    const struct { int age; bool woman; const char *name; } finds[] = {
        {28, false, "TFrmLiuNian_28_man"}, {46, false, "TFrmLiuNian_46_man"}, {46, true, "TFrmLiuNian_46_woman"},
        {99, true, "TFrmLiuNian_99_woman"}};
    for (const auto &f : finds) {
        liunian.findChild<QSpinBox *>(QStringLiteral("SpinEdit1"))->setValue(f.age);
        liunian.findChild<QRadioButton *>(QString::fromLatin1(f.woman ? "RadioButton2" : "RadioButton1"))->setChecked(true);
        save(&liunian, QString::fromLatin1(f.name));
    }
    PeopleGuide yong;
    save(&yong, QStringLiteral("TFrmo_yong"));

    // The help window, at a section with key names and a table.
    app::HelpWindow help(QStringLiteral(QOVARI_HELP_PAGE));
    help.findChild<QTextBrowser *>(QStringLiteral("Browser"))->setSource(QUrl(QStringLiteral("#keys")));
    save(&help, QStringLiteral("HelpWindow"));
    return 0;
}
