// The main window: the face and palm tabs with their choosers, lookup buttons, guided
// readings and result panes; the reference links; the Help menu; the window's placement.
#pragma once

#include "HelpWindow.h"
#include "forms/MainForm.h"

#include <QPointer>
#include <QString>

#include <memory>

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
class SaveChooser;
class PrintChooser;
}  // namespace forms

namespace panes {
class ResultPane;
}

// The folder of the running executable, ending in "/"; set when the main window is created.
extern QString AppDir;

// The folder part of an executable's path: everything up to and including its last "/",
// with a "/" appended if it does not end in one.
QString AppDirOf(const QString &executablePath);

// The help page that 软件帮助 opens.
QString helpPagePath();

class MainWindow : public forms::MainForm {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The size of the client area under the menu bar, as the window is designed.
    static constexpr QSize kClientSize{743, 521};

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;  // the face tab
    QWidget *TabSheet2 = nullptr;  // the palm tab
    // Face tab.
    forms::PictureBox *Image1 = nullptr;  // the face diagram
    forms::Label *StaticText1 = nullptr;  // "面相部位"
    QComboBox *CboSel = nullptr;
    QPushButton *BtoSel = nullptr;
    panes::ResultPane *RedtMian = nullptr;
    forms::BitBtn *BtnStart = nullptr;
    forms::LinkLabel *Label1 = nullptr;  // 十二命宫
    forms::LinkLabel *Label2 = nullptr;  // 流年部位
    forms::LinkLabel *Label3 = nullptr;  // 知人善用
    // Palm tab.
    forms::PictureBox *Image2 = nullptr;  // the palm diagram
    forms::Label *StaticText2 = nullptr;  // "手相部位"
    QComboBox *CbohSel = nullptr;
    QPushButton *BtohSel = nullptr;
    panes::ResultPane *RedtPalm = nullptr;
    forms::BitBtn *BtnhStart = nullptr;
    // Shared by both panes.
    forms::SaveChooser *dlgsave = nullptr;
    forms::PrintChooser *dlgprint = nullptr;
    // The Help menu.
    QMenuBar *MainMenu1 = nullptr;
    QMenu *Hmnu = nullptr;
    QAction *HmnuRhelp = nullptr;  // 软件帮助 (F1)
    QAction *HmnuAbout = nullptr;  // 关于 Qovari
    QAction *QuitAction = nullptr; // Ctrl+Q: closes the window, and so the program
    // The open settings file, from show to close.
    std::unique_ptr<forms::IniFile> PlacementIni;

    // Where the window opens relative to its stored place: `steps` times one title bar's
    // height down and to the right (the number of instances already open), kept on the screen.
    void setPlacementOffset(int steps) { placementOffset_ = steps; }

    // Help → 软件帮助: opens the help page in the help window, one at a time.
    void showHelp();
    // The open help window, or null.
    HelpWindow *helpWindow() const { return helpWindow_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Tab;
    void fitToClient();
    void buildTab(const Tab &tab);
    void buildLinks();
    void buildHelpMenu();
    void restorePlacement();
    void savePlacement();
    void storePlacement();

    QPointer<HelpWindow> helpWindow_;
    int placementOffset_ = 0;
};

extern MainWindow *FrmMain;
