#include "Choosers.h"

#include "text/Script.h"

#include "Application.h"
#include "MessageBox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTreeView>

namespace forms {

namespace {

// The file dialog, refusing a file in a folder that does not exist: the user is told and
// the dialog stays open.
class SaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty() && !files.first().isEmpty()) {
            const QFileInfo file(files.first());
            const QString folder = file.absolutePath();
            if (!file.isDir() && !QFileInfo(folder).isDir()) {
                messageBox(this, QStringLiteral("文件夹“%1”不存在。\n请检查路径是否正确。").arg(QDir::toNativeSeparators(folder)),
                           windowTitle(), MsgIcon::Information, MsgButtons::Ok);
                return;
            }
        }
        QFileDialog::accept();
    }
};

// Qt's file model writes sizes, types and dates in the system's language whatever the
// program's; the chooser shows them in the program's (Chinese, as the rest of the dialog).
class FileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
        if (files && role == Qt::DisplayRole && index.column() >= kSize && index.column() <= kModified) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == kModified)
                return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            if (index.column() == kType) {
                if (files->isDir(source))
                    return QStringLiteral("文件夹");
                const QString suffix = files->fileInfo(source).suffix();
                return suffix.isEmpty() ? QStringLiteral("文件") : QStringLiteral("%1 文件").arg(suffix.toUpper());
            }
            if (!files->isDir(source))
                return QLocale().formattedDataSize(files->size(source));
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int kSize = 1;
    static constexpr int kType = 2;
    static constexpr int kModified = 3;
};

// The detail view's columns in Chinese: size, type and date as wide as their contents, the
// name taking the rest, so that none is cut. Only where Qt's own dialog has its widgets: a
// desktop chooser has none.
void useChineseColumns(QFileDialog &dialog)
{
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view)
        return;
    dialog.setProxyModel(new FileColumns(&dialog));
    QHeaderView *header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

struct NextFileName {
    bool set = false;
    QString path;
    int filterIndex = 1;
};

NextFileName &nextFileName()
{
    static NextFileName next;
    return next;
}

bool widgetDialogForTests = false;

PrintChooser::TestHook &testHook()
{
    static PrintChooser::TestHook hook;
    return hook;
}

}  // namespace

// ---- SaveChooser --------------------------------------------------------------------

SaveChooser::SaveChooser(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("dlgsave"));
}

SaveChooser::~SaveChooser() = default;

void SaveChooser::setNextFileName(const QString &path, int filterIndex)
{
    nextFileName() = {true, path, filterIndex};
}

void SaveChooser::setWidgetDialogForTests(bool on)
{
    widgetDialogForTests = on;
}

QString SaveChooser::startFolder() const
{
    if (!fileName_.isEmpty()) {
        const QString folder = QFileInfo(fileName_).absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

bool SaveChooser::execute(QWidget *owner)
{
    if (nextFileName().set) {
        const NextFileName next = std::exchange(nextFileName(), {});
        if (next.path.isEmpty())
            return false;
        fileName_ = next.path;
        filterIndex_ = next.filterIndex;
        return true;
    }
    Application::useQtTranslations();
    // The program's own texts in the dialog follow the display; Qt's follow its translation.
    SaveDialog dialog(owner, text::toDisplay(title_));
    dialog.setObjectName(objectName());
    if (widgetDialogForTests)
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    useChineseColumns(dialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setSizeGripEnabled(true);
    dialog.setLabelText(QFileDialog::LookIn, text::toDisplay(QStringLiteral("保存在：")));
    dialog.setLabelText(QFileDialog::FileName, text::toDisplay(QStringLiteral("文件名：")));
    dialog.setLabelText(QFileDialog::FileType, text::toDisplay(QStringLiteral("保存类型：")));
    dialog.setLabelText(QFileDialog::Accept, text::toDisplay(QStringLiteral("保存(&S)")));
    dialog.setLabelText(QFileDialog::Reject, text::toDisplay(QStringLiteral("取消")));

    // The file types as the display shows them, in the same order.
    QStringList shownFilters;
    for (const QString &filter : filters_)
        shownFilters << text::toDisplay(filter);
    if (!shownFilters.isEmpty()) {
        dialog.setNameFilters(shownFilters);
        dialog.selectNameFilter(shownFilters.at(std::clamp(filterIndex_, 1, int(shownFilters.size())) - 1));
    }
    dialog.setDirectory(startFolder());
    if (!fileName_.isEmpty())
        dialog.selectFile(QFileInfo(fileName_).fileName());

    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return false;
    fileName_ = chosen.first();

    // The chosen filter as Qt reports it, with or without its patterns.
    const QString selected = dialog.selectedNameFilter();
    filterIndex_ = 1;
    for (qsizetype i = 0; i < shownFilters.size(); ++i)
        if (selected == shownFilters.at(i) || selected == shownFilters.at(i).section(QStringLiteral(" ("), 0, 0)) {
            filterIndex_ = int(i) + 1;
            break;
        }
    return true;
}

// ---- PrintChooser -------------------------------------------------------------------

PrintChooser::PrintChooser(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("dlgprint"));
}

PrintChooser::~PrintChooser() = default;

QPrinter &PrintChooser::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool PrintChooser::execute(QWidget *owner)
{
    if (testHook())
        return testHook()(printer());
    Application::useQtTranslations();
    QPrintDialog dialog(&printer(), owner);
    dialog.setObjectName(objectName());
    // The printers and, beside them, Qt's "print to file (PDF)" with the file name chosen in
    // the dialog (the only entry when no printer is installed); the copies; no page range,
    // since the whole report is printed.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    return dialog.exec() == QDialog::Accepted;
}

void PrintChooser::setTestHook(TestHook hook)
{
    testHook() = std::move(hook);
}

}  // namespace forms
