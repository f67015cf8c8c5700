// Pictures of every window of the program as it draws itself, for looking at them:
//   shots OUTDIR
// writes OUTDIR/NN_<Class>.png for the main window (both tabs), all feature dialogs and the
// three reference windows. Runs on Qt's offscreen platform; no display is needed.
#include "app/Untmain.h"
#include "charts/Gong12.h"
#include "charts/Liunian.h"
#include "charts/Uo_yong.h"
#include "dialogs/FeatureDialog.h"
#include "forms/Application.h"
#include "readings/FeatureTable.h"

#include <QDir>
#include <QTabWidget>

#include <cstdio>

namespace {

int counter = 0;
QString outDir;

void save(QWidget *w, const QString &name)
{
    w->show();
    QCoreApplication::processEvents();
    const QString file = QStringLiteral("%1/%2_%3.png").arg(outDir).arg(counter++, 2, 10, QLatin1Char('0')).arg(name);
    w->grab().save(file, "PNG");
    std::printf("%s\n", qPrintable(file));
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::Application app(argc, argv);
    forms::Application::setTitle(QStringLiteral("Qovari面相手相V1.0"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: shots OUTDIR\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);

    FrmMain = new TFrmMain;
    FrmMain->show();  // restores its placement; then shown at its designed size
    FrmMain->setClientSize(743, 521);
    save(FrmMain, QStringLiteral("TFrmMain_face"));
    FrmMain->PageControl1->setCurrentIndex(1);
    save(FrmMain, QStringLiteral("TFrmMain_palm"));
    FrmMain->hide();

    for (const auto *rows : {&FaceFeatures(), &PalmFeatures()})
        for (const FeatureRow &row : *rows) {
            FeatureDialog *d = row.create();
            save(d, d->objectName());
            row.destroy();
        }

    TFrmGong12 gong;
    save(&gong, QStringLiteral("TFrmGong12"));
    TFrmLiuNian liunian;
    save(&liunian, QStringLiteral("TFrmLiuNian"));
    TFrmo_yong yong;
    save(&yong, QStringLiteral("TFrmo_yong"));
    delete FrmMain;
    return 0;
}
