// The save chooser and the print chooser, each run modally with a yes or no result.
//
// The save chooser is the desktop's own file chooser where the desktop has one (the portal
// under Wayland or Flatpak, GTK's or KDE's), otherwise Qt's file dialog. It opens in the
// folder last used, or at first in the user's Documents folder. Tests answer it through
// setNextFileName(), or switch it to Qt's widget dialog (setWidgetDialogForTests) to drive
// its real widgets: a QFileDialog (its object name is the chooser's, "dlgsave" by default)
// whose QLineEdit "fileNameEdit" takes the file name. The print chooser is Qt's print dialog
// with the choice of printer (or a PDF file) and number of copies only.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace forms {

// Both choosers are QObjects only so that a window can own them as children.
class SaveChooser : public QObject {
    Q_OBJECT
public:
    explicit SaveChooser(QObject *parent = nullptr);
    ~SaveChooser() override;

    // The filters in Qt's syntax, e.g. "RTF 文件 (*.rtf)"; the chooser shows their names.
    void setNameFilters(const QStringList &filters) { filters_ = filters; }
    // The filter chosen, counted from 1.
    int filterIndex() const { return filterIndex_; }
    // The chosen file, with its full path; the next execute() opens in its folder with its
    // name filled in.
    QString fileName() const { return fileName_; }
    // Whether the dialog itself asks before an existing file is chosen (on by default).
    // A caller that changes the name afterwards (adding an extension) turns it off and asks
    // for the final name itself.
    void setConfirmOverwrite(bool on) { confirmOverwrite_ = on; }

    // Test seam: the next execute() shows no dialog and answers as if the user had chosen
    // `path` with filter `filterIndex` (from 1); an empty path answers as Cancel. One answer
    // per call; the program never sets it.
    static void setNextFileName(const QString &path, int filterIndex = 1);
    // Test switch: while on, the chooser is always Qt's widget dialog, never the desktop's.
    static void setWidgetDialogForTests(bool on);

    // The folder the next execute() opens in: that of the file last chosen, or else the
    // user's Documents folder (the home folder when there is none).
    QString startFolder() const;

    // Runs the dialog modally over `owner`; true when a file was chosen. The folder chosen
    // must exist; the file need not.
    bool execute(QWidget *owner);

private:
    QStringList filters_;
    QString fileName_;
    QString title_ = QStringLiteral("另存为");
    int filterIndex_ = 1;
    bool confirmOverwrite_ = true;
};

class PrintChooser : public QObject {
    Q_OBJECT
public:
    explicit PrintChooser(QObject *parent = nullptr);
    ~PrintChooser() override;

    // The printer that the chooser configures and that the caller prints on.
    QPrinter &printer();

    // Runs Qt's print dialog modally over `owner`, offering the printers, printing to a PDF
    // file (also when no printer is installed) and the number of copies (no page range, no
    // selection); true on OK.
    bool execute(QWidget *owner);

    // Test seam: while set, execute() does not show the dialog but calls the hook with the
    // printer, which configures it (e.g. as a PDF file) and returns the dialog's result.
    // Tests that are not about the dialog set this, the program never.
    using TestHook = std::function<bool(QPrinter &)>;
    static void setTestHook(TestHook hook);

private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace forms
