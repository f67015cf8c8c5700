// A result pane: the rich-text pane of a tab that holds its report, with its pop-up menu of
// seven editing commands, "另存为", "导出图文报告…" and "打印", each showing and taking its
// standard shortcut (Ctrl+Z, Ctrl+Shift+Z, Ctrl+C, Ctrl+V, Ctrl+X, Del, Ctrl+A; Ctrl+S and
// Ctrl+P anywhere in the window while the pane is shown). The face and palm panes are two
// instances; they share the main window's save and print choosers.
#pragma once

#include "ReportExport.h"
#include "content/ReportPictures.h"
#include "forms/RichEdit.h"

#include <QList>

#include <optional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace forms {
class SaveChooser;
class PrintChooser;
}  // namespace forms

namespace panes {

enum class PaneKind { Face, Palm };

class ResultPane : public forms::RichEdit {
    Q_OBJECT
public:
    // The face pane is "RedtMian" with the menu "PopMian", the palm pane "RedtPalm" with
    // "PopPalm"; the menu items carry the object names of their kind of pane. The menu is
    // made on the first right click (or the first popupMenu()), as a child of `parent`.
    ResultPane(QWidget *parent, PaneKind kind, forms::SaveChooser &saveChooser, forms::PrintChooser &printChooser);

    // "另存为" and "打印" on this pane (see saveReport and printReport).
    void saveAs();
    void printReport();
    // "导出图文报告…": asks for the report's optional details, then for a file (PDF, ODT or
    // HTML, by the chosen file type) under the same rules as 另存为, and writes the report
    // with the pictures of the last guided reading's choices.
    void exportWithPictures();

    // The choices of the guided reading that wrote the pane's report, by heading; they are
    // kept until the next reading. Setting them forgets the photo sheet.
    void setReadingChoices(std::vector<content::ChosenForm> chosen);
    const std::vector<content::ChosenForm> &readingChoices() const { return chosen_; }
    // The photo a reading was started from, shown on the export's first page; set after the
    // reading by whoever started it from the photo.
    void setPhotoSheet(std::optional<PhotoSheet> sheet) { photo_ = std::move(sheet); }

    // "面相鉴别报告" for the face pane, "手相鉴别报告" for the palm pane.
    QString reportTitle() const;

protected:
    QMenu *makePopupMenu() override;

private:
    QMenu *makeMenu(bool face);

    PaneKind kind_;
    QList<QAction *> items_;  // the menu's items, separators included
    forms::SaveChooser &saveChooser_;
    forms::PrintChooser &printChooser_;
    std::vector<content::ChosenForm> chosen_;
    std::optional<PhotoSheet> photo_;
};

// "另存为": asks for a file with `dlgsave` ("Rtf格式" or "Txt格式") and writes the pane's
// content as RTF, or as UTF-8 text with "\n" line ends. The extension is added unless the
// chosen name already ends in it (in any case); the question whether to replace an existing
// file is asked for the name really written. A failed write leaves an old file as it was and
// shows the error's message; "已保存！" follows only a write that succeeded. Cancel writes
// nothing and shows nothing. The pane's plain-text switch is off again afterwards.
void saveReport(QWidget *owner, forms::RichEdit *pane, forms::SaveChooser &dlgsave);

// "导出图文报告…" as above, with the report's source (the pane, its title, the choices, the
// photo); the date and the details form's lines are filled in here.
void exportReportFile(QWidget *owner, ReportSource source, forms::SaveChooser &dlgsave);

// "打印": asks "准备开始打印吗?", runs `dlgprint` and prints the pane's whole content under
// an empty job title; each page is headed by the program's title and the pane's name. No or
// Cancel stops silently; any error shows "打印错误，请检查打印设备！".
void printReport(QWidget *owner, forms::RichEdit *pane, forms::PrintChooser &dlgprint);

}  // namespace panes
