// The program's own help window: the help page in a text browser, with back and forward, a
// find bar (Ctrl+F) and a button that hands the page to the desktop's browser. It is a
// non-modal window of its own beside the main window; Esc closes it.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QUrl;
class QToolButton;

namespace app {

class HelpWindow : public QWidget {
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

private:
    void hideFindBar();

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
