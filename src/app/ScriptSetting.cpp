/*
 * Reads and writes the display script in the settings file and offers the choice as a menu.
 * storedScript takes the desktop's locale as the fallback when the file holds no key, and
 * startDisplayScript applies the stored result before the main window exists. addScriptMenu builds
 * one checkable action per script in an exclusive group. A choice switches the display at once and
 * writes the setting on the next turn of the event loop. The checks follow every change the
 * notifier reports, whatever caused it.
 */
#include "ScriptSetting.h"

#include "app/DataPaths.h"
#include "app/MainWindow.h"
#include "content/Conversions.h"
#include "forms/DisplayScript.h"
#include "forms/IniFile.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace app {

namespace {
const QString kSection = QStringLiteral("display");
const QString kKey = QStringLiteral("script");
}  // namespace

QString desktopLanguage()
{
    // LC_ALL outranks LC_MESSAGES, which outranks LANG; a variable set to an empty string is
    // skipped as if unset.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    // With none of the three set, the empty string goes to scriptForLocale.
    return QString();
}

text::Script storedScript(const QString &settingsPath)
{
    const text::Script desktop = text::scriptForLocale(desktopLanguage());
    const forms::IniFile settings(settingsPath);
    // The desktop's script is passed as the fallback, so a file without the key yields the
    // locale's script.
    return text::scriptFromKey(settings.readString(kSection, kKey), desktop);
}

bool storeScript(const QString &settingsPath, text::Script script)
{
    try {
        // Any exception from the write is turned into false; the display keeps the new script
        // either way.
        forms::IniFile(settingsPath).writeString(kSection, kKey, text::scriptKey(script));
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

QMenu *addScriptMenu(QMenuBar *bar, QAction *before)
{
    struct Choice {
        text::Script script;
        const char *name;
    };
    // Static, so the scriptChanged lambda below can read it without capturing anything.
    static const Choice kChoices[] = {
        {text::Script::Simplified, "LmnuCN"},
        {text::Script::Taiwan, "LmnuTW"},
        {text::Script::HongKong, "LmnuHK"},
    };
    auto *menu = new QMenu(QStringLiteral("语言(&L)"), bar);
    menu->setObjectName(QStringLiteral("Lmnu"));
    bar->insertMenu(before, menu);
    // The group makes the three checks exclusive: checking one unchecks the others.
    auto *group = new QActionGroup(menu);
    for (const Choice &choice : kChoices) {
        auto *action = new QAction(text::scriptLabel(choice.script), menu);
        action->setObjectName(QString::fromLatin1(choice.name));
        action->setProperty(forms::kKeepScript, true);  // each named in its own script
        menu->addAction(action);
        action->setCheckable(true);
        action->setChecked(choice.script == text::script());
        group->addAction(action);
        const text::Script script = choice.script;
        // The lambda captures the script by value and the menu as context, so the connection ends
        // when the menu is destroyed.
        QObject::connect(action, &QAction::triggered, menu, [script, menu] {
            forms::setDisplayScript(script);
            // Written once the windows show the new script.
            QTimer::singleShot(0, menu, [script] { storeScript(settingsFile(AppDir), script); });
        });
    }
    // The converters open while the user looks at the choices.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [] { text::prepare({text::Script::Taiwan, text::Script::HongKong}); });
    // The check follows the display, however it was switched.
    QObject::connect(forms::ScriptNotifier::instance(), &forms::ScriptNotifier::scriptChanged, menu, [menu](text::Script script) {
        for (const Choice &choice : kChoices)
            if (auto *a = menu->findChild<QAction *>(QString::fromLatin1(choice.name)))
                a->setChecked(choice.script == script);
    });
    return menu;
}

void startDisplayScript()
{
    const text::Script script = storedScript(settingsFile(appDirOf(QCoreApplication::applicationFilePath())));
    // For Simplified nothing is done: the display keeps the script it starts with.
    if (script != text::Script::Simplified) {
        // The main window's texts come from the built-in table: OpenCC opens only when a
        // text that the table does not hold is first shown.
        content::SeedConversions();
        forms::setDisplayScript(script);
    }
}

}  // namespace app
