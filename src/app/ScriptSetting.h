// The display's script as a setting: kept in the settings file's section [display]
// ("script=zh_CN", "zh_TW" or "zh_HK"), apart from the window's placement in [winpos]. On the
// first start, when the file has no choice yet, the desktop's language decides.
#pragma once

#include "text/Script.h"

#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace app {

// The desktop's language for messages: LC_ALL, LC_MESSAGES or LANG, the first one set.
QString desktopLanguage();

// The script stored in the settings file at `settingsPath`, or the desktop language's when
// the file holds none (or cannot be read).
text::Script storedScript(const QString &settingsPath);

// Stores the choice; false when the file cannot be written (the choice then holds for this
// run only).
bool storeScript(const QString &settingsPath, text::Script script);

// The menu 语言 of the main window's menu bar, put before `before`: the three scripts, each
// named in its own script, the shown one checked. A choice switches the display at once and
// is stored in the settings file.
QMenu *addScriptMenu(QMenuBar *bar, QAction *before);

// At program start, before the main window is made: the display takes the stored script.
void startDisplayScript();

}  // namespace app
