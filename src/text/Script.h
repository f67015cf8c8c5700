// The script the program shows its texts in: Simplified Chinese, as the program's content is
// written, or Traditional Chinese in the Taiwan or the Hong Kong standard.
//
// Every text the user reads passes through toDisplay() on its way to the screen, a file or the
// printer; the content itself (readings, window texts, reading IDs, object names) stays
// Simplified. The conversion is OpenCC's (s2twp for Taiwan, s2hk for Hong Kong) with the
// program's own terms of the art taken from a table of overrides first. OpenCC is opened the
// first time a text is converted, so a program that shows Simplified never opens it.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace text {

enum class Script { Simplified, Taiwan, HongKong };

// The script of the display; Simplified until set.
Script script();
void setScript(Script script);
inline bool isTraditional(Script s)
{
    return s != Script::Simplified;
}

// THE conversion of the display: `simplified` in the display's script.
QString toDisplay(const QString &simplified);
// The same for a given script.
QString convert(const QString &simplified, Script script);

// Text shown in a traditional script back in Simplified (OpenCC's tw2sp or hk2s): for text
// the user typed or edited in a traditional display, which has no Simplified source.
QString toSimplified(const QString &traditional, Script from);
// The text with each Traditional character as its Simplified one (Taiwan's and Hong Kong's
// forms alike), character by character so that the length stays: the fold of searches, so
// that a word typed in either script finds both. Characters without a single-character
// Simplified form stay as they are.
QString foldTraditional(QStringView text);

// Opens OpenCC for these scripts on a thread of its own, ahead of a switch that is likely
// to come (the script menu is open): the switch then finds it ready, or waits for it.
void prepare(const QList<Script> &scripts);

// Conversions known beforehand: the texts of the main window's first paint come from a
// table built into the program, so a traditional start paints without opening OpenCC.
void seedConversion(Script script, const QString &simplified, const QString &converted);
// Every conversion made or seeded so far in this process (to write that table).
QHash<QString, QString> knownConversions(Script script);

// OpenCC's own conversion, without the overrides (for checking the override table).
QString openccConvert(const QString &simplified, Script script);
// Whether OpenCC has been opened in this process.
bool openccLoaded();

// A term of the art and its traditional form, the same for Taiwan and Hong Kong.
struct Override {
    const char *simplified;
    const char *traditional;
};
const QList<Override> &overrides();

// The script a desktop language asks for: zh_TW → Taiwan, zh_HK and zh_MO → Hong Kong,
// anything else Simplified. Takes "zh_TW", "zh-TW", "zh_TW.UTF-8", "zh-Hant-TW" and the like.
Script scriptForLocale(const QString &localeName);

// The name kept in the settings file ("zh_CN", "zh_TW", "zh_HK"), and back; an unknown name
// gives `fallback`.
QString scriptKey(Script script);
Script scriptFromKey(const QString &key, Script fallback);

// What the menu offers for each script, each written in its own script.
QString scriptLabel(Script script);

// The Windows code page and RTF language of a script's text: 936/2052 for Simplified,
// 950/1028 for Taiwan, 950/3076 for Hong Kong.
int codePage(Script script);
int rtfLanguage(Script script);

}  // namespace text
