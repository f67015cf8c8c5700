// The main window: the face and palm tabs with their choosers, lookup buttons, guided
// readings and result panes; the reference links; the Help menu; the window's placement.
#pragma once

#include "forms/MainForm.h"
#include "text/GbText.h"

#include <QString>

class QAction;
class QComboBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;

namespace forms {
class BitBtn;
class IniFile;
class Label;
class LinkLabel;
class PictureBox;
class RichEdit;
class SaveChooser;
class PrintChooser;
}  // namespace forms

// The folder of the running executable, ending in "/"; set when the main window is created.
extern QString AppDir;

// The folder part of an executable's path: everything up to and including its last "/",
// with a "/" appended if it does not end in one.
QString AppDirOf(const QString &executablePath);

class TFrmMain : public forms::MainForm {
    Q_OBJECT
public:
    explicit TFrmMain(QWidget *parent = nullptr);
    ~TFrmMain() override;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    forms::PictureBox *Image1 = nullptr;
    QPushButton *BtoSel = nullptr;
    forms::PictureBox *Image2 = nullptr;
    forms::Label *StaticText1 = nullptr;
    QComboBox *CboSel = nullptr;
    forms::BitBtn *BtnStart = nullptr;
    forms::RichEdit *RedtMian = nullptr;
    forms::Label *StaticText2 = nullptr;
    QComboBox *CbohSel = nullptr;
    QPushButton *BtohSel = nullptr;
    forms::RichEdit *RedtPalm = nullptr;
    forms::BitBtn *BtnhStart = nullptr;
    QMenu *PopPalm = nullptr;
    forms::SaveChooser *dlgsave = nullptr;
    forms::PrintChooser *dlgprint = nullptr;
    QMenu *PopMian = nullptr;
    forms::LinkLabel *Label1 = nullptr;
    forms::LinkLabel *Label2 = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QMenu *Hmnu = nullptr;
    QAction *HmnuRhelp = nullptr;
    forms::LinkLabel *Label3 = nullptr;
    forms::IniFile *PlacementIni = nullptr;  // the open settings file, from show to close

    void FormCreate();
    void FormShow();
    void FormClose();
    void BtoSelClick();
    void BtnStartClick();
    void BtohSelClick();
    void BtnhStartClick();
    void Label1Click();
    void Label2Click();
    void Label3Click();
    void HmnuRhelpClick();
    // The face pane's menu (PopMian) and the palm pane's (PopPalm).
    void MenuItem1Click();
    void MenuItem3Click();
    void MenuItem4Click();
    void MenuItem5Click();
    void MenuItem6Click();
    void MenuItem7Click();
    void MenuItem9Click();
    void MenuItem10Click();
    void psendundoClick();
    void psendcopyClick();
    void psendpasteClick();
    void psendcutClick();
    void psenddelClick();
    void pRdtselallClick();
    void psend_saveClick();
    void psend_prtClick();

private:
    void buildFaceTab();
    void buildPalmTab();
    void buildMenus();
    void buildPaneMenus();
};

extern TFrmMain *FrmMain;
