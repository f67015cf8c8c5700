#include "PaneCommands.h"

#include "content/Pictures.h"
#include "forms/Application.h"
#include "forms/Choosers.h"
#include "forms/Controls.h"
#include "forms/Error.h"
#include "forms/MessageBox.h"
#include "forms/RichEdit.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPrinter>

namespace panes {

void Undo(forms::RichEdit *pane)
{
    pane->undo();
}

void Copy(forms::RichEdit *pane)
{
    pane->copy();
}

void Paste(forms::RichEdit *pane)
{
    pane->paste();
}

void Cut(forms::RichEdit *pane)
{
    pane->cut();
}

void Delete(forms::RichEdit *pane)
{
    pane->deleteSelection();
}

void SelectAll(forms::RichEdit *pane)
{
    pane->selectAll();
}

namespace {

// Turns the pane's plain-text switch off when the save ends, however it ends.
struct PlainTextOff {
    forms::RichEdit *pane;
    ~PlainTextOff() { pane->setPlainTextMode(false); }
};

}  // namespace

void Save(QWidget *owner, forms::RichEdit *pane, forms::SaveChooser &dlgsave)
{
    dlgsave.setFilter(QStringLiteral("Rtf格式|*.rtf|Txt格式|*.txt"));
    dlgsave.setDefaultExt(QString());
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
        if (!QFileInfo::exists(path))
            break;
        const forms::MsgAnswer answer = forms::messageBox(
            owner, QStringLiteral("文件“%1”已存在。\n要替换它吗？").arg(QFileInfo(path).fileName()),
            QStringLiteral("另存为"), forms::MsgIcon::Information, forms::MsgButtons::YesNo);
        if (answer == forms::MsgAnswer::Yes)
            break;
        // No: choose again, as the file dialog itself would let the user do.
    }

    {
        PlainTextOff off{pane};
        pane->setPlainTextMode(asText);
        try {
            pane->saveToFile(path);
        } catch (const forms::Error &e) {
            forms::Application::showException(e.message());
            return;
        }
    }
    forms::messageBox(nullptr, QStringLiteral("已保存！"), forms::Application::title(),
                      forms::MsgIcon::None, forms::MsgButtons::Ok);
}

void Print(QWidget *owner, forms::RichEdit *pane, forms::PrintChooser &dlgprint)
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

PaneMenu MakePaneMenu(QWidget *parent, const QString &menuName,
                      const std::array<QString, PaneMenuItemCount> &itemNames,
                      const std::array<std::function<void()>, PaneMenuItemCount> &handlers)
{
    // Captions in menu order; an empty caption is a separator.
    static const char *const captions[PaneMenuItemCount] = {"撤销", "", "复制", "粘帖", "剪切",
                                                            "删除", "全选", "", "另存为", "打印"};
    PaneMenu out;
    out.menu = new QMenu(parent);
    out.menu->setObjectName(menuName);
    for (int i = 0; i < PaneMenuItemCount; ++i) {
        QAction *item = *captions[i] ? out.menu->addAction(QString::fromUtf8(captions[i]))
                                     : out.menu->addSeparator();
        item->setObjectName(itemNames[size_t(i)]);
        out.items[size_t(i)] = item;
        if (const auto &handler = handlers[size_t(i)])
            QObject::connect(item, &QAction::triggered, out.menu, [handler] { forms::runHandler(handler); });
    }
    out.items[8]->setIcon(content::LoadIcon(QStringLiteral("menu_save")));
    out.items[9]->setIcon(content::LoadIcon(QStringLiteral("menu_print")));
    return out;
}

}  // namespace panes
