#include "ResultPane.h"

#include "base/AtomicFile.h"
#include "content/Pictures.h"
#include "forms/Application.h"
#include "forms/Choosers.h"
#include "forms/Controls.h"
#include "base/Error.h"
#include "forms/MessageBox.h"
#include "forms/RichEdit.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPrinter>

namespace panes {

namespace {

// The pop-up menu, in order: caption (none for a separator), the item's object name in the
// face pane's menu and in the palm pane's, the command, and the item's picture.
struct MenuItem {
    const char *caption;
    const char *faceName;
    const char *palmName;
    void (ResultPane::*command)();
    const char *picture;
};

const MenuItem kMenu[] = {
    {"撤销", "MenuItem1", "psendundo", &ResultPane::undo, nullptr},
    {nullptr, "MenuItem2", "N2", nullptr, nullptr},
    {"复制", "MenuItem3", "psendcopy", &ResultPane::copy, nullptr},
    {"粘帖", "MenuItem4", "psendpaste", &ResultPane::paste, nullptr},
    {"剪切", "MenuItem5", "psendcut", &ResultPane::cut, nullptr},
    {"删除", "MenuItem6", "psenddel", &ResultPane::deleteSelection, nullptr},
    {"全选", "MenuItem7", "pRdtselall", &ResultPane::selectAll, nullptr},
    {nullptr, "MenuItem8", "N10", nullptr, nullptr},
    {"另存为", "MenuItem9", "psend_save", &ResultPane::saveAs, "menu_save"},
    {"打印", "MenuItem10", "psend_prt", &ResultPane::printReport, "menu_print"},
};

}  // namespace

ResultPane::ResultPane(QWidget *parent, PaneKind kind, forms::SaveChooser &saveChooser,
                       forms::PrintChooser &printChooser)
    : forms::RichEdit(parent), saveChooser_(saveChooser), printChooser_(printChooser), kind_(kind)
{
    const bool face = kind == PaneKind::Face;
    setObjectName(face ? QStringLiteral("RedtMian") : QStringLiteral("RedtPalm"));
    setAccessibleName(face ? QStringLiteral("面相鉴别结果") : QStringLiteral("手相鉴别结果"));
}

// Made when it is first needed (a right click), not at start-up.
QMenu *ResultPane::makePopupMenu()
{
    return makeMenu(kind_ == PaneKind::Face);
}

QMenu *ResultPane::makeMenu(bool face)
{
    // The menu belongs to the window, as the window's other menus do; no item is ever disabled.
    auto *menu = new QMenu(parentWidget());
    menu->setObjectName(face ? QStringLiteral("PopMian") : QStringLiteral("PopPalm"));
    for (const MenuItem &item : kMenu) {
        QAction *action = item.caption ? menu->addAction(QString::fromUtf8(item.caption)) : menu->addSeparator();
        action->setObjectName(QString::fromLatin1(face ? item.faceName : item.palmName));
        if (item.picture)
            action->setIcon(content::LoadIcon(QString::fromLatin1(item.picture)));
        if (const auto command = item.command)
            connect(action, &QAction::triggered, this, [this, command] { forms::runHandler([this, command] { (this->*command)(); }); });
    }
    return menu;
}

void ResultPane::saveAs()
{
    panes::saveReport(window(), this, saveChooser_);
}

void ResultPane::printReport()
{
    panes::printReport(window(), this, printChooser_);
}

namespace {

// Turns the pane's plain-text switch off when the save ends, however it ends.
struct PlainTextOff {
    forms::RichEdit *pane;
    ~PlainTextOff() { pane->setPlainTextMode(false); }
};

}  // namespace

void saveReport(QWidget *owner, forms::RichEdit *pane, forms::SaveChooser &dlgsave)
{
    dlgsave.setNameFilters({QStringLiteral("Rtf格式 (*.rtf)"), QStringLiteral("Txt格式 (*.txt)")});
    // The extension is added after the dialog, so the dialog cannot know the final name:
    // the question about replacing a file is asked here, for the name really written.
    dlgsave.setConfirmOverwrite(false);

    QString path;
    bool asText = false;
    while (true) {
        if (!dlgsave.execute(owner))
            return;
        asText = dlgsave.filterIndex() != 1;
        const QString ext = asText ? QStringLiteral(".txt") : QStringLiteral(".rtf");
        path = dlgsave.fileName();
        if (!path.endsWith(ext, Qt::CaseInsensitive))
            path += ext;
        // What is there decides: nothing, a file to replace, a link whose file would be
        // replaced, or something that may not be written over at all.
        const base::SaveTarget target = base::InspectSaveTarget(path);
        if (target.kind == base::SaveTarget::Kind::Absent)
            break;
        if (target.kind == base::SaveTarget::Kind::Refused) {
            forms::messageBox(owner, forms::writeErrorText(path, target.error), QStringLiteral("另存为"), forms::MsgIcon::Error,
                              forms::MsgButtons::Ok);
            continue;
        }
        const QString name = QFileInfo(path).fileName();
        const QString question =
            target.kind == base::SaveTarget::Kind::Link
                ? QStringLiteral("%1 是指向 %2 的链接，要替换那个文件吗？").arg(name, QDir::toNativeSeparators(target.written))
                : QStringLiteral("文件“%1”已存在。\n要替换它吗？").arg(name);
        const forms::MsgAnswer answer = forms::messageBox(owner, question, QStringLiteral("另存为"),
                                                          forms::MsgIcon::Information, forms::MsgButtons::YesNo);
        if (answer == forms::MsgAnswer::Yes)
            break;
        // No: choose again, as the file dialog itself would let the user do.
    }

    {
        PlainTextOff off{pane};
        pane->setPlainTextMode(asText);
        try {
            pane->saveToFile(path);
        } catch (const base::Error &e) {
            forms::Application::showException(e.message());
            return;
        }
    }
    // Owned by the pane's window, so that it shows over it and takes the focus there.
    forms::messageBox(owner, QStringLiteral("已保存！"), forms::Application::title(),
                      forms::MsgIcon::None, forms::MsgButtons::Ok);
}

void printReport(QWidget *owner, forms::RichEdit *pane, forms::PrintChooser &dlgprint)
{
    if (forms::messageBox(owner, QStringLiteral("准备开始打印吗?"), QStringLiteral("打印"),
                          forms::MsgIcon::Information, forms::MsgButtons::YesNo) != forms::MsgAnswer::Yes)
        return;
    bool failed = false;
    try {
        if (!dlgprint.execute(owner))
            return;
        QPrinter &printer = dlgprint.printer();
        printer.setDocName(QString());
        pane->print(printer);
    } catch (...) {
        // Whatever went wrong, the user sees the one fixed message and not the error's text.
        failed = true;
    }
    if (failed)
        forms::messageBox(owner, QStringLiteral("打印错误，请检查打印设备！"), QStringLiteral("打印错误"),
                          forms::MsgIcon::Error, forms::MsgButtons::Ok);
}

}  // namespace panes
