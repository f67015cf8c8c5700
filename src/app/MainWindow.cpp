#include "MainWindow.h"

#include "app/AboutBox.h"
#include "app/DataPaths.h"
#include "app/FeatureTab.h"
#include "app/Placement.h"
#include "app/ScriptSetting.h"
#include "app/SearchWindow.h"
#include "base/Constants.h"
#include "charts/AnnualChart.h"
#include "charts/PalaceChart.h"
#include "charts/PeopleGuide.h"
#include "charts/PhotoWindow.h"
#include "content/Pictures.h"
#include "forms/Application.h"
#include "forms/Choosers.h"
#include "forms/Contrast.h"
#include "forms/Controls.h"
#include "forms/DeferredIcon.h"
#include "forms/Fonts.h"
#include "forms/IniFile.h"
#include "forms/LinkLabel.h"
#include "panes/ResultPane.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QShortcut>
#include <QFile>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace app {

QString AppDir;
MainWindow *FrmMain = nullptr;

QString appDirOf(const QString &executablePath)
{
    QString dir = executablePath.left(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

namespace {

const QString kSection = QStringLiteral("winpos");
// The smallest outer size restored from the settings: the title bar with its buttons and
// the menu bar stay usable.
constexpr QSize kSmallestWindow(200, 100);
const QRect kTabsAt(3, 1, 729, 513);

// The links to the reference charts on the face tab, in the tab order after its controls.
struct Link {
    const char *name;
    const char *caption;
    int top;
    void (*open)();
};

const Link kLinks[] = {
    {"Label3", "知人善用", 392, charts::openPeopleGuide},
    {"Label1", "十二命宫", 424, charts::openPalaceChart},
    {"Label2", "流年部位", 456, charts::openAnnualChart},
    // Above the charts' links on the tab, after them in the tab order.
    {"Label4", "照片看相", 360, [] { FrmMain->openPhoto(); }},
};

}  // namespace

MainWindow::MainWindow(QWidget *parent) : forms::MainForm(parent)
{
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

    buildSearchMenu();
    buildHelpMenu();
    setClientSize(kClientSize.width(), kClientSize.height());
    move(177, 108);

    pages_ = forms::place(new QTabWidget(client()), "PageControl1", kTabsAt.x(), kTabsAt.y(), kTabsAt.width(), kTabsAt.height());
    saveChooser_ = new forms::SaveChooser(this);
    printChooser_ = new forms::PrintChooser(this);
    for (const FeatureTab::Definition *definition : {&FeatureTab::kFace, &FeatureTab::kPalm}) {
        auto *tab = new FeatureTab(*definition, *saveChooser_, *printChooser_);
        pages_->addTab(tab, content::LoadIcon(QString::fromLatin1(definition->icon)), QString::fromUtf8(definition->caption));
        if (definition == &FeatureTab::kFace) {
            buildLinks(tab);
            faceTab_ = tab;
        }
    }
    pages_->setCurrentIndex(0);

    // The photo window: Ctrl+O, or a photo dropped on the window.
    auto *openPhotoKey = new QShortcut(QKeySequence::Open, this);
    openPhotoKey->setObjectName(QStringLiteral("OpenPhotoShortcut"));
    connect(openPhotoKey, &QShortcut::activated, this, [this] { openPhoto(); });
    setAcceptDrops(true);
    // A window larger than designed gives the extra room to the tabs and in them to the
    // result panes; the start buttons stay under the panes.
    client()->installEventFilter(this);
    // The placement is also kept when the program ends without the window being closed
    // (quit, a termination signal), and when the session saves its state at logout.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { savePlacement(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { storePlacement(); });
    AppDir = appDirOf(QCoreApplication::applicationFilePath());
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == client() && event->type() == QEvent::Resize) {
        const QSize extra = (client()->size() - kClientSize).expandedTo(QSize(0, 0));
        pages_->resize(kTabsAt.size() + extra);
        for (int i = 0; i < pages_->count(); ++i)
            if (auto *tab = qobject_cast<FeatureTab *>(pages_->widget(i)))
                tab->grow(extra);
    }
    return forms::MainForm::eventFilter(watched, event);
}

MainWindow::~MainWindow() = default;

void MainWindow::openPhoto(const QString &path)
{
    forms::runHandler([&] {
        // "按照片开始鉴别" closes the window with the photo's proposals: the face tab's guided
        // reading follows with them.
        if (const auto start = charts::openPhotoWindow(path)) {
            pages_->setCurrentWidget(faceTab_);
            panes::PhotoSheet sheet;
            sheet.photo = start->marked;
            sheet.proposals = start->proposalLines;
            faceTab_->runGuidedReadingFrom(start->proposals, std::move(sheet));
        }
    });
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile() && charts::isPhotoFile(urls.first().toLocalFile()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    // Opened once the drop has finished, so the source of the drag is not kept waiting.
    const QString path = urls.first().toLocalFile();
    QMetaObject::invokeMethod(
        this, [this, path] { openPhoto(path); }, Qt::QueuedConnection);
}

void MainWindow::aboutToShowFirst()
{
    restorePlacement();
}

void MainWindow::aboutToClose()
{
    savePlacement();
}

void MainWindow::buildLinks(FeatureTab *faceTab)
{
    QWidget *previous = faceTab->resultPane();
    for (const Link &link : kLinks) {
        auto *label =
            forms::place(new forms::LinkLabel(faceTab, QString::fromUtf8(link.caption), 14), link.name, 336, link.top, 56, 14);
        // The links lie on the face diagram's paper, whatever the window's colour: the
        // palette's link colour, made readable on that paper.
        forms::setTextRoleOn(label, QPalette::Link, QColor(243, 234, 212));
        connect(label, &forms::LinkLabel::clicked, this, forms::guarded(link.open));
        QWidget::setTabOrder(previous, label);
        previous = label;
    }
}

void MainWindow::buildHelpMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *help = bar->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("Hmnu"));
    QAction *showHelpAction = help->addAction(QStringLiteral("软件帮助"));
    showHelpAction->setObjectName(QStringLiteral("HmnuRhelp"));
    showHelpAction->setShortcut(QKeySequence::HelpContents);  // F1
    connect(showHelpAction, &QAction::triggered, this, forms::guarded([this] { showHelp(); }));
    QAction *about = help->addAction(QStringLiteral("关于 Qovari"));
    about->setObjectName(QStringLiteral("HmnuAbout"));
    connect(about, &QAction::triggered, this, forms::guarded([this] { showAbout(this, AppDir); }));
    // Ctrl+Q, from any of the program's windows, closes the main window as the close box does
    // (it keeps its placement), then ends the program with whatever else is open.
    auto *quit = new QAction(this);
    quit->setObjectName(QStringLiteral("QuitAction"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::ApplicationShortcut);
    addAction(quit);
    connect(quit, &QAction::triggered, this, [this] {
        if (close())
            QCoreApplication::quit();
    });
    addScriptMenu(bar, help->menuAction());
}

void MainWindow::buildSearchMenu()
{
    QMenu *search = menuBar()->addMenu(QStringLiteral("查找(&S)"));
    search->setObjectName(QStringLiteral("Smnu"));
    QAction *find = search->addAction(QStringLiteral("查找…"));
    find->setObjectName(QStringLiteral("SmnuFind"));
    find->setShortcut(QKeySequence::Find);  // the help window's Ctrl+F stays its own
    connect(find, &QAction::triggered, this, forms::guarded([this] { showSearch(); }));
}

void MainWindow::showSearch()
{
    if (!searchWindow_) {
        searchWindow_ = new SearchWindow(programSearchIndex(helpPagePath()), this);
        connect(searchWindow_, &SearchWindow::helpSectionRequested, this, &MainWindow::showHelpSection);
    }
    searchWindow_->show();
    searchWindow_->raise();
    searchWindow_->activateWindow();
    searchWindow_->focusField();
}

SearchWindow *MainWindow::searchWindow() const
{
    return searchWindow_;
}

void MainWindow::showHelpSection(const QString &heading)
{
    showHelp();
    if (!helpWindow_)
        return;
    helpWindow_->showHeading(heading);
    QPointer<SearchWindow> search = searchWindow_;
    if (helpWindow_->property("returnsToSearch").toBool())
        return;
    helpWindow_->setProperty("returnsToSearch", true);
    connect(helpWindow_, &QObject::destroyed, this, [search] {
        if (search && search->isVisible()) {
            search->raise();
            search->activateWindow();
        }
    });
}

// Restores the placement of the last close: the bounds first, then the state, so that a
// window restored from maximised or minimised returns to the stored normal bounds.
void MainWindow::restorePlacement()
{
    placementIni_ = std::make_unique<forms::IniFile>(app::settingsFile(AppDir));
    const int left = placementIni_->readInteger(kSection, QStringLiteral("left"), 10);
    const int top = placementIni_->readInteger(kSection, QStringLiteral("top"), 10);
    const int width = placementIni_->readInteger(kSection, QStringLiteral("width"), 400);
    const int height = placementIni_->readInteger(kSection, QStringLiteral("height"), 400);
    const PlacementLimits limits = currentPlacementLimits(this, kSmallestWindow);
    const qint64 offset = qint64(placementOffset_) * std::max(limits.titleBarHeight, 24);
    setOuterBounds(limitPlacement(qint64(left) + offset, qint64(top) + offset, width, height, limits));
    // A state other than 1 or 2 (a file edited by hand) counts as normal.
    const int state = placementIni_->readInteger(kSection, QStringLiteral("state"), 0);
    setState(state == 1 ? State::Minimised : state == 2 ? State::Maximised : State::Normal);
}

// Stores the placement. When the file cannot be written (no dat folder, a read-only
// folder, a full disk) the placement is simply not saved: the window still closes.
void MainWindow::savePlacement()
{
    storePlacement();
    placementIni_.reset();
}

void MainWindow::storePlacement()
{
    if (!placementIni_)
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
        placementIni_->writeIntegers(kSection, values);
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

}  // namespace app
