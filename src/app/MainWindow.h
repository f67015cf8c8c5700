// The main window: the face and palm tabs with their choosers, lookup buttons, guided
// readings and result panes; the reference links; the Help menu; the window's placement.
#pragma once

#include "HelpWindow.h"
#include "forms/MainForm.h"

#include <QPointer>
#include <QString>

#include <memory>

class QTabWidget;

namespace forms {
class IniFile;
class SaveChooser;
class PrintChooser;
}  // namespace forms

namespace app {

// The folder of the running executable, ending in "/"; set when the main window is created.
extern QString AppDir;

// The folder part of an executable's path: everything up to and including its last "/",
// with a "/" appended if it does not end in one.
QString appDirOf(const QString &executablePath);

// The help page that 软件帮助 opens.
QString helpPagePath();

class FeatureTab;
class SearchWindow;

class MainWindow : public forms::MainForm {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The size of the client area under the menu bar, as the window is designed.
    static constexpr QSize kClientSize{743, 521};

    // Help → 软件帮助: opens the help page in the help window, one at a time.
    void showHelp();
    // The open help window, or null.
    HelpWindow *helpWindow() const { return helpWindow_; }
    // 查找: opens the search window beside this one, or brings the open one to the front.
    void showSearch();
    // The open search window, or null.
    SearchWindow *searchWindow() const;

    // Where the window opens relative to its stored place: `steps` times one title bar's
    // height down and to the right (the number of instances already open), kept on the screen.
    void setPlacementOffset(int steps) { placementOffset_ = steps; }

    // Test seam: the settings file the window keeps open from show to close, or null.
    const forms::IniFile *placementFile() const { return placementIni_.get(); }

    // Opens the photo window (照片看相) on a photo, or empty to choose one there.
    void openPhoto(const QString &path = {});

protected:
    void aboutToShowFirst() override;
    void aboutToClose() override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLinks(FeatureTab *faceTab);
    void buildHelpMenu();
    void buildSearchMenu();
    // Help at a section's heading, chosen in the search window; its close returns there.
    void showHelpSection(const QString &heading);
    void restorePlacement();
    void savePlacement();   // writes the placement and closes the settings file
    void storePlacement();  // writes it and keeps the file open (the session saves its state)

    QTabWidget *pages_ = nullptr;
    FeatureTab *faceTab_ = nullptr;
    forms::SaveChooser *saveChooser_ = nullptr;  // shared by both panes
    forms::PrintChooser *printChooser_ = nullptr;
    // The open settings file, from show to close.
    std::unique_ptr<forms::IniFile> placementIni_;
    QPointer<HelpWindow> helpWindow_;
    QPointer<SearchWindow> searchWindow_;
    int placementOffset_ = 0;
};

extern MainWindow *FrmMain;

}  // namespace app
