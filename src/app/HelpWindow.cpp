#include "HelpWindow.h"

#include "forms/MessageBox.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace app {

namespace {

QToolButton *toolButton(QWidget *parent, const char *name, const QString &text, QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(const QString &path, QWidget *parent) : QWidget(parent, Qt::Window), path_(path)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("软件帮助"));

    back_ = toolButton(this, "BtnBack", QStringLiteral("后退"), QStyle::SP_ArrowBack);
    forward_ = toolButton(this, "BtnForward", QStringLiteral("前进"), QStyle::SP_ArrowForward);
    find_ = toolButton(this, "BtnFind", QStringLiteral("查找"), QStyle::SP_FileDialogContentsView);
    browserButton_ = toolButton(this, "BtnBrowser", QStringLiteral("在浏览器中打开"), QStyle::SP_DesktopIcon);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    back_->setToolTip(QStringLiteral("回到跳转之前的位置 (Alt+←)"));
    forward_->setToolTip(QStringLiteral("再次前往 (Alt+→)"));
    find_->setToolTip(QStringLiteral("在本页中查找 (Ctrl+F)"));
    browserButton_->setToolTip(QStringLiteral("用系统的默认浏览器显示本页"));
    auto *tools = new QHBoxLayout;
    tools->setContentsMargins(4, 2, 4, 2);
    tools->addWidget(back_);
    tools->addWidget(forward_);
    tools->addWidget(find_);
    tools->addStretch();
    tools->addWidget(browserButton_);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("Browser"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);  // web links go to the desktop's browser
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});

    // The find bar, hidden until Ctrl+F.
    findBar_ = new QWidget(this);
    findBar_->setObjectName(QStringLiteral("FindBar"));
    auto *findLabel = new QLabel(QStringLiteral("查找："), findBar_);
    findEdit_ = new QLineEdit(findBar_);
    findEdit_->setObjectName(QStringLiteral("FindEdit"));
    findEdit_->setClearButtonEnabled(true);
    findLabel->setBuddy(findEdit_);
    auto *previous = toolButton(findBar_, "BtnFindPrevious", QStringLiteral("上一个"), QStyle::SP_ArrowUp);
    auto *next = toolButton(findBar_, "BtnFindNext", QStringLiteral("下一个"), QStyle::SP_ArrowDown);
    findStatus_ = new QLabel(findBar_);
    findStatus_->setObjectName(QStringLiteral("FindStatus"));
    auto *closeFind = toolButton(findBar_, "BtnFindClose", QString(), QStyle::SP_DialogCloseButton);
    closeFind->setToolButtonStyle(Qt::ToolButtonIconOnly);
    closeFind->setToolTip(QStringLiteral("关闭查找栏 (Esc)"));
    auto *findRow = new QHBoxLayout(findBar_);
    findRow->setContentsMargins(4, 2, 4, 2);
    findRow->addWidget(findLabel);
    findRow->addWidget(findEdit_, 1);
    findRow->addWidget(previous);
    findRow->addWidget(next);
    findRow->addWidget(findStatus_, 1);
    findRow->addWidget(closeFind);
    findBar_->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(tools);
    layout->addWidget(browser_, 1);
    layout->addWidget(findBar_);

    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("软件帮助") : title);
    });
    connect(find_, &QToolButton::clicked, this, &HelpWindow::showFindBar);
    connect(browserButton_, &QToolButton::clicked, this, &HelpWindow::openInBrowser);
    connect(findEdit_, &QLineEdit::returnPressed, this, [this] { findNext(); });
    connect(findEdit_, &QLineEdit::textEdited, this, [this] {
        // Finding as one types starts again where the last match began, or at the top of
        // the view when that lies out of sight (after a link or a scroll).
        QTextCursor c = browser_->textCursor();
        c.setPosition(c.selectionStart());
        if (!browser_->viewport()->rect().intersects(browser_->cursorRect(c)))
            c = browser_->cursorForPosition(QPoint(0, 0));
        browser_->setTextCursor(c);
        findNext();
    });
    connect(previous, &QToolButton::clicked, this, [this] { findNext(true); });
    connect(next, &QToolButton::clicked, this, [this] { findNext(); });
    connect(closeFind, &QToolButton::clicked, this, &HelpWindow::hideFindBar);

    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, &HelpWindow::showFindBar);
    auto *findAgain = new QShortcut(QKeySequence::FindNext, this);
    connect(findAgain, &QShortcut::activated, this, [this] { findNext(); });
    auto *findBack = new QShortcut(QKeySequence::FindPrevious, this);
    connect(findBack, &QShortcut::activated, this, [this] { findNext(true); });
    auto *back = new QShortcut(QKeySequence::Back, this);
    connect(back, &QShortcut::activated, browser_, &QTextBrowser::backward);
    auto *forward = new QShortcut(QKeySequence::Forward, this);
    connect(forward, &QShortcut::activated, browser_, &QTextBrowser::forward);

    browser_->setSource(QUrl::fromLocalFile(path));
    resize(780, 640);
    browser_->setFocus();
}

void HelpWindow::showFindBar()
{
    findBar_->show();
    findEdit_->setFocus(Qt::ShortcutFocusReason);
    findEdit_->selectAll();
}

void HelpWindow::hideFindBar()
{
    findBar_->hide();
    findStatus_->clear();
    browser_->setFocus();
}

bool HelpWindow::findNext(bool backward)
{
    const QString text = findEdit_->text();
    findStatus_->clear();
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (browser_->find(text, flags))
        return true;
    // Not found before the end: start over from the other end of the page.
    const QTextCursor kept = browser_->textCursor();
    QTextCursor c = kept;
    c.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    browser_->setTextCursor(c);
    if (browser_->find(text, flags))
        return true;
    browser_->setTextCursor(kept);
    findStatus_->setText(QStringLiteral("找不到“%1”").arg(text));
    return false;
}

void HelpWindow::openInBrowser()
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path_)))
        forms::messageBox(this,
                          QStringLiteral("无法在浏览器中打开帮助页。\n帮助页文件：%1")
                              .arg(path_),
                          windowTitle(), forms::MsgIcon::Information, forms::MsgButtons::Ok);
}

// Esc closes the find bar while one types in it, and the window everywhere else.
void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (findBar_->isVisible() && findBar_->isAncestorOf(focusWidget()))
            hideFindBar();
        else
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace app
