#include "ResultPane.h"

#include "ReportDetailsForm.h"
#include "base/AtomicFile.h"
#include "content/Pictures.h"
#include "forms/Application.h"
#include "forms/Choosers.h"
#include "forms/Controls.h"
#include "base/Error.h"
#include "forms/MessageBox.h"
#include "forms/RichEdit.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPrinter>

#include <algorithm>
#include <optional>

namespace panes {

namespace {

// The pop-up menu, in order: caption (none for a separator), the item's object name in the
// face pane's menu and in the palm pane's, the command, the item's picture, and its standard
// shortcut with where it works: the editing keys while the pane has the focus (where the
// pane itself takes them), Save and Print anywhere in the window while the pane is shown.
struct MenuItem {
    const char *caption;
    const char *faceName;
    const char *palmName;
    void (ResultPane::*command)();
    const char *picture;
    QKeySequence::StandardKey key = QKeySequence::UnknownKey;
    Qt::ShortcutContext context = Qt::WidgetWithChildrenShortcut;
};

const MenuItem kMenu[] = {
    {"撤销", "MenuItem1", "psendundo", &ResultPane::undo, nullptr, QKeySequence::Undo},
    {"重做", "MenuItemRedo", "psendredo", &ResultPane::redo, nullptr, QKeySequence::Redo},
    {nullptr, "MenuItem2", "N2", nullptr, nullptr},
    {"复制", "MenuItem3", "psendcopy", &ResultPane::copy, nullptr, QKeySequence::Copy},
    {"粘帖", "MenuItem4", "psendpaste", &ResultPane::paste, nullptr, QKeySequence::Paste},
    {"剪切", "MenuItem5", "psendcut", &ResultPane::cut, nullptr, QKeySequence::Cut},
    {"删除", "MenuItem6", "psenddel", &ResultPane::deleteSelection, nullptr, QKeySequence::Delete},
    {"全选", "MenuItem7", "pRdtselall", &ResultPane::selectAll, nullptr, QKeySequence::SelectAll},
    {nullptr, "MenuItem8", "N10", nullptr, nullptr},
    {"另存为", "MenuItem9", "psend_save", &ResultPane::saveAs, "menu_save", QKeySequence::Save, Qt::WindowShortcut},
    {"导出图文报告…", "MenuItem11", "psend_export", &ResultPane::exportWithPictures, nullptr, {}, Qt::WidgetShortcut},
    {"打印", "MenuItem10", "psend_prt", &ResultPane::printReport, "menu_print", QKeySequence::Print, Qt::WindowShortcut},
};

}  // namespace

ResultPane::ResultPane(QWidget *parent, PaneKind kind, forms::SaveChooser &saveChooser, forms::PrintChooser &printChooser)
    : forms::RichEdit(parent), kind_(kind), saveChooser_(saveChooser), printChooser_(printChooser)
{
    const bool face = kind == PaneKind::Face;
    setObjectName(face ? QStringLiteral("RedtMian") : QStringLiteral("RedtPalm"));
    setAccessibleName(face ? QStringLiteral("面相鉴别结果") : QStringLiteral("手相鉴别结果"));
    // The items exist from the start, so that their shortcuts work; the menu that shows
    // them (with their pictures) is made when it is first needed (a right click).
    for (const MenuItem &item : kMenu) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(face ? item.faceName : item.palmName));
        if (!item.caption) {
            action->setSeparator(true);
        } else {
            action->setText(QString::fromUtf8(item.caption));
            action->setShortcuts(item.key);
            action->setShortcutContext(item.context);
            addAction(action);
        }
        if (const auto command = item.command)
            connect(action, &QAction::triggered, this,
                    [this, command] { forms::runHandler([this, command] { (this->*command)(); }); });
        items_.append(action);
    }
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
    for (qsizetype i = 0; i < items_.size(); ++i) {
        if (const char *picture = kMenu[i].picture)
            items_[i]->setIcon(content::LoadIcon(QString::fromLatin1(picture)));
        menu->addAction(items_[i]);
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

void ResultPane::exportWithPictures()
{
    ReportSource source;
    source.title = reportTitle();
    source.text = document();
    source.chosen = chosen_;
    source.photo = photo_;
    exportReportFile(window(), std::move(source), saveChooser_);
}

void ResultPane::setReadingChoices(std::vector<content::ChosenForm> chosen)
{
    chosen_ = std::move(chosen);
    photo_.reset();
}

QString ResultPane::reportTitle() const
{
    return exportText(kind_ == PaneKind::Face ? QStringLiteral("面相鉴别报告") : QStringLiteral("手相鉴别报告"));
}

namespace {

// Turns the pane's plain-text switch off when the save ends, however it ends.
struct PlainTextOff {
    forms::RichEdit *pane;
    ~PlainTextOff() { pane->setPlainTextMode(false); }
};

}  // namespace

namespace {

struct ChosenFile {
    QString path;
    int filterIndex = 1;  // from 1
};

// Runs `dlgsave` with `filters` until the user chooses a file that may be written, and gives
// its name with the extension of the chosen file type (`extensions`, one per type) added
// unless it already ends in it, in any case. The question about replacing a file is asked
// here, for the name really written. Nothing when the user cancels.
std::optional<ChosenFile> chooseFile(QWidget *owner, forms::SaveChooser &dlgsave, const QStringList &filters,
                                     const QStringList &extensions, const QString &title)
{
    dlgsave.setNameFilters(filters);
    // The extension is added after the dialog, so the dialog cannot know the final name.
    dlgsave.setConfirmOverwrite(false);
    while (true) {
        if (!dlgsave.execute(owner))
            return std::nullopt;
        const int index = std::clamp(dlgsave.filterIndex(), 1, int(extensions.size()));
        const QString &ext = extensions.at(index - 1);
        QString path = dlgsave.fileName();
        if (!path.endsWith(ext, Qt::CaseInsensitive))
            path += ext;
        // What is there decides: nothing, a file to replace, a link whose file would be
        // replaced, or something that may not be written over at all.
        const base::SaveTarget target = base::InspectSaveTarget(path);
        if (target.kind == base::SaveTarget::Kind::Absent)
            return ChosenFile{path, index};
        if (target.kind == base::SaveTarget::Kind::Refused) {
            forms::messageBox(owner, forms::writeErrorText(path, target.error), title, forms::MsgIcon::Error,
                              forms::MsgButtons::Ok);
            continue;
        }
        const QString name = QFileInfo(path).fileName();
        const QString question =
            target.kind == base::SaveTarget::Kind::Link
                ? QStringLiteral("%1 是指向 %2 的链接，要替换那个文件吗？").arg(name, QDir::toNativeSeparators(target.written))
                : QStringLiteral("文件“%1”已存在。\n要替换它吗？").arg(name);
        const forms::MsgAnswer answer =
            forms::messageBox(owner, question, title, forms::MsgIcon::Information, forms::MsgButtons::YesNo);
        if (answer == forms::MsgAnswer::Yes)
            return ChosenFile{path, index};
        // No: choose again, as the file dialog itself would let the user do.
    }
}

// Owned by the pane's window, so that it shows over it and takes the focus there.
void showSaved(QWidget *owner)
{
    forms::messageBox(owner, QStringLiteral("已保存！"), forms::Application::title(), forms::MsgIcon::None,
                      forms::MsgButtons::Ok);
}

}  // namespace

void saveReport(QWidget *owner, forms::RichEdit *pane, forms::SaveChooser &dlgsave)
{
    const std::optional<ChosenFile> chosen =
        chooseFile(owner, dlgsave, {QStringLiteral("Rtf格式 (*.rtf)"), QStringLiteral("Txt格式 (*.txt)")},
                   {QStringLiteral(".rtf"), QStringLiteral(".txt")}, QStringLiteral("另存为"));
    if (!chosen)
        return;
    const QString &path = chosen->path;
    const bool asText = chosen->filterIndex != 1;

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
    showSaved(owner);
}

void exportReportFile(QWidget *owner, ReportSource source, forms::SaveChooser &dlgsave)
{
    {
        ReportDetailsForm form(owner);
        if (form.exec() != QDialog::Accepted)
            return;
        source.details = form.details();
    }
    const std::optional<ChosenFile> chosen = chooseFile(
        owner, dlgsave,
        {exportText(QStringLiteral("PDF格式 (*.pdf)")), exportText(QStringLiteral("ODT格式 (*.odt)")),
         exportText(QStringLiteral("HTML格式 (*.html)"))},
        {QStringLiteral(".pdf"), QStringLiteral(".odt"), QStringLiteral(".html")}, exportText(QStringLiteral("导出图文报告")));
    if (!chosen)
        return;
    const ExportFormat formats[] = {ExportFormat::Pdf, ExportFormat::Odt, ExportFormat::Html};
    source.date = QDate::currentDate();
    try {
        const QByteArray data = exportReport(source, formats[chosen->filterIndex - 1]);
        if (const base::WriteResult written = base::WriteFileAtomically(chosen->path, data); !written)
            throw base::Error(forms::writeErrorText(chosen->path, written.error));
    } catch (const base::Error &e) {
        forms::Application::showException(e.message());
        return;
    }
    showSaved(owner);
}

void printReport(QWidget *owner, forms::RichEdit *pane, forms::PrintChooser &dlgprint)
{
    if (forms::messageBox(owner, QStringLiteral("准备开始打印吗?"), QStringLiteral("打印"), forms::MsgIcon::Information,
                          forms::MsgButtons::YesNo) != forms::MsgAnswer::Yes)
        return;
    bool failed = false;
    try {
        if (!dlgprint.execute(owner))
            return;
        QPrinter &printer = dlgprint.printer();
        printer.setDocName(QString());
        // Each page is headed by the program's name and what the pane holds.
        QString title = forms::Application::title();
        if (!pane->accessibleName().isEmpty())
            title += QStringLiteral(" · ") + pane->accessibleName();
        pane->print(printer, title);
    } catch (...) {
        // Whatever went wrong, the user sees the one fixed message and not the error's text.
        failed = true;
    }
    if (failed)
        forms::messageBox(owner, QStringLiteral("打印错误，请检查打印设备！"), QStringLiteral("打印错误"), forms::MsgIcon::Error,
                          forms::MsgButtons::Ok);
}

}  // namespace panes
