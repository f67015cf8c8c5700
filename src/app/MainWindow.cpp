#include "MainWindow.h"

#include "app/AboutBox.h"
#include "app/DataPaths.h"
#include "app/Placement.h"
#include "base/Constants.h"
#include "charts/AnnualChart.h"
#include "charts/PalaceChart.h"
#include "charts/PeopleGuide.h"
#include "content/Pictures.h"
#include "forms/Application.h"
#include "forms/Choosers.h"
#include "forms/Controls.h"
#include "forms/DeferredIcon.h"
#include "forms/Fonts.h"
#include "forms/IniFile.h"
#include "forms/LinkLabel.h"
#include "panes/ResultPane.h"
#include "readings/FeatureTable.h"
#include "readings/GuidedReading.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QCoreApplication>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

QString AppDir;
MainWindow *FrmMain = nullptr;

QString AppDirOf(const QString &executablePath)
{
    QString dir = executablePath.left(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

// What the face and the palm tab each hold, and where (client pixels of the tab).
struct MainWindow::Tab {
    QWidget *MainWindow::*sheet;
    const char *sheetName;
    const char *caption;
    const char *icon;
    const char *diagramPicture;  // the picture, what a screen reader calls it, how the box shows it
    const char *diagramTitle;
    forms::PictureBox::Mode diagramMode;
    QRect diagramAt;
    const char *chooserCaption;  // "面相部位", blue, left of the chooser
    QRect chooserCaptionAt;
    QRect chooserAt;
    QRect lookUpAt;  // "鉴别": the single feature lookup
    panes::PaneKind pane;
    const char *startCaption;  // the guided reading's button, with its glyph
    const char *startGlyph;
    const char *reportTitle;
    const std::vector<FeatureRow> &(*features)();
    // The controls: their members and object names, and the order in which Tab walks them.
    forms::PictureBox *MainWindow::*diagram;
    forms::Label *MainWindow::*chooserLabel;
    QComboBox *MainWindow::*chooser;
    QPushButton *MainWindow::*lookUp;
    panes::ResultPane *MainWindow::*resultPane;
    forms::BitBtn *MainWindow::*start;
    const char *names[5];  // diagram, chooser caption, chooser, lookup, start button
    const char *tabOrder[4];
};

namespace {

const QString kSection = QStringLiteral("winpos");
// The smallest outer size restored from the settings: the title bar with its buttons and
// the menu bar stay usable.
constexpr QSize kSmallestWindow(200, 100);
const QRect kTabsAt(3, 1, 729, 513);
const QRect kPaneAt(408, 48, 305, 393);
const QRect kStartAt(416, 448, 81, 25);

// The links to the reference charts on the face tab, in the tab order after its controls.
struct Link {
    forms::LinkLabel *MainWindow::*member;
    const char *name;
    const char *caption;
    int top;
    void (*open)();
};

const Link kLinks[] = {
    {&MainWindow::Label3, "Label3", "知人善用", 392, openPeopleGuide},
    {&MainWindow::Label1, "Label1", "十二命宫", 424, openPalaceChart},
    {&MainWindow::Label2, "Label2", "流年部位", 456, openAnnualChart},
};

}  // namespace

MainWindow::MainWindow(QWidget *parent) : forms::MainForm(parent)
{
    static const Tab kTabs[] = {
        {&MainWindow::TabSheet1, "TabSheet1", "面相识别", "tab_face", "TFrmMain.Image1", "面相部位图",
         forms::PictureBox::Mode::Stretch, {0, 3, 401, 478},
         "面相部位", {421, 16, 52, 16}, {472, 12, 97, 20}, {574, 9, 57, 25},
         panes::PaneKind::Face, "面相鉴别", "glyph_face_start", "面相综合分析：", FaceFeatures,
         &MainWindow::Image1, &MainWindow::StaticText1, &MainWindow::CboSel, &MainWindow::BtoSel,
         &MainWindow::RedtMian, &MainWindow::BtnStart,
         {"Image1", "StaticText1", "CboSel", "BtoSel", "BtnStart"}, {"BtoSel", "CboSel", "BtnStart", "RedtMian"}},
        {&MainWindow::TabSheet2, "TabSheet2", "手相识别", "tab_palm", "TFrmMain.Image2", "图解手相术",
         forms::PictureBox::Mode::Clip, {0, 0, 401, 481},
         "手相部位", {416, 16, 52, 16}, {467, 11, 89, 20}, {560, 9, 57, 25},
         panes::PaneKind::Palm, "手相鉴别", "glyph_palm_start", "手相综合分析：", PalmFeatures,
         &MainWindow::Image2, &MainWindow::StaticText2, &MainWindow::CbohSel, &MainWindow::BtohSel,
         &MainWindow::RedtPalm, &MainWindow::BtnhStart,
         {"Image2", "StaticText2", "CbohSel", "BtohSel", "BtnhStart"}, {"CbohSel", "BtohSel", "RedtPalm", "BtnhStart"}},
    };

    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(forms::Application::title());
    // The program's icon, at the sizes the desktop asks for; read when the window system
    // first asks for it.
    const QIcon icon = forms::deferredIcon([] {
        return content::LoadIcon({QStringLiteral("app_icon_16"), QStringLiteral("app_icon_32"), QStringLiteral("app_icon")});
    });
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
    setFont(forms::songFont(base::kDefaultFontPixels));

    buildHelpMenu();
    setClientSize(kClientSize.width(), kClientSize.height());
    move(177, 108);

    PageControl1 = forms::place(new QTabWidget(client()), "PageControl1", kTabsAt.x(), kTabsAt.y(), kTabsAt.width(),
                                kTabsAt.height());
    dlgsave = new forms::SaveChooser(this);
    dlgprint = new forms::PrintChooser(this);
    for (const Tab &tab : kTabs)
        buildTab(tab);
    buildLinks();
    PageControl1->setCurrentIndex(0);
    // A window larger than designed gives the extra room to the tabs and in them to the
    // result panes; the start buttons stay under the panes.
    client()->installEventFilter(this);

    onShow = [this] { restorePlacement(); };
    onClose = [this] { savePlacement(); };
    // The placement is also kept when the program ends without the window being closed
    // (quit, a termination signal), and when the session saves its state at logout.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { savePlacement(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { storePlacement(); });
    AppDir = AppDirOf(QCoreApplication::applicationFilePath());
}

MainWindow::~MainWindow() = default;

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == client() && event->type() == QEvent::Resize)
        fitToClient();
    return forms::MainForm::eventFilter(watched, event);
}

void MainWindow::fitToClient()
{
    const QSize extra = (client()->size() - kClientSize).expandedTo(QSize(0, 0));
    PageControl1->resize(kTabsAt.size() + extra);
    for (panes::ResultPane *pane : {RedtMian, RedtPalm})
        if (pane)
            pane->resize(kPaneAt.size() + extra);
    for (forms::BitBtn *start : {BtnStart, BtnhStart})
        if (start)
            start->move(kStartAt.topLeft() + QPoint(0, extra.height()));
}

void MainWindow::buildTab(const Tab &t)
{
    auto *sheet = new QWidget;
    sheet->setObjectName(QString::fromLatin1(t.sheetName));
    this->*t.sheet = sheet;
    PageControl1->addTab(sheet, content::LoadIcon(QString::fromLatin1(t.icon)), QString::fromUtf8(t.caption));

    auto *diagram = forms::place(new forms::PictureBox(sheet, t.diagramMode), t.names[0], t.diagramAt.x(),
                                 t.diagramAt.y(), t.diagramAt.width(), t.diagramAt.height());
    // Decoded when first painted: the palm tab's diagram is not seen at start-up.
    const QString picture = QString::fromLatin1(t.diagramPicture);
    diagram->setPictureSource([picture] { return content::LoadPicture(picture); },
                              [picture] { return content::LoadPicture2x(picture); });
    diagram->setAccessibleName(QString::fromUtf8(t.diagramTitle));
    auto *caption = forms::place(new forms::Label(sheet, QString::fromUtf8(t.chooserCaption)), t.names[1],
                                 t.chooserCaptionAt.x(), t.chooserCaptionAt.y(), t.chooserCaptionAt.width(),
                                 t.chooserCaptionAt.height());
    caption->setColor(Qt::blue);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *chooser = forms::place(new QComboBox(sheet), t.names[2], t.chooserAt.x(), t.chooserAt.y(),
                                 t.chooserAt.width(), t.chooserAt.height());
    chooser->setEditable(false);
    chooser->setMaxVisibleItems(15);
    for (const FeatureRow &row : t.features())
        chooser->addItem(row.chooserItem);
    chooser->setCurrentIndex(0);
    caption->setBuddy(chooser);  // a screen reader names the chooser after its caption
    auto *lookUp = forms::place(new QPushButton(QStringLiteral("鉴别"), sheet), t.names[3], t.lookUpAt.x(),
                                t.lookUpAt.y(), t.lookUpAt.width(), t.lookUpAt.height());
    auto *pane = new panes::ResultPane(sheet, t.pane, *dlgsave, *dlgprint);
    pane->setGeometry(kPaneAt);
    auto *start = forms::place(new forms::BitBtn(sheet, QString::fromUtf8(t.startCaption)), t.names[4],
                               kStartAt.x(), kStartAt.y(), kStartAt.width(), kStartAt.height());
    start->setGlyph(content::LoadGlyph(QString::fromLatin1(t.startGlyph)));

    const auto features = t.features;
    connect(lookUp, &QPushButton::clicked, this,
            [features, chooser] { forms::runHandler([&] { LookUpFeature(features(), chooser->currentIndex()); }); });
    const QString title = QString::fromUtf8(t.reportTitle);
    start->onClick = [features, title, pane] { RunGuidedReading(title, features(), pane); };

    QWidget *previous = nullptr;
    for (const char *name : t.tabOrder) {
        QWidget *next = sheet->findChild<QWidget *>(QString::fromLatin1(name));
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
    this->*t.diagram = diagram;
    this->*t.chooserLabel = caption;
    this->*t.chooser = chooser;
    this->*t.lookUp = lookUp;
    this->*t.resultPane = pane;
    this->*t.start = start;
}

void MainWindow::buildLinks()
{
    QWidget *previous = RedtMian;
    for (const Link &link : kLinks) {
        auto *label = forms::place(new forms::LinkLabel(TabSheet1, QString::fromUtf8(link.caption), 14), link.name,
                                   336, link.top, 56, 14);
        label->onClick = link.open;
        this->*link.member = label;
        QWidget::setTabOrder(previous, label);
        previous = label;
    }
}

void MainWindow::buildHelpMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Hmnu = MainMenu1->addMenu(QStringLiteral("帮助(&H)"));
    Hmnu->setObjectName(QStringLiteral("Hmnu"));
    HmnuRhelp = Hmnu->addAction(QStringLiteral("软件帮助"));
    HmnuRhelp->setObjectName(QStringLiteral("HmnuRhelp"));
    HmnuRhelp->setShortcut(QKeySequence::HelpContents);  // F1
    connect(HmnuRhelp, &QAction::triggered, this, [this] { forms::runHandler([this] { showHelp(); }); });
    HmnuAbout = Hmnu->addAction(QStringLiteral("关于 Qovari"));
    HmnuAbout->setObjectName(QStringLiteral("HmnuAbout"));
    connect(HmnuAbout, &QAction::triggered, this, [this] { forms::runHandler([this] { app::showAbout(this, AppDir); }); });
    // Ctrl+Q, from any of the program's windows, closes the main window as the close box does
    // (it keeps its placement), then ends the program with whatever else is open.
    QuitAction = new QAction(this);
    QuitAction->setObjectName(QStringLiteral("QuitAction"));
    QuitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QuitAction->setShortcutContext(Qt::ApplicationShortcut);
    addAction(QuitAction);
    connect(QuitAction, &QAction::triggered, this, [this] {
        if (close())
            QCoreApplication::quit();
    });
}

// Restores the placement of the last close: the bounds first, then the state, so that a
// window restored from maximised or minimised returns to the stored normal bounds.
void MainWindow::restorePlacement()
{
    PlacementIni = std::make_unique<forms::IniFile>(app::settingsFile(AppDir));
    const int left = PlacementIni->readInteger(kSection, QStringLiteral("left"), 10);
    const int top = PlacementIni->readInteger(kSection, QStringLiteral("top"), 10);
    const int width = PlacementIni->readInteger(kSection, QStringLiteral("width"), 400);
    const int height = PlacementIni->readInteger(kSection, QStringLiteral("height"), 400);
    const PlacementLimits limits = CurrentPlacementLimits(this, kSmallestWindow);
    const qint64 offset = qint64(placementOffset_) * std::max(limits.titleBarHeight, 24);
    setOuterBounds(LimitPlacement(qint64(left) + offset, qint64(top) + offset, width, height, limits));
    // A state other than 1 or 2 (a file edited by hand) counts as normal.
    const int state = PlacementIni->readInteger(kSection, QStringLiteral("state"), 0);
    setState(state == 1 ? State::Minimised : state == 2 ? State::Maximised : State::Normal);
}

// Stores the placement. When the file cannot be written (no dat folder, a read-only
// folder, a full disk) the placement is simply not saved: the window still closes.
void MainWindow::savePlacement()
{
    storePlacement();
    PlacementIni.reset();
}

void MainWindow::storePlacement()
{
    if (!PlacementIni)
        return;
    try {
        const State current = state();
        // All keys in one write of the file.
        QList<std::pair<QString, int>> values;
        if (current == State::Normal) {
            const QRect outer = outerBounds();
            values = {{QStringLiteral("left"), outer.left()},
                      {QStringLiteral("top"), outer.top()},
                      {QStringLiteral("width"), outer.width()},
                      {QStringLiteral("height"), outer.height()}};
        }
        values.append({QStringLiteral("state"), int(current)});
        PlacementIni->writeIntegers(kSection, values);
    } catch (const std::exception &) {
        // Not saved; nothing else depends on it.
    }
}

// Where the help page lies: dat/help.html beside the executable, or the installed page.
QString helpPagePath()
{
    return app::helpPage(AppDir);
}

// Opens the help page in the program's own help window, or brings the open one to the
// front. A missing page does nothing.
void MainWindow::showHelp()
{
    if (helpWindow_) {
        helpWindow_->show();
        helpWindow_->raise();
        helpWindow_->activateWindow();
        return;
    }
    const QString path = helpPagePath();
    if (!QFile::exists(path))
        return;
    helpWindow_ = new HelpWindow(path, this);
    helpWindow_->show();
    helpWindow_->activateWindow();
}
