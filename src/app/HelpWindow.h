// The program's own help window: the help page in a text browser, with back and forward, a
// find bar (Ctrl+F) and a button that hands the page to the desktop's browser. It is a
// non-modal window of its own beside the main window; Esc and Ctrl+W close it.
//
// The page is shown in the window's palette: its own colours are kept where they are
// readable on the palette's base and moved towards the palette's text colour where they are
// not, its backgrounds give way to the palette's, key names take the size of the text
// around them, and the line breaks inside Chinese paragraphs do not show as spaces.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QUrl;
class QToolButton;

namespace app {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // Shows the page at `path` (an HTML file; its pictures and links resolve beside it, and
    // nothing outside its folder is read).
    explicit HelpWindow(const QString &path, QWidget *parent = nullptr);

    QString pagePath() const { return path_; }

    // Scrolls the page so that the heading of that text is at the top; false when the page
    // has none.
    bool showHeading(const QString &heading);
    // Opens the find bar with the keyboard focus in its field.
    void showFindBar();
    // Looks for the find field's text after (or before) the selection, starting over at the
    // other end of the page when it runs out; true when it was found.
    bool findNext(bool backward = false);
    // Hands the page to the desktop; a failure is told in a message box.
    void openInBrowser();
    // A clicked link: an anchor of the page or a file inside the help page's folder shows in
    // the window; an http, https or mailto address goes to the desktop after the status line
    // shows it; anything else is refused there with a short message.
    void followLink(const QUrl &url);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void hideFindBar();
    // Back and forward through the history, to the place of each entry: a section's heading
    // for a link to a section.
    void goBack();
    void goForward();
    void showAnchor();
    // Fits the loaded page to the palette and the text (see above).
    void adaptPage();

    QString path_;
    QTextBrowser *browser_ = nullptr;
    QToolButton *back_ = nullptr;
    QToolButton *forward_ = nullptr;
    QToolButton *find_ = nullptr;
    QToolButton *browserButton_ = nullptr;  // "在浏览器中打开"
    QWidget *findBar_ = nullptr;
    QLineEdit *findEdit_ = nullptr;
    QLabel *findStatus_ = nullptr;
    QLabel *linkStatus_ = nullptr;  // the address of the link under the mouse, or why one was refused
};

}  // namespace app
