#include "HelpWindow.h"

#include "forms/MessageBox.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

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

    BtnBack = toolButton(this, "BtnBack", QStringLiteral("后退"), QStyle::SP_ArrowBack);
    BtnForward = toolButton(this, "BtnForward", QStringLiteral("前进"), QStyle::SP_ArrowForward);
    BtnFind = toolButton(this, "BtnFind", QStringLiteral("查找"), QStyle::SP_FileDialogContentsView);
    BtnBrowser = toolButton(this, "BtnBrowser", QStringLiteral("在浏览器中打开"), QStyle::SP_DesktopIcon);
    BtnBack->setEnabled(false);
    BtnForward->setEnabled(false);
    BtnBack->setToolTip(QStringLiteral("回到跳转之前的位置 (Alt+←)"));
    BtnForward->setToolTip(QStringLiteral("再次前往 (Alt+→)"));
    BtnFind->setToolTip(QStringLiteral("在本页中查找 (Ctrl+F)"));
    BtnBrowser->setToolTip(QStringLiteral("用系统的默认浏览器显示本页"));
    auto *tools = new QHBoxLayout;
    tools->setContentsMargins(4, 2, 4, 2);
    tools->addWidget(BtnBack);
    tools->addWidget(BtnForward);
    tools->addWidget(BtnFind);
    tools->addStretch();
    tools->addWidget(BtnBrowser);

    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenLinks(true);
    Browser->setOpenExternalLinks(true);  // web links go to the desktop's browser
    Browser->setSearchPaths({QFileInfo(path).absolutePath()});

    // The find bar, hidden until Ctrl+F.
    FindBar = new QWidget(this);
    FindBar->setObjectName(QStringLiteral("FindBar"));
    auto *findLabel = new QLabel(QStringLiteral("查找："), FindBar);
    FindEdit = new QLineEdit(FindBar);
    FindEdit->setObjectName(QStringLiteral("FindEdit"));
    FindEdit->setClearButtonEnabled(true);
    findLabel->setBuddy(FindEdit);
    auto *previous = toolButton(FindBar, "BtnFindPrevious", QStringLiteral("上一个"), QStyle::SP_ArrowUp);
    auto *next = toolButton(FindBar, "BtnFindNext", QStringLiteral("下一个"), QStyle::SP_ArrowDown);
    FindStatus = new QLabel(FindBar);
    FindStatus->setObjectName(QStringLiteral("FindStatus"));
    auto *closeFind = toolButton(FindBar, "BtnFindClose", QString(), QStyle::SP_DialogCloseButton);
    closeFind->setToolButtonStyle(Qt::ToolButtonIconOnly);
    closeFind->setToolTip(QStringLiteral("关闭查找栏 (Esc)"));
    auto *findRow = new QHBoxLayout(FindBar);
    findRow->setContentsMargins(4, 2, 4, 2);
    findRow->addWidget(findLabel);
    findRow->addWidget(FindEdit, 1);
    findRow->addWidget(previous);
    findRow->addWidget(next);
    findRow->addWidget(FindStatus, 1);
    findRow->addWidget(closeFind);
    FindBar->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(tools);
    layout->addWidget(Browser, 1);
    layout->addWidget(FindBar);

    connect(BtnBack, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(BtnForward, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    connect(Browser, &QTextBrowser::backwardAvailable, BtnBack, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, BtnForward, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = Browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("软件帮助") : title);
    });
    connect(BtnFind, &QToolButton::clicked, this, &HelpWindow::showFindBar);
    connect(BtnBrowser, &QToolButton::clicked, this, &HelpWindow::openInBrowser);
    connect(FindEdit, &QLineEdit::returnPressed, this, [this] { findNext(); });
    connect(FindEdit, &QLineEdit::textEdited, this, [this] {
        // Finding as one types starts again where the last match began, or at the top of
        // the view when that lies out of sight (after a link or a scroll).
        QTextCursor c = Browser->textCursor();
        c.setPosition(c.selectionStart());
        if (!Browser->viewport()->rect().intersects(Browser->cursorRect(c)))
            c = Browser->cursorForPosition(QPoint(0, 0));
        Browser->setTextCursor(c);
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
    connect(back, &QShortcut::activated, Browser, &QTextBrowser::backward);
    auto *forward = new QShortcut(QKeySequence::Forward, this);
    connect(forward, &QShortcut::activated, Browser, &QTextBrowser::forward);

    Browser->setSource(QUrl::fromLocalFile(path));
    resize(780, 640);
    Browser->setFocus();
}

bool HelpWindow::showHeading(const QString &heading)
{
    QTextDocument *page = Browser->document();
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.text().trimmed() != heading)
            continue;
        QTextCursor at(block);
        Browser->setTextCursor(at);
        const qreal top = page->documentLayout()->blockBoundingRect(block).top();
        Browser->verticalScrollBar()->setValue(int(top));
        return true;
    }
    return false;
}

void HelpWindow::showFindBar()
{
    FindBar->show();
    FindEdit->setFocus(Qt::ShortcutFocusReason);
    FindEdit->selectAll();
}

void HelpWindow::hideFindBar()
{
    FindBar->hide();
    FindStatus->clear();
    Browser->setFocus();
}

bool HelpWindow::findNext(bool backward)
{
    const QString text = FindEdit->text();
    FindStatus->clear();
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (Browser->find(text, flags))
        return true;
    // Not found before the end: start over from the other end of the page.
    const QTextCursor kept = Browser->textCursor();
    QTextCursor c = kept;
    c.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    Browser->setTextCursor(c);
    if (Browser->find(text, flags))
        return true;
    Browser->setTextCursor(kept);
    FindStatus->setText(QStringLiteral("找不到“%1”").arg(text));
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
        if (FindBar->isVisible() && FindBar->isAncestorOf(focusWidget()))
            hideFindBar();
        else
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}
