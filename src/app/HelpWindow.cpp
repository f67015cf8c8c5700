#include "HelpWindow.h"

#include "base/SmallFile.h"
#include "forms/Contrast.h"
#include "forms/MessageBox.h"
#include "forms/WindowKeys.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QRegularExpression>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <tuple>

namespace {

// The largest file the help window reads, page or picture.
constexpr qint64 kMaxHelpFile = 8 * 1024 * 1024;

// The help page's text browser. It reads files only inside the page's folder and the
// program's resources, each through the bounded, non-blocking small-file reader: a picture
// that is a FIFO, a device, a link or a huge file shows as a missing picture, and a page
// cannot show any other file of the machine.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(const QString &pagePath, QWidget *parent)
        : QTextBrowser(parent), folder_(QFileInfo(pagePath).absoluteDir().canonicalPath())
    {}

    // The URL made absolute against the page shown.
    QUrl resolved(const QUrl &url) const
    {
        const QUrl base = source().isValid() ? source() : QUrl::fromLocalFile(folder_ + QLatin1Char('/'));
        return url.isRelative() ? base.resolved(url) : url;
    }

    // The file a URL names, when it lies inside the page's folder (":/..." for the program's
    // resources); empty for anything else.
    QString allowedFile(const QUrl &url) const
    {
        const QUrl full = resolved(url);
        if (full.scheme() == QLatin1String("qrc"))
            return QLatin1Char(':') + QDir::cleanPath(full.path());
        if (!full.isLocalFile() || folder_.isEmpty())
            return {};
        const QString file = QFileInfo(full.toLocalFile()).canonicalFilePath();
        return file.startsWith(folder_ + QLatin1Char('/')) ? file : QString();
    }

    // Never an empty answer: for a picture Qt would then open the file itself (a blocking
    // open, and a read without limit), and for other resources the document would.
    QVariant loadResource(int type, const QUrl &name) override
    {
        const QByteArray data = read(name);
        if (type != QTextDocument::ImageResource)
            return data;
        const QImage image = QImage::fromData(data);
        return image.isNull() ? missingPicture() : image;
    }

private:
    // The file's bytes, or none when it is not allowed or cannot be read within the limit.
    QByteArray read(const QUrl &name) const
    {
        const QString file = allowedFile(name);
        if (file.startsWith(QLatin1Char(':'))) {
            QFile resource(file);
            if (resource.size() > kMaxHelpFile || !resource.open(QIODevice::ReadOnly))
                return QByteArray("");
            return resource.readAll();
        }
        if (file.isEmpty())
            return QByteArray("");
        base::SmallFile read = base::ReadSmallFile(file, kMaxHelpFile);
        return read.status == base::SmallFile::Status::Read ? read.data : QByteArray("");
    }

    // Qt's own mark for a picture that cannot be shown, or a grey frame where it has none.
    static QImage missingPicture()
    {
        static const QImage mark = [] {
            QImage image(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
            if (image.isNull()) {
                image = QImage(16, 16, QImage::Format_RGB32);
                image.fill(Qt::lightGray);
            }
            return image;
        }();
        return mark;
    }

    QString folder_;
};

bool isWebLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

QToolButton *toolButton(QWidget *parent, const char *name, const QString &text, QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setAccessibleName(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

namespace app {

HelpWindow::HelpWindow(const QString &path, QWidget *parent) : QDialog(parent, Qt::Window), path_(path)
{
    setModal(false);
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

    browser_ = new HelpBrowser(path, this);
    browser_->setObjectName(QStringLiteral("Browser"));
    browser_->setAccessibleName(QStringLiteral("帮助页"));
    // Every link is looked at before it is followed (followLink).
    browser_->setOpenLinks(false);

    // The address of the link under the mouse, or why a link was not followed.
    linkStatus_ = new QLabel(this);
    linkStatus_->setObjectName(QStringLiteral("LinkStatus"));
    linkStatus_->setContentsMargins(6, 2, 6, 2);
    linkStatus_->setTextFormat(Qt::PlainText);
    linkStatus_->setMinimumWidth(0);
    linkStatus_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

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
    closeFind->setAccessibleName(QStringLiteral("关闭查找栏"));
    closeFind->setToolButtonStyle(Qt::ToolButtonIconOnly);
    findStatus_->setAccessibleName(QStringLiteral("查找结果"));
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
    layout->addWidget(linkStatus_);

    connect(back_, &QToolButton::clicked, this, &HelpWindow::goBack);
    connect(forward_, &QToolButton::clicked, this, &HelpWindow::goForward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        adaptPage();
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("软件帮助") : title);
    });
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(browser_, qOverload<const QUrl &>(&QTextBrowser::highlighted), this,
            [this](const QUrl &url) { linkStatus_->setText(url.isEmpty() ? QString() : url.toDisplayString()); });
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
    connect(back, &QShortcut::activated, this, &HelpWindow::goBack);
    auto *forward = new QShortcut(QKeySequence::Forward, this);
    connect(forward, &QShortcut::activated, this, &HelpWindow::goForward);
    forms::addCloseKey(this);

    browser_->setSource(QUrl::fromLocalFile(path));
    resize(780, 640);
    browser_->setFocus();
}

void HelpWindow::followLink(const QUrl &url)
{
    auto *browser = static_cast<HelpBrowser *>(browser_);
    // Web and mail addresses go to the desktop, shown first where the status line is.
    if (isWebLink(url)) {
        linkStatus_->setText(QStringLiteral("正在打开 %1").arg(url.toDisplayString()));
        if (!QDesktopServices::openUrl(url))
            linkStatus_->setText(QStringLiteral("无法打开 %1").arg(url.toDisplayString()));
        return;
    }
    // Anchors of the page, and pages and pictures inside the help folder, show here.
    const QUrl full = browser->resolved(url);
    const bool samePage = full.adjusted(QUrl::RemoveFragment) == browser_->source().adjusted(QUrl::RemoveFragment);
    if (samePage || !browser->allowedFile(full).isEmpty()) {
        linkStatus_->clear();
        browser_->setSource(full);
        return;
    }
    linkStatus_->setText(QStringLiteral("不能打开此链接：%1").arg(url.toDisplayString()));
}

bool HelpWindow::showHeading(const QString &heading)
{
    QTextDocument *page = browser_->document();
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.text().trimmed() != heading)
            continue;
        QTextCursor at(block);
        browser_->setTextCursor(at);
        const qreal top = page->documentLayout()->blockBoundingRect(block).top();
        browser_->verticalScrollBar()->setValue(int(top));
        return true;
    }
    return false;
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
        forms::messageBox(this, QStringLiteral("无法在浏览器中打开帮助页。\n帮助页文件：%1").arg(path_), windowTitle(),
                          forms::MsgIcon::Information, forms::MsgButtons::Ok);
}

void HelpWindow::goBack()
{
    browser_->backward();
    showAnchor();
}

void HelpWindow::goForward()
{
    browser_->forward();
    showAnchor();
}

// The browser restores the scroll position an entry was left at, which for an entry that
// was never scrolled is the top of the page; an entry for a section shows its heading.
void HelpWindow::showAnchor()
{
    const QString anchor = browser_->source().fragment();
    if (!anchor.isEmpty())
        browser_->scrollToAnchor(anchor);
}

namespace {

// A character of Chinese text: ideographs, their punctuation and the full-width forms.
bool isWide(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) ||
           (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6) || (u >= 0x2018 && u <= 0x201F) || u == 0x2014 ||
           u == 0x2026;  // quotes, dash, ellipsis
}

// A colour of the page for the palette: a grey (body text, a subtitle) becomes the palette's
// text colour, a hue is kept where it is readable on `background` and moved towards the
// palette's text colour where it is not.
QColor pageColour(const QColor &own, const QColor &background, const QColor &text)
{
    if (own.hsvSaturation() < 40)
        return text;
    return forms::readableColor(own, background, text);
}

}  // namespace

void HelpWindow::adaptPage()
{
    QTextDocument *doc = browser_->document();
    // The window's palette: on a theme switch the window has its new one before its page does.
    const QPalette pal = palette();
    const QColor base = pal.color(QPalette::Base), text = pal.color(QPalette::Text);
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);

    // The page's own background gives way to the palette's base.
    QTextFrameFormat page = doc->rootFrame()->frameFormat();
    if (page.hasProperty(QTextFormat::BackgroundBrush)) {
        page.clearBackground();
        doc->rootFrame()->setFrameFormat(page);
    }
    // So do the backgrounds of tables' cells, notes and the sample report.
    for (QTextFrame *frame : doc->rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            for (int r = 0; r < table->rows(); ++r)
                for (int c = 0; c < table->columns(); ++c) {
                    QTextTableCell cell = table->cellAt(r, c);
                    QTextCharFormat f = cell.format();
                    if (f.hasProperty(QTextFormat::BackgroundBrush)) {
                        f.setBackground(pal.brush(QPalette::AlternateBase));
                        cell.setFormat(f);
                    }
                }

    // The families of the page's text, for key names (which Qt sets in a fixed-pitch face).
    QStringList families;
    for (QTextBlock b = doc->begin(); b.isValid() && families.isEmpty(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (!it.fragment().charFormat().fontFixedPitch() &&
                !it.fragment().charFormat().fontFamilies().toStringList().isEmpty()) {
                families = it.fragment().charFormat().fontFamilies().toStringList();
                break;
            }

    static const QRegularExpression breakBetween(QStringLiteral("\\s+"));
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextCursor cursor(b);
        QTextBlockFormat blockFormat = b.blockFormat();
        if (blockFormat.hasProperty(QTextFormat::BackgroundBrush) &&
            blockFormat.background().color() != pal.color(QPalette::AlternateBase)) {
            blockFormat.setBackground(pal.brush(QPalette::AlternateBase));
            cursor.setBlockFormat(blockFormat);
        }
        const QColor behind = blockFormat.hasProperty(QTextFormat::BackgroundBrush) ? pal.color(QPalette::AlternateBase) : base;
        // The list bullet and numbers take the block's character format.
        QTextCharFormat blockChars = b.charFormat();
        if (blockChars.hasProperty(QTextFormat::ForegroundBrush)) {
            const QColor c = pageColour(blockChars.foreground().color(), behind, text);
            if (c != blockChars.foreground().color()) {
                blockChars.setForeground(c);
                cursor.setBlockCharFormat(blockChars);
            }
        }
        // Line breaks of the source between two Chinese characters: no space.
        const QString line = b.text();
        for (qsizetype i = line.size() - 1; i > 0; --i) {
            if (!line.at(i).isSpace())
                continue;
            qsizetype start = i;
            while (start > 0 && line.at(start - 1).isSpace())
                --start;
            if (start > 0 && i + 1 < line.size() && isWide(line.at(start - 1)) && isWide(line.at(i + 1))) {
                QTextCursor gap(doc);
                gap.setPosition(b.position() + int(start));
                gap.setPosition(b.position() + int(i) + 1, QTextCursor::KeepAnchor);
                gap.removeSelectedText();
            }
            i = start;
        }
        // Each stretch of text: its colour, and key names at the size of the text around.
        qreal around = 0;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (!it.fragment().charFormat().fontFixedPitch()) {
                around = it.fragment().charFormat().font().pointSizeF();
                break;
            }
        // Collected first: a change of format joins and splits the fragments being walked.
        QList<std::tuple<int, int, QTextCharFormat>> changes;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat f = fragment.charFormat();
            QTextCharFormat change;
            // A stretch's own background (a table's header) gives way to the palette's too.
            QColor under = behind;
            if (f.hasProperty(QTextFormat::BackgroundBrush)) {
                under = pal.color(QPalette::AlternateBase);
                if (f.background().color() != under)
                    change.setBackground(under);
            }
            if (f.hasProperty(QTextFormat::ForegroundBrush)) {
                const QColor c = pageColour(f.foreground().color(), under, text);
                if (c != f.foreground().color())
                    change.setForeground(c);
            } else if (f.hasProperty(QTextFormat::BackgroundBrush) && forms::contrastRatio(text, under) < forms::kMinContrast) {
                change.setForeground(forms::readableColor(text, under, text));
            }
            if (f.fontFixedPitch() && !blockFormat.nonBreakableLines()) {
                change.setFontFixedPitch(false);
                if (!families.isEmpty())
                    change.setFontFamilies(families);
                if (around > 0)
                    change.setFontPointSize(around);
            }
            if (!change.properties().isEmpty())
                changes.append({fragment.position(), fragment.length(), change});
        }
        for (const auto &[position, length, change] : changes) {
            QTextCursor c(doc);
            c.setPosition(position);
            c.setPosition(position + length, QTextCursor::KeepAnchor);
            c.mergeCharFormat(change);
        }
    }
    doc->setUndoRedoEnabled(undo);
}

void HelpWindow::changeEvent(QEvent *event)
{
    // A theme switched while the window is open: the page is loaded again and fitted anew.
    if (event->type() == QEvent::PaletteChange && browser_) {
        browser_->reload();
        adaptPage();
    }
    QDialog::changeEvent(event);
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
    QDialog::keyPressEvent(event);
}

}  // namespace app
