// The rich-text pane that holds a report: editable, with a vertical scroll bar that is
// always shown, lines wrapped at the pane's width, and the selection still shown when the
// pane does not have the focus. Its text takes 宋体 9 points (12 pixels at 96 per inch), in
// the palette's text colour on the palette's base.
//
// Editing: QTextEdit's own undo(), copy(), paste(), cut() and selectAll(), plus
// deleteSelection(), which leaves the clipboard alone.
#pragma once

#include "text/Script.h"

#include <QColor>
#include <QMarginsF>
#include <QString>
#include <QTextCharFormat>
#include <QTextEdit>

class QMenu;
class QPrinter;

namespace forms {

class RichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit RichEdit(QWidget *parent = nullptr);

    // Deletes the selected text; nothing happens when nothing is selected.
    void deleteSelection();

    // The attributes that text set by setReport() and newly typed text take. An invalid
    // `color` is the pane's own: the palette's text colour on screen, black when printed or
    // saved (the pane starts so).
    void setDefaultAttributes(const QString &fontFamily, qreal pointSize, const QColor &color, bool bold, bool italic,
                              bool underline, bool strikeOut);

    // Clears the pane and sets its whole text in the default attributes: each line of
    // `text` (separated by "\n") becomes one paragraph, and no earlier formatting is left.
    // It is one step of the undo history: undo() brings back the old content as it was.
    // The text is Simplified, as the program composes it, and is shown in the display's
    // script (text::toDisplay).
    void setReport(const QString &text);

    // Brings the pane to the display's script: a report not edited since it was set is shown
    // again from its Simplified source; an edited one is converted run by run. Called when the
    // display's script changes.
    void followScript();

    // The selection as a start and a length in characters; setting the start removes the
    // selection and puts the caret there, setting the length selects from the start on.
    int selStart() const;
    int selLength() const;
    void setSelStart(int start);
    void setSelLength(int length);

    // The menu shown on a right click instead of Qt's own context menu (not owned). The
    // Menu key and Shift+F10 show it at the caret. Without one set, makePopupMenu() makes
    // it when it is first asked for.
    void setPopupMenu(QMenu *menu);
    QMenu *popupMenu() const;

    // Plain-text switch: when on, saveToFile() writes the text alone, otherwise RTF.
    void setPlainTextMode(bool on) { plainTextMode_ = on; }
    bool plainTextMode() const { return plainTextMode_; }

    // Writes the whole content, as it is shown, to `path`: RTF (declaring the shown script), or with the switch on UTF-8 text with "\n"
    // line ends. The file is written beside the old one and renamed over it only when the
    // writing succeeded, so a failure leaves an existing file as it was. Throws base::Error
    // with a message that names the file.
    void saveToFile(const QString &path) const;

    // Prints the whole content with its formatting on as many pages as it needs, within the
    // printer's margins but at least 15 mm from every edge (printMargins), with the text at
    // the size the pane shows it, `title` (when not empty) as a line at the head of every
    // page and "第 N 页，共 M 页" at its foot. A PDF file gets the same pages. Copies that the
    // printer cannot make itself (a PDF file) are printed one after another. Throws
    // base::Error when the printer cannot be opened or reports an error.
    void print(QPrinter &printer, const QString &title = QString()) const;

    // The margins a print uses, in millimetres: the printer's, each at least kMinPrintMargin.
    static constexpr qreal kMinPrintMargin = 15;
    static QMarginsF printMargins(const QPrinter &printer);

protected:
    // Makes the pop-up menu on first need; none by default.
    virtual QMenu *makePopupMenu() { return nullptr; }
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTextCharFormat defaultFormat_;
    mutable QMenu *popupMenu_ = nullptr;
    mutable bool popupMenuMade_ = false;
    bool plainTextMode_ = false;
    // The report as set, the document's revision after it, and the script it is shown in.
    QString reportSource_;
    int reportRevision_ = -1;
    text::Script shownScript_ = text::Script::Simplified;

    void showReport(const QString &shown);
};

// The message of a failed save: the file and why it was not written.
QString writeErrorText(const QString &path, const QString &reason);

}  // namespace forms
