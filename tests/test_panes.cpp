// The result panes: the editing commands, the pop-up menu, saving through the real save
// chooser, and printing.
#include "FileKit.h"
#include "RtfReader.h"
#include "TestKit.h"

#include "forms/Choosers.h"
#include "forms/Controls.h"
#include "forms/MessageBox.h"
#include "base/Error.h"
#include "forms/RichEdit.h"
#include "panes/ResultPane.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QSignalSpy>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTreeView>
#include <QHeaderView>

#include <new>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The report the save tests write. Beside the Chinese lines it holds an empty paragraph, a
// paragraph of two spaces, the braces and backslash that RTF treats as syntax, a percent sign, a
// euro sign and a character outside the Basic Multilingual Plane (a UTF-16 surrogate pair), so
// both the RTF writer and the UTF-8 text writer must carry each of them through unchanged.
const QString kReport = QStringLiteral("面相综合分析：\n★面型：国字面：脸型方正。\n★额头：\n\n★面上的痣与墨：眉中藏痣：聪明。\n"
                                       "  耳有痣：孝顺。\n  \n{ASCII} \\ 100% € \U0001F600");

// Root ignores the permission bits of folders. While one of these lives, the calling thread
// (the GUI thread) has no capability to override them, so a folder without write permission
// is one for root too.
class NoPermissionOverride {
public:
    // Lowers only the effective set and keeps the permitted set, so the destructor can raise the
    // saved capabilities again; capset with a header pid of 0 acts on the calling thread alone,
    // not on the whole process.
    NoPermissionOverride()
    {
        // A user other than root has none of these capabilities in the usual case, so nothing is
        // changed and active_ stays false.
        if (geteuid() != 0)
            return;
        // The version 3 header asks for 64 capability bits, which the kernel returns split over
        // two 32-bit data structures, low bits first.
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        // All three capabilities have numbers below 32, so clearing them in the first word is
        // enough; the second word is passed back as it was read.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        // Only a successful capset marks the guard active, so a failed call leaves the destructor
        // with nothing to restore.
        active_ = syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~NoPermissionOverride()
    {
        if (active_)
            syscall(SYS_capset, &header_, saved_);
    }

private:
    // A pid of 0 in the header makes both capget and capset act on the calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    // Filled by capget in the constructor and written back unchanged by the destructor.
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};

// Lists files and folders, hidden ones included, sorted by name; without QDir::System it leaves
// out FIFOs and dangling links, which is why the link and FIFO tests use entriesIn instead.
QStringList filesIn(const QString &dir)
{
    // Sorting by name makes the result comparable with a fixed QStringList, whatever order the
    // file system returns.
    return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// Everything in a folder, dangling links, FIFOs and hidden files too.
QStringList entriesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The pane's paragraphs joined with "\n", as a reader of the saved file should find them.
QString paneText(forms::RichEdit *pane)
{
    // The saved RTF is compared with this rather than with toPlainText, so the expectation is
    // built block by block the way a reader of paragraphs sees it.
    QStringList blocks;
    for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next())
        blocks << b.text();
    return blocks.join(QLatin1Char('\n'));
}

// The widgets of Qt's own file dialog that the tests drive, found by Qt's private object
// names; `ok` is false (with a warning) when a Qt version names them otherwise.
struct FileDialogWidgets {
    // The filter list; chooseFile moves through it with the keyboard.
    QComboBox *fileType = nullptr;
    QLineEdit *fileName = nullptr;
    QDialogButtonBox *buttons = nullptr;
    QTreeView *files = nullptr;  // the detail view of the folder's files
    bool ok = false;
    // Each lookup may fail on its own, and ok is true only when all four widgets were found, so a
    // caller checks ok before touching any pointer.
    explicit FileDialogWidgets(QFileDialog *dialog)
        : fileType(dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))),
          fileName(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))),
          buttons(dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))),
          files(dialog->findChild<QTreeView *>(QStringLiteral("treeView"))),
          ok(fileType && fileName && buttons && files)
    {
        if (!ok)
            qWarning("the file dialog's widgets are not found");
    }
};

// Chooses a filter (from 0) with the keyboard, types the file name and presses 保存.
void chooseFile(QFileDialog *dialog, int filter, const QString &path)
{
    // A dialog whose widgets are not found is rejected rather than left open, since the modal loop
    // that runs it would otherwise never return.
    const FileDialogWidgets w(dialog);
    if (!w.ok) {
        dialog->reject();
        return;
    }
    // Key_Home selects filter 0 first, so each Key_Down then moves one filter on; filter 1, for
    // example, is one Home and one Down. Keys go through the combo box's own handling, as a user's
    // choice would.
    QTest::keyClick(w.fileType, Qt::Key_Home);
    for (int i = 0; i < filter; ++i)
        QTest::keyClick(w.fileType, Qt::Key_Down);
    // The path is set after the filter, so the dialog sees the name with the filter already
    // chosen.
    w.fileName->setText(path);
    QPushButton *save = w.buttons->button(QDialogButtonBox::Save);
    // The save button stays disabled while the name is empty or unacceptable; clicking it then
    // would do nothing and leave the dialog open.
    if (!save || !save->isEnabled()) {
        qWarning("the save button is not enabled");
        dialog->reject();
        return;
    }
    save->click();
}

// Clicking Cancel runs the dialog's own cancel path; reject() is used only when no button box or
// no Cancel button is found.
void cancelDialog(QDialog *dialog)
{
    if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
        if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel)) {
            cancel->click();
            return;
        }
    dialog->reject();
}

// What a message box showed when it was answered, kept for the test to check afterwards; buttons
// is how many buttons it offered.
struct SeenBox {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Answers a message box with the button of the given role, remembering what it showed.
std::function<void(QMessageBox *)> answer(QMessageBox::ButtonRole role, SeenBox *seen)
{
    // Records what the box shows before clicking, since the box is gone once a button closes it.
    return [role, seen](QMessageBox *box) {
        if (seen)
            *seen = {box->text(), box->windowTitle(), box->icon(), int(box->buttons().size())};
        // The first button with the asked role is clicked; when none has it, the first button is
        // clicked instead, so the box always closes and the test does not hang in its modal loop.
        for (QAbstractButton *b : box->buttons())
            if (box->buttonRole(b) == role) {
                b->click();
                return;
            }
        box->buttons().first()->click();
    };
}

// Returns an empty string when the program is not on the PATH; the PDF tests skip themselves in
// that case.
QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// Waits up to 60 seconds and returns only standard output, decoded as UTF-8; a program that cannot
// start yields an empty string.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftotext breaks and spaces lines by the page layout, so printed and expected text are compared
// with every whitespace character removed.
QString withoutSpace(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

// The printed text's lines without the furniture of each page: the title line at its head
// and "第 N 页，共 M 页" at its foot; each page must have both, numbered in order (each copy
// counts from 1 again).
QStringList printedBody(const QString &text, const QString &title, QString *problem)
{
    // Matches a page foot after withoutSpace has run, so the pattern holds no spaces: the first
    // group is the page number, the second the page count.
    static const QRegularExpression foot(QStringLiteral("^第(\\d+)页，共(\\d+)页$"));
    QStringList body;
    // pdftotext ends each page with a form feed, so the last piece after the split is empty or
    // blank and is dropped.
    QStringList pages = text.split(QLatin1Char('\f'));
    if (pages.last().trimmed().isEmpty())
        pages.removeLast();
    // number and count describe the previous good page; starting from 0 and 1 makes the first page
    // expect number 1.
    int number = 0, count = 1;
    for (qsizetype n = 0; n < pages.size(); ++n) {
        QStringList lines;
        // Blank lines are dropped and the rest stripped of whitespace, so the first kept line
        // should be the title and the last the foot.
        for (const QString &l : pages.at(n).split(QLatin1Char('\n')))
            if (!withoutSpace(l).isEmpty())
                lines << withoutSpace(l);
        const QRegularExpressionMatch m = foot.match(lines.isEmpty() ? QString() : lines.last());
        // Worked through: after "第1页，共2页" number is 1 and count 2, so the next page expects 1 % 2
        // + 1 = 2; after "第2页，共2页" it expects 2 % 2 + 1 = 1, which is how a second copy starts
        // counting again.
        const int expected = number % count + 1;
        // The page count is checked only from the second page on, because the first page of a
        // report or a copy sets the count that later pages must repeat.
        if (lines.size() < 2 || lines.first() != withoutSpace(title) || !m.hasMatch() || m.captured(1).toInt() != expected ||
            (expected > 1 && m.captured(2).toInt() != count)) {
            // Only the first bad page is reported, but scanning goes on, so the body still
            // collects every page that passed.
            if (problem->isEmpty())
                *problem = QStringLiteral("page %1 lacks its title or number: %2").arg(n + 1).arg(lines.join(QLatin1Char('|')));
            // A page that fails adds no lines and leaves number and count as they were.
            continue;
        }
        number = m.captured(1).toInt();
        count = m.captured(2).toInt();
        // Keeps the lines between the title and the foot; a page of only title and foot adds
        // nothing.
        body << lines.mid(1, lines.size() - 2);
    }
    return body;
}

// One word of `pdftotext -bbox`: its page's size and its box, in points.
struct PrintedWord {
    QSizeF page;
    QRectF box;
    QString text;
};

// Parses the HTML of pdftotext -bbox one line at a time; each word takes the size of the page tag
// last seen before it, so words are tied to their own page.
QList<PrintedWord> printedWords(const QString &pdf)
{
    const QString html = run(
        tool("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QList<PrintedWord> words;
    QSizeF page;
    static const QRegularExpression pageTag(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression wordTag(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QString &line : html.split(QLatin1Char('\n'))) {
        // A page tag and a word tag never share a line in this output, so the else-branch is tried
        // only for lines that are not page tags.
        if (const auto m = pageTag.match(line); m.hasMatch())
            page = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
        else if (const auto w = wordTag.match(line); w.hasMatch())
            words << PrintedWord{page,
                                 QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                        QPointF(w.captured(3).toDouble(), w.captured(4).toDouble())),
                                 w.captured(5)};
    }
    return words;
}

}  // namespace

// Each test builds its own panes and choosers; what the choosers share between instances (the next
// file name and the print hook) is cleared in cleanup after every test.
class PanesTest : public QObject {
    Q_OBJECT
private slots:
    // The tests that drive the save chooser drive Qt's own dialog, never the desktop's.
    void initTestCase() { forms::SaveChooser::setWidgetDialogForTests(true); }

    // Runs after every test, passed or failed, so a hook or a queued file name left by one test
    // never answers a dialog of the next.
    void cleanup()
    {
        // An empty hook makes the print chooser show Qt's real print dialog again.
        forms::PrintChooser::setTestHook({});
        forms::SaveChooser::setNextFileName(QString());
        forms::SaveChooser dropsTheAnswer;  // an answer a failed test left behind
        dropsTheAnswer.execute(nullptr);
    }

    // ---- editing ---------------------------------------------------------------------

    void editingCommands_data()
    {
        // selStart and selLength are counted in characters of the text; every character of "面相abc"
        // is one UTF-16 unit, so the text is 5 long.
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("commands");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        const QString start = QStringLiteral("面相abc");
        QTest::newRow("copy") << 0 << 2 << "copy" << start << "面相";
        // Copy with nothing selected leaves the clipboard with what the test put there.
        QTest::newRow("copy without selection") << 1 << 0 << "copy" << start << "剪贴板";
        QTest::newRow("cut") << 0 << 2 << "cut"
                             << "abc"
                             << "面相";
        QTest::newRow("paste at the caret") << 2 << 0 << "paste"
                                            << "面相剪贴板abc"
                                            << "剪贴板";
        QTest::newRow("paste over the selection") << 0 << 2 << "paste"
                                                  << "剪贴板abc"
                                                  << "剪贴板";
        QTest::newRow("delete") << 2 << 1 << "delete"
                                << "面相bc"
                                << "剪贴板";
        QTest::newRow("delete without selection") << 1 << 0 << "delete" << start << "剪贴板";
        QTest::newRow("select all, delete") << 1 << 0 << "selectall delete"
                                            << ""
                                            << "剪贴板";
        QTest::newRow("select all, copy") << 0 << 0 << "selectall copy" << start << start;
        // Deleting "面相a" and undoing brings the whole text back; the clipboard is untouched
        // because delete does not copy.
        QTest::newRow("undo delete") << 0 << 3 << "delete undo" << start << "剪贴板";
        // Cut puts "面相a" on the clipboard and undo restores the text but not the clipboard.
        QTest::newRow("undo cut") << 0 << 3 << "cut undo" << start << "面相a";
        // With the undo stack cleared, undo has nothing to take back and the text is as it was
        // set.
        QTest::newRow("undo with nothing to undo") << 0 << 0 << "undo" << start << "剪贴板";
    }
    void editingCommands()
    {
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, commands);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        // A pane of its own per row, so no undo history or selection carries between rows.
        forms::RichEdit pane;
        pane.setReport(QStringLiteral("面相abc"));
        // The report itself is an edit that undo takes back: the commands start from a pane
        // with nothing to undo.
        pane.document()->clearUndoRedoStacks();
        // The selection is read back at once, so a failing row shows whether the selection or the
        // command went wrong.
        pane.setSelStart(selStart);
        pane.setSelLength(selLength);
        QCOMPARE(pane.selStart(), selStart);
        QCOMPARE(pane.selLength(), selLength);
        // The clipboard is given a known text before the commands, so rows without a copy or cut
        // can check it was left alone.
        QGuiApplication::clipboard()->setText(QStringLiteral("剪贴板"));
        // Commands run left to right, separated by single spaces; "selectall delete" selects first
        // and then deletes.
        for (const QString &c : commands.split(QLatin1Char(' '))) {
            if (c == QLatin1String("copy"))
                pane.copy();
            else if (c == QLatin1String("cut"))
                pane.cut();
            else if (c == QLatin1String("paste"))
                pane.paste();
            else if (c == QLatin1String("delete"))
                pane.deleteSelection();
            else if (c == QLatin1String("selectall"))
                pane.selectAll();
            else if (c == QLatin1String("undo"))
                pane.undo();
            else
                QFAIL("unknown command");
        }
        QCOMPARE(pane.toPlainText(), text);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    }

    // A report replaces everything: earlier text and formatting are gone, each line is a
    // paragraph in the default attributes; one undo brings the old text back as it was.
    void reportReplacesContent()
    {
        // The pane starts with a report, then its whole text is made red and bold through a
        // cursor, giving earlier formatting that the next report must not keep.
        forms::RichEdit pane;
        pane.setReport(QStringLiteral("旧的"));
        QTextCursor c(pane.document());
        c.select(QTextCursor::Document);
        QTextCharFormat red;
        red.setForeground(Qt::red);
        red.setFontWeight(QFont::Bold);
        c.mergeCharFormat(red);
        // The defaults are set before the snapshot, so the HTML compared after the undo comes from
        // the same pane state.
        pane.setDefaultAttributes(pane.font().family(), pane.font().pointSizeF(), Qt::black, false, false, false, false);
        const QString before = pane.toHtml();
        pane.setReport(QStringLiteral("第一行\n\n第三行"));
        // Three lines make three paragraphs, the empty middle line included.
        QCOMPARE(pane.document()->blockCount(), 3);
        QCOMPARE(pane.toPlainText(), QStringLiteral("第一行\n\n第三行"));
        // Each fragment of each paragraph is checked, so no run of text keeps the red or the bold
        // from before.
        for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                QCOMPARE(f.foreground().color(), QColor(Qt::black));
                QCOMPARE(f.fontWeight(), int(QFont::Normal));
                QCOMPARE(f.fontFamilies().toStringList().value(0), QStringLiteral("宋体"));
                QCOMPARE(f.fontPointSize(), 9.0);
            }
        // One undo takes back the whole report, returning the old text with its red bold
        // formatting; one redo puts the new report back.
        pane.undo();
        QCOMPARE(pane.toHtml(), before);
        pane.redo();
        QCOMPARE(pane.toPlainText(), QStringLiteral("第一行\n\n第三行"));
    }

    // A right click shows the pane's own menu.
    void rightClickShowsPopupMenu()
    {
        forms::RichEdit pane;
        // The pane is shown with a size so the viewport exists on screen and the point 10,10 maps
        // to a real global position.
        pane.resize(300, 200);
        pane.show();
        QMenu menu;
        menu.addAction(QStringLiteral("撤销"));
        pane.setPopupMenu(&menu);
        QWidget *shown = nullptr;
        // The pane's own menu opens in a modal loop of its own, so sendEvent returns only after
        // the timer, running inside that loop, has seen the popup and closed it.
        QTimer::singleShot(100, [&] {
            shown = QApplication::activePopupWidget();
            if (shown)
                shown->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), pane.viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(pane.viewport(), &event);
        // The popup seen must be the very menu given to setPopupMenu, not a standard menu built
        // for the event.
        QCOMPARE(shown, &menu);
    }

    // A text box without a menu of its own shows Qt's, in Chinese: Qt's translations are
    // loaded when the first context menu is asked for.
    void standardContextMenuInChinese()
    {
        // Without the Chinese translation file Qt's menu would be in English, so the test is
        // skipped instead of failed.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm")))
            QSKIP("Qt's Chinese translations are not installed");
        forms::RichEdit pane;
        pane.resize(300, 200);
        pane.show();
        // Qt's own menu pops up without a modal loop of its own.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), pane.viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(pane.viewport(), &event);
        // Because the standard menu has no modal loop, it is already the active popup when
        // sendEvent returns.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList texts;
        for (QAction *a : menu->actions())
            texts << a->text();
        // The menu is closed before the check, so a failing check leaves no popup open for the
        // tests that follow.
        menu->close();
        QVERIFY2(texts.join(QLatin1Char('|')).contains(QStringLiteral("复制")), qPrintable(texts.join(QLatin1Char('|'))));
    }

    // A pane's menu is made when it is first asked for (a right click), not with the pane,
    // and is the same menu every time after.
    void paneMenuMadeOnFirstUse_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("menuName");
        QTest::newRow("face") << int(panes::PaneKind::Face) << "PopMian";
        QTest::newRow("palm") << int(panes::PaneKind::Palm) << "PopPalm";
    }
    void paneMenuMadeOnFirstUse()
    {
        QFETCH(int, kind);
        QFETCH(QString, menuName);
        // The pane is created with new and owned by owner, which deletes it at the end of the
        // test.
        QWidget owner;
        forms::SaveChooser dlgsave;
        forms::PrintChooser dlgprint;
        auto *pane = new panes::ResultPane(&owner, panes::PaneKind(kind), dlgsave, dlgprint);
        // Before any right click no menu of that name exists under the owner.
        QVERIFY(!owner.findChild<QMenu *>(menuName));
        pane->resize(300, 200);
        owner.show();
        QWidget *shown = nullptr;
        QTimer::singleShot(100, [&] {
            shown = QApplication::activePopupWidget();
            if (shown)
                shown->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), pane->viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(pane->viewport(), &event);
        // The menu is looked for under the owner window, not under the pane.
        QMenu *menu = owner.findChild<QMenu *>(menuName);
        QVERIFY(menu);
        QCOMPARE(shown, menu);
        QCOMPARE(pane->popupMenu(), menu);
        // Exactly one menu of that name exists after first use, so popupMenu() gives back the same
        // menu rather than making another.
        QCOMPARE(owner.findChildren<QMenu *>(menuName).size(), 1);
    }

    // Each pane's pop-up menu: its items in order with their object names, captions and
    // pictures, and what each item does to its own pane.
    void paneMenu_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("menuName");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("face") << int(panes::PaneKind::Face) << "PopMian"
                              << QStringList{"MenuItem1", "MenuItemRedo", "MenuItem2", "MenuItem3", "MenuItem4",  "MenuItem5",
                                             "MenuItem6", "MenuItem7",    "MenuItem8", "MenuItem9", "MenuItem11", "MenuItem10"};
        QTest::newRow("palm") << int(panes::PaneKind::Palm) << "PopPalm"
                              << QStringList{"psendundo", "psendredo",  "N2",  "psendcopy",  "psendpaste",   "psendcut",
                                             "psenddel",  "pRdtselall", "N10", "psend_save", "psend_export", "psend_prt"};
    }
    void paneMenu()
    {
        QFETCH(int, kind);
        QFETCH(QString, menuName);
        QFETCH(QStringList, names);
        QWidget owner;
        forms::SaveChooser dlgsave;
        forms::PrintChooser dlgprint;
        // popupMenu() is called without a right click, so asking for the menu is enough to make
        // it.
        auto *pane = new panes::ResultPane(&owner, panes::PaneKind(kind), dlgsave, dlgprint);
        QMenu *menu = pane->popupMenu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), menuName);
        // The menu belongs to the window passed as owner.
        QCOMPARE(menu->parent(), &owner);
        const QStringList captions = {QStringLiteral("撤销"),   QStringLiteral("重做"),          QString(),
                                      QStringLiteral("复制"),   QStringLiteral("粘帖"),          QStringLiteral("剪切"),
                                      QStringLiteral("删除"),   QStringLiteral("全选"),          QString(),
                                      QStringLiteral("另存为"), QStringLiteral("导出图文报告…"), QStringLiteral("打印")};
        // The standard shortcut each item shows (none for the separators and the export).
        const QKeySequence keys[] = {QKeySequence::Undo,
                                     QKeySequence::Redo,
                                     {},
                                     QKeySequence::Copy,
                                     QKeySequence::Paste,
                                     QKeySequence::Cut,
                                     QKeySequence::Delete,
                                     QKeySequence::SelectAll,
                                     {},
                                     QKeySequence::Save,
                                     {},
                                     QKeySequence::Print};
        const QList<QAction *> items = menu->actions();
        // Twelve items in each menu; the two separators are counted as items.
        QCOMPARE(items.size(), captions.size());
        for (int i = 0; i < captions.size(); ++i) {
            QAction *a = items.at(i);
            QCOMPARE(a->objectName(), names.at(i));
            QCOMPARE(a->isSeparator(), captions.at(i).isEmpty());
            QCOMPARE(a->text(), captions.at(i));
            QVERIFY(a->isEnabled() && a->isVisible());
            // Only item 9 (另存为) and item 11 (打印) carry a picture.
            QCOMPARE(!a->icon().isNull(), i == 9 || i == 11);
            QCOMPARE(a->shortcut(), keys[i]);
        }

        // The editing items act on their pane.
        pane->setReport(QStringLiteral("面相abc"));
        QGuiApplication::clipboard()->setText(QStringLiteral("剪贴板"));
        // Select all covers the 5 characters of "面相abc".
        items[7]->trigger();  // 全选
        QCOMPARE(pane->selLength(), 5);
        items[3]->trigger();  // 复制
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("面相abc"));
        items[6]->trigger();  // 删除
        QVERIFY(pane->toPlainText().isEmpty());
        items[0]->trigger();  // 撤销
        QCOMPARE(pane->toPlainText(), QStringLiteral("面相abc"));
        items[1]->trigger();  // 重做
        QVERIFY(pane->toPlainText().isEmpty());
        // This undo brings the text back once more, so the cut below has "abc" to take.
        items[0]->trigger();
        // Start 2, length 3 selects "abc", the part after the two Chinese characters.
        pane->setSelStart(2);
        pane->setSelLength(3);
        items[5]->trigger();  // 剪切
        QCOMPARE(pane->toPlainText(), QStringLiteral("面相"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
        items[4]->trigger();  // 粘帖
        QCOMPARE(pane->toPlainText(), QStringLiteral("面相abc"));

        // 另存为 runs the save with the window's chooser: a file in a missing folder fails
        // with a message naming it.
        QTemporaryDir dir;
        // The folder "missing" is never made, so the save must fail.
        const QString path = dir.filePath(QStringLiteral("missing/report"));
        // The 1 is the chooser's filter index, counted from 1: filter 1 is RTF, which is why the
        // message is expected to name "report.rtf" and not the typed "report".
        forms::SaveChooser::setNextFileName(path, 1);
        {
            ModalDriver driver;
            QString text;
            driver.acceptMessage(&text);
            items[9]->trigger();
            QVERIFY2(driver.done(), driver.report());
            QVERIFY2(text.contains(QStringLiteral("report.rtf")), qPrintable(text));
        }

        // 打印 asks first; the chooser cancelled, nothing more happens.
        forms::PrintChooser::setTestHook([](QPrinter &) { return false; });
        ModalDriver printing;
        QString question;
        printing.acceptMessage(&question);
        items[11]->trigger();
        forms::PrintChooser::setTestHook({});
        QVERIFY2(printing.done(), printing.report());
        QCOMPARE(question, QStringLiteral("准备开始打印吗?"));
        // After the question is answered and the chooser cancelled, no further message box
        // appears.
        QVERIFY(printing.unexpectedMessages().isEmpty());
    }

    // ---- saving ----------------------------------------------------------------------

    void saveWritesTheChosenFile_data()
    {
        // filter counts from 0 in the rows; the chooser's own filter index is filter + 1.
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("rtf, no extension") << 0 << "报告"
                                           << "报告.rtf";
        QTest::newRow("txt, no extension") << 1 << "报告"
                                           << "报告.txt";
        QTest::newRow("rtf, with extension") << 0 << "a.rtf"
                                             << "a.rtf";
        QTest::newRow("rtf, extension in capitals") << 0 << "B.RTF"
                                                    << "B.RTF";
        QTest::newRow("txt, with extension") << 1 << "c.txt"
                                             << "c.txt";
        QTest::newRow("txt, extension in capitals") << 1 << "d.Txt"
                                                    << "d.Txt";
        // An extension is appended unless the name already ends with the chosen filter's own
        // extension, in any case of letters: "e.rtf" saved as text becomes "e.rtf.txt", while
        // "d.Txt" stays as typed.
        QTest::newRow("txt, other extension") << 1 << "e.rtf"
                                              << "e.rtf.txt";
        QTest::newRow("rtf, other extension") << 0 << "f.v1"
                                              << "f.v1.rtf";
    }
    void saveWritesTheChosenFile()
    {
        QFETCH(int, filter);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        forms::RichEdit pane;
        pane.setReport(kReport);
        // Formatting that a save as text must not take away.
        QTextCursor c(pane.document());
        // The first two characters, "面相", are made bold.
        c.setPosition(0);
        c.setPosition(2, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        c.mergeCharFormat(bold);

        forms::SaveChooser dlgsave;
        ModalDriver driver;
        SeenBox saved;
        driver.then<QMessageBox>(answer(QMessageBox::AcceptRole, &saved));
        // The next chooser answer is this path with filter index filter + 1, so filter 0 gives
        // index 1 (RTF) and filter 1 gives index 2 (text).
        forms::SaveChooser::setNextFileName(dir.filePath(typed), filter + 1);
        panes::saveReport(nullptr, &pane, dlgsave);
        QVERIFY2(driver.done(), driver.report());
        // Any message box that no handler expected is reported with its text.
        QVERIFY2(driver.unexpectedMessages().isEmpty(), qPrintable(driver.unexpectedMessages().join(QLatin1Char('|'))));

        QCOMPARE(saved.text, QStringLiteral("已保存！"));
        QCOMPARE(saved.title, forms::Application::title());
        QCOMPARE(saved.icon, QMessageBox::NoIcon);
        // Exactly one file is written, under the name from the row's expectation.
        QCOMPARE(filesIn(dir.path()), QStringList{written});
        QCOMPARE(dlgsave.filterIndex(), filter + 1);

        const QByteArray bytes = readFile(dir.filePath(written));
        // Filter 0 writes RTF, which must start with the RTF header and read back as the pane's
        // paragraphs; filter 1 writes the report's characters as UTF-8 and nothing else.
        if (filter == 0) {
            QVERIFY(bytes.startsWith("{\\rtf1"));
            QCOMPARE(rtftest::Reader::read(bytes).text(), paneText(&pane));
        } else {
            QCOMPARE(bytes, kReport.toUtf8());
        }
        // A save as text leaves the pane out of plain-text mode, with its text and its bold first
        // characters unchanged.
        QVERIFY(!pane.plainTextMode());
        QCOMPARE(pane.toPlainText(), kReport);
        c.setPosition(1);
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
    }

    // The whole way through Qt's own file dialog: the filter chosen there decides the format
    // and the extension.
    void saveThroughTheRealDialog()
    {
        QTemporaryDir dir;
        forms::RichEdit pane;
        pane.setReport(kReport);
        forms::SaveChooser dlgsave;
        ModalDriver driver;
        SeenBox saved;
        // Filter 1 is chosen through the dialog itself, so the extension ".txt" and the text
        // format must both follow from that choice.
        driver.then<QFileDialog>([&](QFileDialog *d) { chooseFile(d, 1, dir.filePath(QStringLiteral("报告"))); })
            .then<QMessageBox>(answer(QMessageBox::AcceptRole, &saved));
        panes::saveReport(nullptr, &pane, dlgsave);
        QVERIFY2(driver.done(), driver.report());
        QVERIFY(driver.unexpectedMessages().isEmpty());
        QCOMPARE(saved.text, QStringLiteral("已保存！"));
        // The dialog's filter 1, counted from 0, is the chooser's index 2, counted from 1.
        QCOMPARE(dlgsave.filterIndex(), 2);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("报告.txt")});
        QCOMPARE(readFile(dir.filePath(QStringLiteral("报告.txt"))), kReport.toUtf8());
    }

    // The save chooser offers the two filters by name and takes a file that does not exist.
    void saveChooserOffersTheFilters()
    {
        forms::SaveChooser dlgsave;
        forms::RichEdit pane;
        QStringList offered;
        QString title;
        ModalDriver driver;
        // The dialog is inspected and then cancelled, so saveReport returns without writing or
        // showing anything.
        driver.then<QFileDialog>([&](QFileDialog *d) {
            title = d->windowTitle();
            const FileDialogWidgets w(d);
            // w.ok is checked in the loop condition, so a dialog without the expected widgets adds
            // no filters and the comparison below fails.
            for (int i = 0; w.ok && i < w.fileType->count(); ++i)
                offered << w.fileType->itemText(i);
            QVERIFY(d->testOption(QFileDialog::DontUseNativeDialog));
            // AnyFile lets the user type a name that does not exist yet.
            QCOMPARE(d->fileMode(), QFileDialog::AnyFile);
            cancelDialog(d);
        });
        panes::saveReport(nullptr, &pane, dlgsave);
        QVERIFY2(driver.done(), driver.report());
        QCOMPARE(offered, (QStringList{QStringLiteral("Rtf格式"), QStringLiteral("Txt格式")}));
        QCOMPARE(title, QStringLiteral("另存为"));
    }

    // The chooser speaks Chinese throughout: its sizes and dates in the program's language
    // whatever the system's, each column wide enough for what it shows.
    void saveChooserColumns()
    {
        // The test depends on the program's default locale being Chinese; it fails here rather
        // than comparing against another language.
        QCOMPARE(QLocale().language(), QLocale::Chinese);
        QTemporaryDir dir;
        // The file holds the 7 bytes of "{\rtf1}", so the size column must show the Chinese form
        // of 7 bytes.
        writeFile(dir.filePath(QStringLiteral("报告.rtf")), "{\\rtf1}");
        const QDateTime modified(QDate(2024, 3, 5), QTime(14, 7));
        {
            // The file is reopened only to set its modification time to a fixed value, so the date
            // column can be compared with a known text.
            QFile f(dir.filePath(QStringLiteral("报告.rtf")));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
        }
        forms::SaveChooser dlgsave;
        dlgsave.setNameFilters({QStringLiteral("Rtf格式 (*.rtf)"), QStringLiteral("Txt格式 (*.txt)")});
        // A first answer through the seam leaves the chooser in the folder, as a save does.
        forms::SaveChooser::setNextFileName(dir.filePath(QStringLiteral("新报告")));
        // The answer through the seam returns true without showing a dialog; the real dialog
        // opened next starts in this folder.
        QVERIFY(dlgsave.execute(nullptr));
        QStringList shown, cut;
        ModalDriver driver;
        driver.then<QFileDialog>([&](QFileDialog *d) {
            const FileDialogWidgets w(d);
            QTreeView *view = w.files;
            if (!w.ok) {
                cancelDialog(d);
                return;
            }
            // Rows are read from the view's model at the view's root, which is the folder being
            // shown.
            QAbstractItemModel *model = view->model();
            // The file model lists the folder in a thread of its own: wait for it to say so,
            // as long as a busy machine needs.
            auto *files = d->findChild<QFileSystemModel *>();
            QVERIFY(files);
            QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
            // The wait is only needed when the folder is not listed yet; the QTRY that follows
            // still polls in case the signal came before the spy existed.
            if (model->rowCount(view->rootIndex()) != 1)
                loaded.wait(120000);
            QTRY_VERIFY_WITH_TIMEOUT(model->rowCount(view->rootIndex()) == 1, 120000);
            // Columns 0 to 3 are name, size, type and date, read as the text the view shows.
            for (int column = 0; column < 4; ++column)
                shown << model->index(0, column, view->rootIndex()).data().toString();
            for (int column = 0; column < 4; ++column)
                if (view->header()->sectionSize(column) < static_cast<QAbstractItemView *>(view)->sizeHintForColumn(column))
                    cut << model->headerData(column, Qt::Horizontal).toString();
            cancelDialog(d);
        });
        // The dialog is cancelled by the handler, so execute reports no file chosen.
        QVERIFY(!dlgsave.execute(nullptr));
        QVERIFY2(driver.done(), driver.report());
        // Sizes and dates are formatted with an explicit Chinese locale, so the expectation does
        // not depend on the system's language.
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        QCOMPARE(shown.value(0), QStringLiteral("报告.rtf"));
        QCOMPARE(shown.value(1), chinese.formattedDataSize(7));
        QCOMPARE(shown.value(2), QStringLiteral("RTF 文件"));
        QCOMPARE(shown.value(3), chinese.toString(modified, QLocale::ShortFormat));
        QCOMPARE(shown.value(3), QStringLiteral("2024/3/5 14:07"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char(' '))));
    }

    // The chooser opens in the user's Documents folder (the home folder without one), then
    // in the folder of the file last chosen.
    void saveChooserStartFolder()
    {
        QTemporaryDir home, elsewhere;
        // HOME and XDG_CONFIG_HOME are moved to a new folder so the Documents folder is looked up
        // there and not in the real user's home.
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
        // The guard restores both variables on every exit, including the early return of a failing
        // QCOMPARE.
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        forms::SaveChooser dlgsave;
        // startFolder is asked again after the Documents folder is made and follows it, so the
        // folder is looked up each time and not only when the chooser is built.
        QCOMPARE(dlgsave.startFolder(), home.path());  // no Documents folder yet
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
        QCOMPARE(dlgsave.startFolder(), home.filePath(QStringLiteral("Documents")));
        QString opened;
        ModalDriver driver;
        driver.then<QFileDialog>([&](QFileDialog *d) {
            opened = d->directory().absolutePath();
            cancelDialog(d);
        });
        // The dialog is cancelled, and a cancelled chooser does not move the start folder.
        QVERIFY(!dlgsave.execute(nullptr));
        QVERIFY(driver.done());
        QCOMPARE(opened, home.filePath(QStringLiteral("Documents")));

        forms::SaveChooser::setNextFileName(elsewhere.filePath(QStringLiteral("报告.rtf")));
        // A chosen file, even without a dialog, sets the start folder to that file's folder.
        QVERIFY(dlgsave.execute(nullptr));
        QCOMPARE(dlgsave.startFolder(), elsewhere.path());
    }

    // The "已保存！" box is wide enough for its title bar to show the whole title.
    void savedBoxShowsItsTitle()
    {
        int width = 0;
        ModalDriver driver;
        driver.then<QMessageBox>([&](QMessageBox *box) {
            width = box->width();
            box->buttons().first()->click();
        });
        // The same message box call and title a save uses when it succeeds.
        forms::messageBox(nullptr, QStringLiteral("已保存！"), forms::Application::title(), forms::MsgIcon::None,
                          forms::MsgButtons::Ok);
        QVERIFY2(driver.done(), driver.report());
        // A title bar shows its title in a bold face of about 13 pixels, beside an icon and
        // three buttons of some 24 pixels each.
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        titleFont.setPixelSize(13);
        // For example, a title measured at 100 pixels needs a box at least 100 + 96 = 196 pixels
        // wide.
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(forms::Application::title());
        QVERIFY2(width >= titleWidth + 4 * 24, qPrintable(QStringLiteral("%1 for %2").arg(width).arg(titleWidth)));
    }

    // A file in a folder that does not exist is refused in the dialog, which stays open.
    void missingFolderIsRefused()
    {
        QTemporaryDir dir;
        forms::RichEdit pane;
        pane.setReport(kReport);
        forms::SaveChooser dlgsave;
        ModalDriver driver;
        SeenBox refused;
        // A folder name inside the temporary folder that is never made.
        const QString missing = dir.filePath(QStringLiteral("无此文件夹"));
        // The dialogs are expected in this order: the file dialog, then the refusal box, then the
        // same file dialog still open, which is cancelled.
        driver.then<QFileDialog>([&](QFileDialog *d) { chooseFile(d, 0, missing + QStringLiteral("/报告")); })
            .then<QMessageBox>(answer(QMessageBox::AcceptRole, &refused))
            .then<QFileDialog>(cancelDialog);
        panes::saveReport(nullptr, &pane, dlgsave);
        QVERIFY2(driver.done(), driver.report());
        QVERIFY(driver.unexpectedMessages().isEmpty());
        // The refusal names the missing folder.
        QVERIFY2(refused.text.contains(missing), qPrintable(refused.text));
        QVERIFY(filesIn(dir.path()).isEmpty());
    }

    void cancelWritesNothing_data()
    {
        QTest::addColumn<int>("filter");
        QTest::newRow("rtf") << 0;
        QTest::newRow("txt") << 1;
    }
    void cancelWritesNothing()
    {
        QFETCH(int, filter);
        QTemporaryDir dir;
        forms::RichEdit pane;
        pane.setReport(kReport);
        forms::SaveChooser dlgsave;
        ModalDriver driver;
        // An empty name stands for a cancelled chooser, with either filter chosen.
        forms::SaveChooser::setNextFileName(QString(), filter + 1);
        panes::saveReport(nullptr, &pane, dlgsave);
        // No handlers are queued, so any message box at all would show up as unexpected.
        QVERIFY2(driver.done(), driver.report());
        QVERIFY(driver.unexpectedMessages().isEmpty());
        QVERIFY(filesIn(dir.path()).isEmpty());
        QVERIFY(!pane.plainTextMode());
    }

    // An existing file is replaced only when the user says so, asked for the name that is
    // really written; No lets the user choose again.
    void replacingAsksFirst_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("yes") << true;
        QTest::newRow("no, then cancel") << false;
    }
    void replacingAsksFirst()
    {
        QFETCH(bool, replace);
        QTemporaryDir dir;
        // The file that the typed name "报告" becomes once ".rtf" is added.
        const QString target = dir.filePath(QStringLiteral("报告.rtf"));
        writeFile(target, "old");
        // A file named exactly as typed also exists, so the test can tell which name the question
        // and the save go by; it must stay "other".
        writeFile(dir.filePath(QStringLiteral("报告")), "other");
        forms::RichEdit pane;
        pane.setReport(kReport);
        forms::SaveChooser dlgsave;
        ModalDriver driver;
        SeenBox question, saved;
        // On No the next answer is set to an empty name before the click, so when the chooser
        // opens again it is cancelled.
        driver.then<QMessageBox>([&](QMessageBox *box) {
            // No lets the user choose again: this time the chooser is cancelled.
            if (!replace)
                forms::SaveChooser::setNextFileName(QString());
            answer(replace ? QMessageBox::YesRole : QMessageBox::NoRole, &question)(box);
        });
        if (replace)
            driver.then<QMessageBox>(answer(QMessageBox::AcceptRole, &saved));
        forms::SaveChooser::setNextFileName(dir.filePath(QStringLiteral("报告")), 1);
        panes::saveReport(nullptr, &pane, dlgsave);
        QVERIFY2(driver.done(), driver.report());
        QVERIFY(driver.unexpectedMessages().isEmpty());
        QVERIFY2(question.text.contains(QStringLiteral("报告.rtf")), qPrintable(question.text));
        // The replace question offers exactly two buttons.
        QCOMPARE(question.buttons, 2);
        QCOMPARE(readFile(dir.filePath(QStringLiteral("报告"))), QByteArray("other"));
        if (replace) {
            QCOMPARE(saved.text, QStringLiteral("已保存！"));
            QCOMPARE(rtftest::Reader::read(readFile(target)).text(), paneText(&pane));
        } else {
            QCOMPARE(readFile(target), QByteArray("old"));
        }
        // Both files are there afterwards either way; nothing is removed or added.
        QCOMPARE(filesIn(dir.path()), (QStringList{QStringLiteral("报告"), QStringLiteral("报告.rtf")}));
    }

    // A link at the chosen name counts as an existing file, dangling or not: the question
    // names where it leads; Yes replaces (or makes) that file, keeping its permissions and
    // the link; No writes nothing.
    void linkAtTheTarget_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::addColumn<bool>("replace");
        QTest::newRow("to a file, yes") << false << true;
        QTest::newRow("to a file, no") << false << false;
        QTest::newRow("dangling, yes") << true << true;
        QTest::newRow("dangling, no") << true << false;
    }
    void linkAtTheTarget()
    {
        QFETCH(bool, dangling);
        QFETCH(bool, replace);
        QTemporaryDir shared, home;
        // The link's target lives in a folder of its own, so after the save the test can check no
        // extra file was made beside it.
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("private")));
        const QString privateDir = home.filePath(QStringLiteral("private"));
        const QString precious = privateDir + QStringLiteral("/precious.txt");
        // Owner read and write plus group read, which a replaced file must keep.
        const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        if (!dangling) {
            writeFile(precious, "precious");
            QVERIFY(QFile::setPermissions(precious, mode));
        }
        const QString link = shared.filePath(QStringLiteral("rep.rtf"));
        // The link is made whether or not precious.txt exists; in the dangling rows it leads
        // nowhere.
        QVERIFY(QFile::link(precious, link));

        forms::RichEdit pane;
        pane.setReport(kReport);
        forms::SaveChooser dlgsave;
        ModalDriver driver;
        SeenBox question, saved;
        driver.then<QMessageBox>([&](QMessageBox *box) {
            if (!replace)
                forms::SaveChooser::setNextFileName(QString());
            answer(replace ? QMessageBox::YesRole : QMessageBox::NoRole, &question)(box);
        });
        if (replace)
            driver.then<QMessageBox>(answer(QMessageBox::AcceptRole, &saved));
        // The typed name "rep" becomes "rep.rtf", the link's name, with filter index 1.
        forms::SaveChooser::setNextFileName(shared.filePath(QStringLiteral("rep")), 1);
        panes::saveReport(nullptr, &pane, dlgsave);
        QVERIFY(driver.done());
        QVERIFY2(driver.unexpectedMessages().isEmpty(), qPrintable(driver.unexpectedMessages().join(QLatin1Char('|'))));

        // The question names the file the link leads to, not the link.
        QCOMPARE(question.text, QStringLiteral("rep.rtf 是指向 %1 的链接，要替换那个文件吗？").arg(precious));
        QCOMPARE(question.buttons, 2);
        // The link itself is still a link to the same place after the save; it is not replaced by
        // a regular file.
        QCOMPARE(kindOf(link), QStringLiteral("link"));
        QCOMPARE(QFile::symLinkTarget(link), precious);
        QCOMPARE(entriesIn(shared.path()), QStringList{QStringLiteral("rep.rtf")});
        if (replace) {
            QCOMPARE(saved.text, QStringLiteral("已保存！"));
            QCOMPARE(rtftest::Reader::read(readFile(precious)).text(), paneText(&pane));
            if (!dangling)
                QCOMPARE(QFile::permissions(precious) & 0x7077, mode);
        } else if (dangling) {
            QCOMPARE(kindOf(precious), QStringLiteral("missing"));
        } else {
            QCOMPARE(readFile(precious), QByteArray("precious"));
        }
        // With a dangling link and No, the private folder stays empty; every other row leaves
        // exactly precious.txt there.
        QCOMPARE(entriesIn(privateDir), dangling && !replace ? QStringList() : QStringList{QStringLiteral("precious.txt")});
    }

    // What may not be written over is refused with a message naming the file and why, and
    // is left as it was: a FIFO, a link to a device or to a FIFO, and a name longer than the
    // file system allows. The chooser opens again.
    void refusedTargets_data()
    {
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("why");
        QTest::newRow("FIFO") << "fifo"
                              << "不是普通文件";
        QTest::newRow("link to a device") << "device link"
                                          << "不是普通文件";
        QTest::newRow("link to a FIFO") << "fifo link"
                                        << "不是普通文件";
        QTest::newRow("name too long") << "long name"
                                       << "文件名太长";
    }
    void refusedTargets()
    {
        QFETCH(QString, make);
        QFETCH(QString, why);
        QTemporaryDir dir;
        // The typed name; the file the save would write is this name plus ".rtf".
        QString chosen = dir.filePath(QStringLiteral("rep"));
        const QString path = chosen + QStringLiteral(".rtf");
        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        if (make == QLatin1String("fifo")) {
            // The FIFO is made at the very name the save would write.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (make == QLatin1String("fifo link")) {
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            // The link takes the save's name and leads to a FIFO made elsewhere in the folder.
            QVERIFY(QFile::link(fifo, path));
        } else if (make == QLatin1String("device link")) {
            // A link to /dev/null, a character device that must not be written over.
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        } else {
            // 100 characters of three UTF-8 bytes each, plus ".rtf", exceed the 255 bytes that
            // common Linux file systems allow for one name.
            chosen = dir.filePath(QString(100, QChar(0x957f)));  // 300 bytes in UTF-8
        }
        // A snapshot of everything in the folder, FIFOs and links included, to compare with after
        // the refusal.
        const QStringList before = entriesIn(dir.path());

        forms::RichEdit pane;
        pane.setReport(kReport);
        forms::SaveChooser dlgsave;
        ModalDriver driver;
        SeenBox refused;
        // The refusal is answered and the next answer set to an empty name first, so the chooser
        // that opens again is cancelled.
        driver.then<QMessageBox>([&](QMessageBox *box) {
            forms::SaveChooser::setNextFileName(QString());
            answer(QMessageBox::AcceptRole, &refused)(box);
        });
        forms::SaveChooser::setNextFileName(chosen, 1);
        {
            // The watchdog is given the FIFO in play: the target itself in the FIFO row, the
            // separate FIFO otherwise; it lives only as long as the save.
            FifoWatchdog watchdog(make == QLatin1String("fifo") ? path : fifo);
            panes::saveReport(nullptr, &pane, dlgsave);
            QVERIFY2(!watchdog.fired, "the save blocked on the FIFO");
        }
        QVERIFY(driver.done());
        QVERIFY2(driver.unexpectedMessages().isEmpty(), qPrintable(driver.unexpectedMessages().join(QLatin1Char('|'))));
        QVERIFY2(refused.text.contains(why), qPrintable(refused.text));
        // The refusal names the chosen file by its own name, without the folder.
        QVERIFY2(refused.text.contains(QFileInfo(chosen).fileName()), qPrintable(refused.text));
        QCOMPARE(refused.icon, QMessageBox::Critical);
        // Nothing is added, removed or renamed in the folder.
        QCOMPARE(entriesIn(dir.path()), before);
        if (make == QLatin1String("fifo"))
            QCOMPARE(kindOf(path), QStringLiteral("fifo"));
        if (make.endsWith(QLatin1String("link")))
            QCOMPARE(kindOf(path), QStringLiteral("link"));
        if (make == QLatin1String("fifo link"))
            QCOMPARE(kindOf(fifo), QStringLiteral("fifo"));
        // /dev/null is still a character device afterwards, so the save did not replace it, which
        // running as root could otherwise allow.
        struct stat null;
        QCOMPARE(::stat("/dev/null", &null), 0);
        QVERIFY(S_ISCHR(null.st_mode));
    }

    // In a shared sticky folder that everyone may write to, a link that belongs to neither
    // the user nor the folder's owner is refused, as the kernel's rule for protected links
    // refuses to follow it; a link of the user's own or of the folder's owner is asked
    // about. The file it leads to stays as it was. Giving the link to other users needs root.
    void plantedLinkInStickyFolder_data()
    {
        QTest::addColumn<uint>("linkOwner");
        QTest::addColumn<bool>("refused");
        // Neither the user nor the folder's owner (4242) owns this link, so it is the one case
        // expected to be refused.
        QTest::newRow("another user's link") << 4343u << true;
        QTest::newRow("the folder owner's link") << 4242u << false;
        QTest::newRow("the user's own link") << uint(geteuid()) << false;
    }
    void plantedLinkInStickyFolder()
    {
        QFETCH(uint, linkOwner);
        QFETCH(bool, refused);
        if (geteuid() != 0)
            QSKIP("only root can give a link and a folder to other users");
        QTemporaryDir shared, home;
        const QByteArray sharedName = QFile::encodeName(shared.path());
        // The shared folder is given to user 4242 and made world-writable with the sticky bit, the
        // setting under which the kernel's rule for protected links applies.
        QCOMPARE(::chown(sharedName.constData(), 4242, 4242), 0);
        QCOMPARE(::chmod(sharedName.constData(), 01777), 0);
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("private")));
        // The private folder is readable only by its owner, as a user's own folder would be.
        QVERIFY(QFile::setPermissions(home.filePath(QStringLiteral("private")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString precious = home.filePath(QStringLiteral("private/precious.txt"));
        writeFile(precious, "precious");
        const QString link = shared.filePath(QStringLiteral("rep.rtf"));
        QVERIFY(QFile::link(precious, link));
        // lchown changes the owner of the link itself, not of the file it leads to.
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), linkOwner, linkOwner), 0);

        forms::RichEdit pane;
        pane.setReport(kReport);
        forms::SaveChooser dlgsave;
        ModalDriver driver;
        SeenBox seen;
        driver.then<QMessageBox>([&](QMessageBox *box) {
            forms::SaveChooser::setNextFileName(QString());
            // A refusal has only one button to accept; the question in the other rows is answered
            // No, so in no row is the file replaced.
            answer(refused ? QMessageBox::AcceptRole : QMessageBox::NoRole, &seen)(box);
        });
        forms::SaveChooser::setNextFileName(shared.filePath(QStringLiteral("rep")), 1);
        panes::saveReport(nullptr, &pane, dlgsave);
        QVERIFY(driver.done());
        QVERIFY2(driver.unexpectedMessages().isEmpty(), qPrintable(driver.unexpectedMessages().join(QLatin1Char('|'))));
        if (refused) {
            QVERIFY2(seen.text.contains(QStringLiteral("其他用户")), qPrintable(seen.text));
            QCOMPARE(seen.icon, QMessageBox::Critical);
        } else {
            QVERIFY2(seen.text.contains(QStringLiteral("是指向 %1 的链接").arg(precious)), qPrintable(seen.text));
        }
        // Whatever the row, the file behind the link keeps its content.
        QCOMPARE(readFile(precious), QByteArray("precious"));
        QCOMPARE(kindOf(link), QStringLiteral("link"));
    }

    // "已保存！" belongs to the window of the pane that was saved, and takes the focus.
    void savedBoxOwnedByTheWindow()
    {
        QTemporaryDir dir;
        QWidget window;
        auto *pane = new forms::RichEdit(&window);
        pane->setReport(kReport);
        window.show();
        // The window must be active before the save, so the test can see whether the message box
        // takes the focus from it.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        forms::SaveChooser dlgsave;
        ModalDriver driver;
        QWidget *owner = nullptr;
        bool active = false;
        driver.then<QMessageBox>([&](QMessageBox *box) {
            owner = box->parentWidget();
            // Waits up to 20 seconds for the box to become the active window before closing it.
            active = QTest::qWaitFor([box] { return box->isActiveWindow(); }, 20000);
            box->buttons().first()->click();
        });
        forms::SaveChooser::setNextFileName(dir.filePath(QStringLiteral("rep")), 1);
        // The window is passed as the owner of the save, and the box must have it as its parent.
        panes::saveReport(&window, pane, dlgsave);
        QVERIFY(driver.done());
        QCOMPARE(owner, &window);
        QVERIFY(active);
    }

    // An error for want of memory shows "内存不足", not the exception's own text, and the
    // program goes on: the command's handler returns.
    void outOfMemoryToldInWords()
    {
        ModalDriver driver;
        SeenBox seen;
        driver.then<QMessageBox>(answer(QMessageBox::AcceptRole, &seen));
        // The handler throws bad_alloc; runHandler must catch it and show the message, so the test
        // goes on past this line.
        forms::runHandler([] { throw std::bad_alloc(); });
        QVERIFY(driver.done());
        QCOMPARE(seen.text, QStringLiteral("内存不足"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
    }

    // A folder without write permission: the error names the file, the old file stays as it
    // was, "已保存！" is not shown and the plain-text switch is off again.
    void unwritableFolder_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("name");
        QTest::newRow("rtf") << 0 << "报告.rtf";
        QTest::newRow("txt") << 1 << "报告.txt";
    }
    void unwritableFolder()
    {
        QFETCH(int, filter);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString target = dir.filePath(name);
        writeFile(target, "old");
        // The folder keeps read and execute for everyone but loses all write permission, so no
        // file can be made or renamed in it.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                                      QFile::ReadOther | QFile::ExeOther));
        forms::RichEdit pane;
        pane.setReport(kReport);
        forms::SaveChooser dlgsave;
        ModalDriver driver;
        SeenBox error;
        // The target exists, so the first box is the replace question, answered Yes; the second is
        // the write error.
        driver.then<QMessageBox>(answer(QMessageBox::YesRole, nullptr))
            .then<QMessageBox>(answer(QMessageBox::AcceptRole, &error));
        forms::SaveChooser::setNextFileName(target, filter + 1);
        {
            // As root the permission bits would not stop the save; the guard takes the override
            // away only while the save runs.
            NoPermissionOverride asUser;
            panes::saveReport(nullptr, &pane, dlgsave);
        }
        // Write permission is given back before any check, since a failing check returns at once
        // and QTemporaryDir must be able to remove the folder.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(driver.done(), driver.report());
        QVERIFY2(driver.unexpectedMessages().isEmpty(), qPrintable(driver.unexpectedMessages().join(QLatin1Char('|'))));
        QVERIFY2(error.text.contains(QStringLiteral("无法写入文件")), qPrintable(error.text));
        // The error names the full path of the file, not just its name.
        QVERIFY2(error.text.contains(target), qPrintable(error.text));
        QCOMPARE(error.icon, QMessageBox::Critical);
        QCOMPARE(readFile(target), QByteArray("old"));
        QCOMPARE(filesIn(dir.path()), QStringList{name});
        // The plain-text switch, turned on for a text save, is off again after the failure.
        QVERIFY(!pane.plainTextMode());
    }

    // Each pane saves its own content.
    void savesThePaneItCameFrom()
    {
        QTemporaryDir dir;
        forms::RichEdit face, palm;
        face.setReport(QStringLiteral("面相综合分析：\n★面型："));
        palm.setReport(QStringLiteral("手相综合分析：\n★手型："));
        forms::SaveChooser dlgsave;
        // The same typed name is saved twice from the palm pane, once per filter, giving palm.rtf
        // and palm.txt side by side.
        for (int filter : {0, 1}) {
            ModalDriver driver;
            // Accepts the "已保存！" box of each save.
            driver.acceptMessage();
            forms::SaveChooser::setNextFileName(dir.filePath(QStringLiteral("palm")), filter + 1);
            panes::saveReport(nullptr, &palm, dlgsave);
            QVERIFY2(driver.done(), driver.report());
        }
        QCOMPARE(rtftest::Reader::read(readFile(dir.filePath(QStringLiteral("palm.rtf")))).text(),
                 QStringLiteral("手相综合分析：\n★手型："));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("palm.txt"))), QStringLiteral("手相综合分析：\n★手型：").toUtf8());
        // The face pane, never saved, keeps its own text.
        QCOMPARE(face.toPlainText(), QStringLiteral("面相综合分析：\n★面型："));
    }

    // The switch decides the format, whatever the name.
    void plainTextSwitch()
    {
        QTemporaryDir dir;
        forms::RichEdit pane;
        pane.setReport(kReport);
        const QString file = dir.filePath(QStringLiteral("x.rtf"));
        pane.setPlainTextMode(true);
        // saveToFile writes without a chooser; with the switch on, the ".rtf" name still gets
        // plain UTF-8 text.
        pane.saveToFile(file);
        QCOMPARE(readFile(file), kReport.toUtf8());
        pane.setPlainTextMode(false);
        pane.saveToFile(file);
        QCOMPARE(rtftest::Reader::read(readFile(file)).text(), paneText(&pane));
        // Both saves wrote the same file, so only one exists.
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("x.rtf")});
    }

    // ---- printing ----------------------------------------------------------------------

    void printAnsweredNo()
    {
        forms::RichEdit pane;
        pane.setReport(kReport);
        forms::PrintChooser dlgprint;
        int chooserRuns = 0;
        // The hook counts how often the print chooser would run; answering No must stop before it.
        forms::PrintChooser::setTestHook([&](QPrinter &) {
            ++chooserRuns;
            return true;
        });
        QWidget owner;
        SeenBox question;
        QWidget *questionOwner = nullptr;
        ModalDriver driver;
        // The question's parent is recorded before the box is answered and closed.
        driver.then<QMessageBox>([&](QMessageBox *box) {
            questionOwner = box->parentWidget();
            answer(QMessageBox::NoRole, &question)(box);
        });
        panes::printReport(&owner, &pane, dlgprint);
        QVERIFY2(driver.done(), driver.report());
        QVERIFY(driver.unexpectedMessages().isEmpty());
        QCOMPARE(question.text, QStringLiteral("准备开始打印吗?"));
        QCOMPARE(question.title, QStringLiteral("打印"));
        QCOMPARE(question.icon, QMessageBox::Information);
        QCOMPARE(question.buttons, 2);
        QCOMPARE(questionOwner, &owner);
        // No chooser ran, so nothing was printed.
        QCOMPARE(chooserRuns, 0);
    }

    // Qt's print dialog offers the printers, printing to a PDF file and the copies, and no
    // page range; Cancel prints nothing and shows nothing.
    void printDialogCancelled()
    {
        QTemporaryDir dir;
        forms::RichEdit pane;
        pane.setReport(kReport);
        forms::PrintChooser dlgprint;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        // The output file is set in advance, so a print that went ahead despite the Cancel would
        // create it.
        dlgprint.printer().setOutputFileName(pdf);
        ModalDriver driver;
        bool offersPrinterFileAndCopies = false;
        // No hook is set, so after the question is answered Yes Qt's real print dialog opens; its
        // options are read and the dialog cancelled.
        driver.then<QMessageBox>(answer(QMessageBox::YesRole, nullptr)).then<QPrintDialog>([&](QPrintDialog *d) {
            // Print to file must be offered while selection, page range and current page are not.
            offersPrinterFileAndCopies =
                d->testOption(QAbstractPrintDialog::PrintToFile) && !d->testOption(QAbstractPrintDialog::PrintSelection) &&
                !d->testOption(QAbstractPrintDialog::PrintPageRange) && !d->testOption(QAbstractPrintDialog::PrintCurrentPage);
            cancelDialog(d);
        });
        panes::printReport(nullptr, &pane, dlgprint);
        QVERIFY2(driver.done(), driver.report());
        QVERIFY(driver.unexpectedMessages().isEmpty());
        QVERIFY(offersPrinterFileAndCopies);
        // Cancel prints nothing, so no PDF file appears.
        QVERIFY(!QFile::exists(pdf));
    }

    // Printing to a PDF file through Qt's own print dialog, as a user does on a machine
    // without a printer: the PDF entry of its printer list, the file name typed into its
    // field, 打印. The file holds the report, in an embedded Chinese font.
    void printToPdfThroughDialog()
    {
        if (tool("pdftotext").isEmpty() || tool("pdffonts").isEmpty())
            QSKIP("pdftotext and pdffonts (poppler-utils) are not installed");
        QTemporaryDir dir;
        const QStringList report = {QStringLiteral("手相综合分析："), QStringLiteral("★手型：方形手：做事踏实。"),
                                    QStringLiteral("★生命线：线长而深，身体健康。")};
        forms::RichEdit pane;
        pane.setReport(report.join(QLatin1Char('\n')));
        forms::PrintChooser dlgprint;
        const QString pdf = dir.filePath(QStringLiteral("报告.pdf"));
        // The problem starts out set and is cleared only once the print button is clicked, so a
        // dialog that never opened still fails the test.
        QString problem = QStringLiteral("the print dialog did not open");
        bool rangeShown = true;
        ModalDriver driver;
        driver.then<QMessageBox>(answer(QMessageBox::YesRole, nullptr)).then<QPrintDialog>([&](QPrintDialog *d) {
            auto *printers = d->findChild<QComboBox *>(QStringLiteral("printers"));
            auto *file = d->findChild<QLineEdit *>(QStringLiteral("filename"));
            auto *buttons = d->findChild<QDialogButtonBox *>();
            if (!printers || !file || !buttons) {
                problem = QStringLiteral("the print dialog's widgets are not found");
                d->reject();
                return;
            }
            // The range group may be absent or only hidden; both count as not shown.
            if (auto *range = d->findChild<QWidget *>(QStringLiteral("gbPrintRange")))
                rangeShown = range->isVisible();
            else
                rangeShown = false;
            // The PDF entry, named as Qt names it in the user's language, after any printers.
            const int entry = printers->findText(QPrintDialog::tr("Print to File (PDF)"));
            if (entry < 0 || entry != printers->count() - 1) {
                problem = QStringLiteral("no PDF entry among: %1").arg(printers->count());
                d->reject();
                return;
            }
            printers->setFocus();
            // The down key moves one entry at a time until the PDF entry, the last in the list, is
            // current, as a user choosing it would.
            while (printers->currentIndex() != entry)
                QTest::keyClick(printers, Qt::Key_Down);
            // The file name field is enabled only once the PDF entry is chosen.
            if (!file->isEnabled()) {
                problem = QStringLiteral("the file name field is not enabled");
                d->reject();
                return;
            }
            file->selectAll();
            // The whole old name is selected first, so the typed path replaces it.
            typeText(file, pdf);
            QPushButton *print = buttons->button(QDialogButtonBox::Ok);
            if (!print || !print->isEnabled()) {
                problem = QStringLiteral("the print button is not enabled");
                d->reject();
                return;
            }
            problem.clear();
            print->click();
        });
        panes::printReport(nullptr, &pane, dlgprint);
        QVERIFY2(driver.done(), driver.report());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(driver.unexpectedMessages().isEmpty(), qPrintable(driver.unexpectedMessages().join(QLatin1Char('|'))));
        QVERIFY(!rangeShown);
        // The printer keeps the choices made in the dialog: PDF output to the typed file.
        QCOMPARE(dlgprint.printer().outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(dlgprint.printer().outputFileName(), pdf);
        QVERIFY(QFile::exists(pdf));

        const QString text = run(tool("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QString furniture;
        // Each page must have the program's title at its head and its number at its foot; only the
        // lines between are compared.
        const QStringList printedLines = printedBody(text, forms::Application::title(), &furniture);
        QVERIFY2(furniture.isEmpty(), qPrintable(furniture));
        QStringList expectedLines;
        for (const QString &l : report)
            expectedLines << withoutSpace(l);
        QCOMPARE(printedLines, expectedLines);

        // pdffonts: a header line, a line of dashes that marks each column's span, then one
        // font a line (name, type, encoding, embedded, subset, Unicode map, object).
        const QFontInfo paneFont(pane.font());
        // pdffonts shows the family name without spaces, so the spaces are removed from the pane's
        // font family before comparing.
        const QString fontName = QString(paneFont.family()).remove(QLatin1Char(' '));
        const QStringList fonts = run(tool("pdffonts"), {pdf}).split(QLatin1Char('\n'));
        QList<std::pair<int, int>> spans;  // start and length of each column
        // Every run of dashes in the second line marks one column, giving its start and width for
        // cutting the font lines.
        if (fonts.size() > 1)
            for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("-+")).globalMatch(fonts.at(1)))
                spans << std::pair{int(m.capturedStart()), int(m.capturedLength())};
        // At least six columns are needed to reach the embedded column, index 3, safely within the
        // list.
        QVERIFY(spans.size() >= 6);
        const auto column = [&spans](const QString &line, int i) { return line.mid(spans[i].first, spans[i].second).trimmed(); };
        // The pane's face (AR PL UMing CN is named UMingCN in the file), embedded; a subset
        // carries a tag before a "+".
        bool chineseEmbedded = false;
        for (const QString &line : fonts.mid(2)) {
            // A subset name such as "ABCDEF+Name" is reduced to the part after the last "+"; a
            // name without "+" is kept whole.
            const QString name = column(line, 0).section(QLatin1Char('+'), -1);
            // The names are matched either way round, since either may be the longer form of the
            // other.
            if (!name.isEmpty() && (fontName.contains(name) || name.contains(fontName)) &&
                column(line, 3) == QLatin1String("yes"))
                chineseEmbedded = true;
        }
        QVERIFY2(chineseEmbedded, qPrintable(fontName + QLatin1Char('\n') + fonts.join(QLatin1Char('\n'))));
    }

    // Printing to a PDF file: the whole report, on as many pages as it needs, in order,
    // under an empty title; copies repeat it.
    void printToPdf_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("onePage");
        // The short report fits on one page, so one copy gives one page and two copies give two.
        QTest::newRow("short report") << 0 << 1 << true;
        QTest::newRow("long report") << 300 << 1 << false;
        QTest::newRow("two copies") << 0 << 2 << true;
    }
    void printToPdf()
    {
        QFETCH(int, lines);
        QFETCH(int, copies);
        QFETCH(bool, onePage);
        if (tool("pdftotext").isEmpty() || tool("pdfinfo").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        // The empty line tests that a blank paragraph prints without breaking the page checks; the
        // braces and percent sign test characters with a meaning of their own in other formats.
        QStringList report = {QStringLiteral("面相综合分析："), QStringLiteral("★面型：国字面：脸型方正。"), QString(),
                              QStringLiteral("★额头：ASCII {text} 100%")};
        for (int i = 1; i <= lines; ++i)
            report << QStringLiteral("第%1行：眉中藏痣，聪明。").arg(i);
        forms::RichEdit pane;
        pane.setReport(report.join(QLatin1Char('\n')));
        forms::PrintChooser dlgprint;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        // A title left on the printer from before; printing the report must leave it empty.
        dlgprint.printer().setDocName(QStringLiteral("上次的标题"));
        // The hook stands in for the print dialog: it points the printer at a PDF file and sets
        // the copy count, and returning true lets printing go on.
        forms::PrintChooser::setTestHook([&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setCopyCount(copies);
            return true;
        });
        ModalDriver driver;
        driver.then<QMessageBox>(answer(QMessageBox::YesRole, nullptr));
        panes::printReport(nullptr, &pane, dlgprint);
        QVERIFY2(driver.done(), driver.report());
        QVERIFY2(driver.unexpectedMessages().isEmpty(), qPrintable(driver.unexpectedMessages().join(QLatin1Char('|'))));
        QVERIFY(QFile::exists(pdf));
        // The report is printed under an empty document name, which is also why pdfinfo must show
        // no Title line.
        QVERIFY(dlgprint.printer().docName().isEmpty());

        const QString info = run(tool("pdfinfo"), {pdf});
        const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        QVERIFY(pages.hasMatch());
        const int pageCount = pages.captured(1).toInt();
        // Matches only a Title line with at least one character that is not a space, so an empty
        // Title line still counts as no title.
        const QRegularExpressionMatch title = QRegularExpression(QStringLiteral("(?m)^Title:[ \\t]*(\\S.*)$")).match(info);
        QVERIFY2(!title.hasMatch(), qPrintable(info));

        // pdftotext ends every page with a form feed.
        const QString text = run(tool("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QStringList pageTexts = text.split(QLatin1Char('\f'));
        if (pageTexts.last().trimmed().isEmpty())
            pageTexts.removeLast();
        // pdftotext's page count must agree with pdfinfo's.
        QCOMPARE(pageTexts.size(), pageCount);
        if (onePage)
            QCOMPARE(pageCount, copies);
        else
            QVERIFY(pageCount >= 3);
        for (const QString &page : pageTexts)
            QVERIFY(!page.trimmed().isEmpty());
        QStringList expectedLines;
        // Expected lines repeat once per copy; blank lines are left out because printedBody drops
        // them.
        for (int i = 0; i < copies; ++i)
            for (const QString &l : report)
                if (!l.isEmpty())
                    expectedLines << withoutSpace(l);
        QString furniture;
        const QStringList printedLines = printedBody(text, forms::Application::title(), &furniture);
        QVERIFY2(furniture.isEmpty(), qPrintable(furniture));
        QCOMPARE(printedLines, expectedLines);
    }

    // The printed page: every word at least 15 mm from each edge of the paper (more where
    // the printer asks for more), the text no smaller than the pane's 9 points, each page
    // headed by the program's title and the pane's name and numbered at its foot.
    void printedPageLayout_data()
    {
        QTest::addColumn<qreal>("printerMargin");  // millimetres
        QTest::addColumn<int>("pageSize");
        QTest::newRow("PDF without margins, A4") << 0.0 << int(QPageSize::A4);
        QTest::newRow("printer margins of 25 mm, A5") << 25.0 << int(QPageSize::A5);
        QTest::newRow("printer margins of 5 mm, Letter") << 5.0 << int(QPageSize::Letter);
    }
    void printedPageLayout()
    {
        QFETCH(qreal, printerMargin);
        QFETCH(int, pageSize);
        if (tool("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        QStringList report = {QStringLiteral("面相综合分析：")};
        // 120 long lines, each wider than the page, so lines wrap and fill several pages.
        for (int i = 1; i <= 120; ++i)
            report << QStringLiteral("★第%1条：眉中藏痣，聪明。眉毛浓密而长，兄弟多，性情刚强，处事果断，宜从武职。").arg(i);
        QWidget owner;
        forms::SaveChooser dlgsave;
        forms::PrintChooser dlgprint;
        // A real result pane for faces, so the page head carries that pane's own name after the
        // program's title.
        auto *pane = new panes::ResultPane(&owner, panes::PaneKind::Face, dlgsave, dlgprint);
        pane->setReport(report.join(QLatin1Char('\n')));
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        forms::PrintChooser::setTestHook([&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::PageSizeId(pageSize)));
            // The margins the printer asks for; the report must keep at least 15 mm whichever is
            // larger.
            printer.setPageMargins(QMarginsF(printerMargin, printerMargin, printerMargin, printerMargin),
                                   QPageLayout::Millimeter);
            return true;
        });
        ModalDriver driver;
        driver.then<QMessageBox>(answer(QMessageBox::YesRole, nullptr));
        // Printing straight from the pane, with the question answered Yes and the hook in place of
        // the dialog.
        pane->printReport();
        QVERIFY(driver.done());
        QVERIFY2(driver.unexpectedMessages().isEmpty(), qPrintable(driver.unexpectedMessages().join(QLatin1Char('|'))));

        const QList<PrintedWord> words = printedWords(pdf);
        QVERIFY(words.size() > 100);
        // Points per millimetre, about 2.835.
        const qreal mm = 72 / 25.4;
        // With no printer margins, 15 mm is 15 × 2.835 ≈ 42.52 points, less 0.5 for rounding:
        // 42.02; with 25 mm it is about 70.37.
        const qreal margin = std::max<qreal>(printerMargin, 15) * mm - 0.5;  // points, rounding allowed
        const qreal paneSize = QFontInfo(pane->font()).pointSizeF();
        QVERIFY(paneSize >= 8.5);
        const QSizeF paper = QPageSize(QPageSize::PageSizeId(pageSize)).size(QPageSize::Point);
        qreal smallest = 1000, lowest = 0;
        for (const PrintedWord &w : words) {
            // Each word's page must be the paper size asked for, so the page size reached the
            // printer.
            QCOMPARE(w.page.toSize(), paper.toSize());
            QVERIFY2(w.box.left() >= margin && w.box.top() >= margin && w.box.right() <= w.page.width() - margin &&
                         w.box.bottom() <= w.page.height() - margin,
                     qPrintable(QStringLiteral("%1 at %2,%3-%4,%5 on %6x%7")
                                    .arg(w.text)
                                    .arg(w.box.left())
                                    .arg(w.box.top())
                                    .arg(w.box.right())
                                    .arg(w.box.bottom())
                                    .arg(w.page.width())
                                    .arg(w.page.height())));
            smallest = std::min(smallest, w.box.height());
            // The lowest word bottom over all pages shows how far down the pages are filled.
            lowest = std::max(lowest, w.box.bottom());
        }
        // A word's box is as tall as its font's size (ascent and descent).
        QVERIFY2(smallest >= paneSize * 0.95, qPrintable(QString::number(smallest)));
        // The page is used down to its lower margin, not half of it.
        QVERIFY2(lowest > paper.height() - margin - 6 * paneSize, qPrintable(QString::number(lowest)));

        const QString text = run(tool("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QString furniture;
        // The page head here is the program's title joined with "·面相鉴别结果".
        const QStringList body = printedBody(text, forms::Application::title() + QStringLiteral("·面相鉴别结果"), &furniture);
        QVERIFY2(furniture.isEmpty(), qPrintable(furniture));
        // The same text, wherever the page's width broke its lines.
        const QString printed = body.join(QString()), wanted = withoutSpace(report.join(QString()));
        qsizetype same = 0;
        // Counts the characters that agree from the start, so a failure shows the text around the
        // first difference.
        while (same < printed.size() && same < wanted.size() && printed.at(same) == wanted.at(same))
            ++same;
        QVERIFY2(printed == wanted,
                 qPrintable(
                     QStringLiteral("printed: …%1…\nwanted:  …%2…").arg(printed.mid(same - 20, 60), wanted.mid(same - 20, 60))));
        // At least two form feeds means at least two pages were printed.
        QVERIFY(text.count(QLatin1Char('\f')) >= 2);
    }

    // Whatever fails, the user sees the one fixed message, and not the error's own text.
    void printErrors_data()
    {
        QTest::addColumn<int>("failure");
        QTest::newRow("chooser raises an error") << 0;
        QTest::newRow("chooser throws something else") << 1;
        QTest::newRow("printer cannot be opened") << 2;
    }
    void printErrors()
    {
        QFETCH(int, failure);
        QTemporaryDir dir;
        forms::RichEdit pane;
        pane.setReport(kReport);
        forms::PrintChooser dlgprint;
        // Row 0 throws the program's own error, row 1 throws a plain int, and row 2 lets printing
        // go on to a file in a folder that does not exist, so the printer cannot be opened.
        forms::PrintChooser::setTestHook([&](QPrinter &printer) -> bool {
            if (failure == 0)
                throw base::Error(QStringLiteral("设备忙"));
            if (failure == 1)
                throw 42;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath(QStringLiteral("missing/folder/out.pdf")));
            return true;
        });
        QWidget owner;
        SeenBox error;
        QWidget *errorOwner = nullptr;
        ModalDriver driver;
        // The first box is the question, answered Yes; the second is the error, whose parent and
        // contents are recorded.
        driver.then<QMessageBox>(answer(QMessageBox::YesRole, nullptr)).then<QMessageBox>([&](QMessageBox *box) {
            errorOwner = box->parentWidget();
            answer(QMessageBox::AcceptRole, &error)(box);
        });
        panes::printReport(&owner, &pane, dlgprint);
        QVERIFY2(driver.done(), driver.report());
        QVERIFY2(driver.unexpectedMessages().isEmpty(), qPrintable(driver.unexpectedMessages().join(QLatin1Char('|'))));
        QCOMPARE(error.text, QStringLiteral("打印错误，请检查打印设备！"));
        QCOMPARE(error.title, QStringLiteral("打印错误"));
        QCOMPARE(error.icon, QMessageBox::Critical);
        // The error box has only one button.
        QCOMPARE(error.buttons, 1);
        QCOMPARE(errorOwner, &owner);
        // Nothing is written in the temporary folder in any row, including the folders of the
        // failing output path.
        QVERIFY(filesIn(dir.path()).isEmpty());
    }
};

QOVARI_TEST_MAIN(PanesTest)
#include "test_panes.moc"
