/*
 * Builds the main window with two tabs, face and palm. Each tab has a picture, a feature chooser,
 * a result pane and buttons, whose clicks call the lookup, guided-reading and chart functions. The
 * constructor's order matters: the menus come first, then the tabs that create the result panes,
 * then the pop-up menus attached to those panes, and last FormCreate, which sets the global
 * AppDir. FormShow reads the stored placement from dat/set.ini under AppDir and keeps that file
 * object open. FormClose writes the placement back and frees the object.
 */
#include "Untmain.h"

#include "charts/Gong12.h"
#include "charts/Liunian.h"
#include "charts/Uo_yong.h"
#include "content/Pictures.h"
#include "forms/Application.h"
#include "forms/Choosers.h"
#include "forms/Controls.h"
#include "forms/Fonts.h"
#include "forms/IniFile.h"
#include "forms/LinkLabel.h"
#include "forms/MessageBox.h"
#include "forms/RichEdit.h"
#include "panes/PaneCommands.h"
#include "readings/FeatureTable.h"
#include "readings/GuidedReading.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

// Set by FormCreate. Paths are made by appending to it, so it always ends with '/'.
QString AppDir;
TFrmMain *FrmMain = nullptr;

QString AppDirOf(const QString &executablePath)
{
    // Keeps everything up to and including the last '/'; for example, "/opt/x/bin/prog" gives
    // "/opt/x/bin/".
    QString dir = executablePath.left(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

namespace {

// The placement's own section, apart from the script setting's [display].
const QString kSection = QStringLiteral("winpos");

forms::Label *chooserCaption(QWidget *tab, const QString &caption, const char *name, int left, int top)
{
    // Each caption is a 52 × 16 label in blue, left-aligned and centred vertically.
    auto *label = forms::place(new forms::Label(tab, caption), name, left, top, 52, 16);
    label->setColor(Qt::blue);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QComboBox *chooser(QWidget *tab, const std::vector<FeatureRow> &rows, const char *name, int left, int top,
                   int width)
{
    auto *box = forms::place(new QComboBox(tab), name, left, top, width, 20);
    box->setEditable(false);
    box->setMaxVisibleItems(15);
    // The items keep the rows' order, so the combo's index i is row i, which the lookup buttons
    // pass on. With no rows, setCurrentIndex(0) has nothing to select and the current index stays
    // -1.
    for (const FeatureRow &row : rows)
        box->addItem(row.chooserItem);
    box->setCurrentIndex(0);
    return box;
}

forms::RichEdit *resultPane(QWidget *tab, const char *name)
{
    // Both panes share the same geometry, each on its own tab.
    return forms::place(new forms::RichEdit(tab), name, 408, 48, 305, 393);
}

}  // namespace

TFrmMain::TFrmMain(QWidget *parent) : forms::MainForm(parent)
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(forms::Application::title());
    // The program's icon, at the sizes the desktop asks for.
    QIcon icon;
    // Three pixmaps go into one icon, from which Qt picks by the size asked for.
    for (const char *name : {"app_icon_16", "app_icon_32", "app_icon"})
        icon.addPixmap(QPixmap::fromImage(content::LoadPicture(QString::fromLatin1(name))));
    setWindowIcon(icon);
    // Also set as the application's icon, for windows that set none of their own.
    QApplication::setWindowIcon(icon);
    setFont(forms::songFont(12));

    buildMenus();
    setClientSize(743, 521);
    // The default size and position. FormShow later applies the stored bounds over them.
    move(177, 108);

    PageControl1 = forms::place(new QTabWidget(client()), "PageControl1", 3, 1, 729, 513);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    // The face tab is index 0 and the palm tab index 1; the face tab is shown first.
    PageControl1->addTab(TabSheet1, content::LoadIcon(QStringLiteral("tab_face")), QStringLiteral("面相识别"));
    PageControl1->addTab(TabSheet2, content::LoadIcon(QStringLiteral("tab_palm")), QStringLiteral("手相识别"));
    buildFaceTab();
    buildPalmTab();
    PageControl1->setCurrentIndex(0);
    // Plain pointers owned by the window and deleted in the destructor.
    dlgsave = new forms::SaveChooser;
    dlgprint = new forms::PrintChooser;
    // Must follow buildFaceTab and buildPalmTab, which create RedtMian and RedtPalm, the panes the
    // menus attach to.
    buildPaneMenus();

    // FormShow and FormClose are reached only through these hooks of MainForm.
    onShow = [this] { FormShow(); };
    onClose = [this] { FormClose(); };
    // FormCreate runs last, so AppDir is set before any FormShow reads it.
    FormCreate();
}

TFrmMain::~TFrmMain()
{
    // Frees a file object that no FormClose freed.
    delete PlacementIni;
    PlacementIni = nullptr;
    delete dlgsave;
    delete dlgprint;
}

void TFrmMain::buildPaneMenus()
{
    // The names and the handlers are paired by position. The empty functions at positions 2 and 8
    // give MenuItem2 and MenuItem8 no handler, and the palm menu does the same for N2 and N10.
    PopMian = panes::MakePaneMenu(this, QStringLiteral("PopMian"),
                                  {"MenuItem1", "MenuItem2", "MenuItem3", "MenuItem4", "MenuItem5", "MenuItem6",
                                   "MenuItem7", "MenuItem8", "MenuItem9", "MenuItem10"},
                                  {[this] { MenuItem1Click(); }, {}, [this] { MenuItem3Click(); },
                                   [this] { MenuItem4Click(); }, [this] { MenuItem5Click(); },
                                   [this] { MenuItem6Click(); }, [this] { MenuItem7Click(); }, {},
                                   [this] { MenuItem9Click(); }, [this] { MenuItem10Click(); }})
                  .menu;
    PopPalm = panes::MakePaneMenu(this, QStringLiteral("PopPalm"),
                                  {"psendundo", "N2", "psendcopy", "psendpaste", "psendcut", "psenddel",
                                   "pRdtselall", "N10", "psend_save", "psend_prt"},
                                  {[this] { psendundoClick(); }, {}, [this] { psendcopyClick(); },
                                   [this] { psendpasteClick(); }, [this] { psendcutClick(); },
                                   [this] { psenddelClick(); }, [this] { pRdtselallClick(); }, {},
                                   [this] { psend_saveClick(); }, [this] { psend_prtClick(); }})
                  .menu;
    RedtMian->setPopupMenu(PopMian);
    RedtPalm->setPopupMenu(PopPalm);
}

void TFrmMain::MenuItem1Click() { panes::Undo(RedtMian); }
void TFrmMain::MenuItem3Click() { panes::Copy(RedtMian); }
void TFrmMain::MenuItem4Click() { panes::Paste(RedtMian); }
void TFrmMain::MenuItem5Click() { panes::Cut(RedtMian); }
void TFrmMain::MenuItem6Click() { panes::Delete(RedtMian); }
void TFrmMain::MenuItem7Click() { panes::SelectAll(RedtMian); }
void TFrmMain::MenuItem9Click() { panes::Save(this, RedtMian, *dlgsave); }
void TFrmMain::MenuItem10Click() { panes::Print(this, RedtMian, *dlgprint); }
void TFrmMain::psendundoClick() { panes::Undo(RedtPalm); }
void TFrmMain::psendcopyClick() { panes::Copy(RedtPalm); }
void TFrmMain::psendpasteClick() { panes::Paste(RedtPalm); }
void TFrmMain::psendcutClick() { panes::Cut(RedtPalm); }
void TFrmMain::psenddelClick() { panes::Delete(RedtPalm); }
void TFrmMain::pRdtselallClick() { panes::SelectAll(RedtPalm); }
void TFrmMain::psend_saveClick() { panes::Save(this, RedtPalm, *dlgsave); }
void TFrmMain::psend_prtClick() { panes::Print(this, RedtPalm, *dlgprint); }

void TFrmMain::buildMenus()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Hmnu = MainMenu1->addMenu(QStringLiteral("帮助(&H)"));
    Hmnu->setObjectName(QStringLiteral("Hmnu"));
    HmnuRhelp = Hmnu->addAction(QStringLiteral("软件帮助"));
    HmnuRhelp->setObjectName(QStringLiteral("HmnuRhelp"));
    // The help item's handler runs inside forms::runHandler, like the buttons' handlers.
    connect(HmnuRhelp, &QAction::triggered, this, [this] { forms::runHandler([this] { HmnuRhelpClick(); }); });
}

void TFrmMain::buildFaceTab()
{
    QWidget *tab = TabSheet1;
    Image1 = forms::place(new forms::PictureBox(tab, forms::PictureBox::Mode::Stretch), "Image1", 0, 3, 401, 478);
    Image1->setPicture(content::LoadPicture(QStringLiteral("TFrmMain.Image1")));
    BtoSel = forms::place(new QPushButton(QStringLiteral("鉴别"), tab), "BtoSel", 574, 9, 57, 25);
    StaticText1 = chooserCaption(tab, QStringLiteral("面相部位"), "StaticText1", 421, 16);
    CboSel = chooser(tab, FaceFeatures(), "CboSel", 472, 12, 97);
    RedtMian = resultPane(tab, "RedtMian");
    BtnStart = forms::place(new forms::BitBtn(tab, QStringLiteral("面相鉴别")), "BtnStart", 416, 448, 81, 25);
    BtnStart->setGlyph(QStringLiteral("glyph_face_start"));
    Label3 = forms::place(new forms::LinkLabel(tab, QStringLiteral("知人善用"), 14), "Label3", 336, 392, 56, 14);
    Label1 = forms::place(new forms::LinkLabel(tab, QStringLiteral("十二命宫"), 14), "Label1", 336, 424, 56, 14);
    Label2 = forms::place(new forms::LinkLabel(tab, QStringLiteral("流年部位"), 14), "Label2", 336, 456, 56, 14);

    connect(BtoSel, &QPushButton::clicked, this, [this] { forms::runHandler([this] { BtoSelClick(); }); });
    BtnStart->onClick = [this] { BtnStartClick(); };
    Label1->onClick = [this] { Label1Click(); };
    Label2->onClick = [this] { Label2Click(); };
    Label3->onClick = [this] { Label3Click(); };

    // The face tab's order is button, chooser, start button, pane. The palm tab's order below
    // differs: chooser, button, pane, start button.
    QWidget::setTabOrder(BtoSel, CboSel);
    QWidget::setTabOrder(CboSel, BtnStart);
    QWidget::setTabOrder(BtnStart, RedtMian);
}

void TFrmMain::buildPalmTab()
{
    QWidget *tab = TabSheet2;
    Image2 = forms::place(new forms::PictureBox(tab, forms::PictureBox::Mode::Clip), "Image2", 0, 0, 401, 481);
    Image2->setPicture(content::LoadPicture(QStringLiteral("TFrmMain.Image2")));
    StaticText2 = chooserCaption(tab, QStringLiteral("手相部位"), "StaticText2", 416, 16);
    CbohSel = chooser(tab, PalmFeatures(), "CbohSel", 467, 11, 89);
    BtohSel = forms::place(new QPushButton(QStringLiteral("鉴别"), tab), "BtohSel", 560, 9, 57, 25);
    RedtPalm = resultPane(tab, "RedtPalm");
    BtnhStart = forms::place(new forms::BitBtn(tab, QStringLiteral("手相鉴别")), "BtnhStart", 416, 448, 81, 25);
    BtnhStart->setGlyph(QStringLiteral("glyph_palm_start"));

    connect(BtohSel, &QPushButton::clicked, this, [this] { forms::runHandler([this] { BtohSelClick(); }); });
    BtnhStart->onClick = [this] { BtnhStartClick(); };

    QWidget::setTabOrder(CbohSel, BtohSel);
    QWidget::setTabOrder(BtohSel, RedtPalm);
    QWidget::setTabOrder(RedtPalm, BtnhStart);
}

void TFrmMain::FormCreate()
{
    // The application's directory with a trailing '/', which FormShow and HmnuRhelpClick append
    // to.
    AppDir = AppDirOf(QCoreApplication::applicationFilePath());
}

// Restores the placement of the last close: the bounds first, then the state, so that a
// window restored from maximised or minimised returns to the stored normal bounds.
void TFrmMain::FormShow()
{
    // Frees the object from an earlier show, so showing the window again does not leave one
    // behind.
    delete PlacementIni;
    PlacementIni = new forms::IniFile(AppDir + QStringLiteral("dat/set.ini"));
    // Missing keys give the window 10, 10, 400 × 400.
    const int left = PlacementIni->readInteger(kSection, QStringLiteral("left"), 10);
    const int top = PlacementIni->readInteger(kSection, QStringLiteral("top"), 10);
    const int width = PlacementIni->readInteger(kSection, QStringLiteral("width"), 400);
    const int height = PlacementIni->readInteger(kSection, QStringLiteral("height"), 400);
    setOuterBounds(QRect(left, top, width, height));
    // A state other than 1 or 2 (a file edited by hand) counts as normal.
    const int state = PlacementIni->readInteger(kSection, QStringLiteral("state"), 0);
    setState(state == 1 ? State::Minimised : state == 2 ? State::Maximised : State::Normal);
}

// Stores the placement. When the file cannot be written (no dat folder, a read-only
// folder, a full disk) the placement is simply not saved: the window still closes.
void TFrmMain::FormClose()
{
    // FormClose with no FormShow before it writes nothing.
    if (!PlacementIni)
        return;
    try {
        const State current = state();
        // The bounds are written only in the normal state, so a window closed maximised or
        // minimised keeps the last normal bounds in the file for FormShow to restore.
        if (current == State::Normal) {
            const QRect outer = outerBounds();
            PlacementIni->writeInteger(kSection, QStringLiteral("left"), outer.left());
            PlacementIni->writeInteger(kSection, QStringLiteral("top"), outer.top());
            PlacementIni->writeInteger(kSection, QStringLiteral("width"), outer.width());
            PlacementIni->writeInteger(kSection, QStringLiteral("height"), outer.height());
        }
        // FormShow reads 1 as minimised and 2 as maximised, so State's numeric values must keep
        // that pairing.
        PlacementIni->writeInteger(kSection, QStringLiteral("state"), int(current));
    } catch (const std::exception &) {
        // Not saved; nothing else depends on it.
    }
    // Clearing the pointer makes a second close do nothing.
    delete PlacementIni;
    PlacementIni = nullptr;
}

void TFrmMain::BtoSelClick()
{
    // The chooser's index is the row of FaceFeatures(), because the combo was filled in that
    // order.
    LookUpFeature(FaceFeatures(), CboSel->currentIndex());
}

void TFrmMain::BtohSelClick()
{
    // The palm chooser's index likewise selects the row of PalmFeatures().
    LookUpFeature(PalmFeatures(), CbohSel->currentIndex());
}

void TFrmMain::BtnStartClick()
{
    // Runs with the face features and the face tab's pane; the palm tab's button below uses its
    // own pair.
    RunGuidedReading(QStringLiteral("面相综合分析："), FaceFeatures(), RedtMian);
}

void TFrmMain::BtnhStartClick()
{
    RunGuidedReading(QStringLiteral("手相综合分析："), PalmFeatures(), RedtPalm);
}

void TFrmMain::Label1Click()
{
    OpenGong12();
}

void TFrmMain::Label2Click()
{
    OpenLiuNian();
}

void TFrmMain::Label3Click()
{
    OpenUo_yong();
}

// Opens the help page with the desktop's program for it, without waiting for it and without
// a shell command line. A missing page does nothing.
void TFrmMain::HmnuRhelpClick()
{
    const QString path = AppDir + QStringLiteral("dat/help.html");
    // A missing page returns silently, without a message.
    if (!QFile::exists(path))
        return;
    // Only a failure to hand the file to the desktop shows a message, which includes the path.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        forms::messageBox(nullptr, QStringLiteral("无法打开帮助文件：%1").arg(path), forms::Application::title(),
                          forms::MsgIcon::None, forms::MsgButtons::Ok);
}
