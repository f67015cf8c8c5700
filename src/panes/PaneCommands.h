// The commands of a result pane's pop-up menu: six editing commands, save and print.
// Each acts on the pane whose menu it came from; the main window's menu handlers call them.
#pragma once

#include <QString>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace forms {
class RichEdit;
class SaveChooser;
class PrintChooser;
}  // namespace forms

namespace panes {

// Editing: each does nothing when it has nothing to act on.
void Undo(forms::RichEdit *pane);
void Copy(forms::RichEdit *pane);
void Paste(forms::RichEdit *pane);
void Cut(forms::RichEdit *pane);
void Delete(forms::RichEdit *pane);  // the selection, without touching the clipboard
void SelectAll(forms::RichEdit *pane);

// "另存为": asks for a file with `dlgsave` ("Rtf格式" or "Txt格式") and writes the pane's
// content as RTF, or as UTF-8 text with "\n" line ends. The extension is added unless the
// chosen name already ends in it (in any case); the question whether to replace an existing
// file is asked for the name really written. A failed write leaves an old file as it was and
// shows the error's message; "已保存！" follows only a write that succeeded. Cancel writes
// nothing and shows nothing. The pane's plain-text switch is off again afterwards.
void Save(QWidget *owner, forms::RichEdit *pane, forms::SaveChooser &dlgsave);

// "打印": asks "准备开始打印吗?", runs `dlgprint` and prints the pane's whole content under
// an empty job title. No or Cancel stops silently; any error shows "打印错误，请检查打印设备！".
void Print(QWidget *owner, forms::RichEdit *pane, forms::PrintChooser &dlgprint);

// The items of a pane menu in menu order: 撤销, separator, 复制, 粘帖, 剪切, 删除, 全选,
// separator, 另存为, 打印.
inline constexpr int PaneMenuItemCount = 10;

struct PaneMenu {
    QMenu *menu = nullptr;
    std::array<QAction *, PaneMenuItemCount> items{};  // separators included
};

// Builds a pane's pop-up menu under `parent`: the menu gets `menuName` as object name and the
// items `itemNames` (in menu order, separators included) as theirs; 另存为 and 打印 carry the
// window pictures "menu_save" and "menu_print". Where `handlers` holds a function for an item,
// choosing the item runs it, and an error that leaves it goes to the general error display.
// No item is ever disabled. Hand the menu to the pane with RichEdit::setPopupMenu().
PaneMenu MakePaneMenu(QWidget *parent, const QString &menuName,
                      const std::array<QString, PaneMenuItemCount> &itemNames,
                      const std::array<std::function<void()>, PaneMenuItemCount> &handlers = {});

}  // namespace panes
