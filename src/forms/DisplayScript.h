// The display's script on the screen: every text of every window shown through
// text::toDisplay(), whatever window it is and whoever wrote it.
//
// The windows set their texts in Simplified Chinese, as they always do. While the display is
// Traditional, a filter on the application converts each widget when it is first shown and
// again when it paints with a text the program has changed meanwhile; a switch converts
// every open window at once. Each converted text keeps its Simplified source beside it (in
// a dynamic property of its object), so a switch back shows the program's own text again.
// Converted are: the text-like properties (text, title, placeholder, window title, tool tip,
// accessible name ...) of widgets and actions; combo box items and tab captions; the
// documents of read-only text boxes and browsers; the display texts of item views. The
// user's own input (editable boxes) is left as it is. Qt's own dialogs (file, print) take
// Qt's translation instead; the result pane (RichEdit) converts its report itself.
//
// An object whose texts are already in their final script (the script menu's choices) sets
// the property kKeepScript to true.
#pragma once

#include "text/Script.h"

#include <QObject>

#include <functional>

class QTextDocument;
class QWidget;

namespace forms {

inline constexpr char kKeepScript[] = "qovariKeepScript";

// Sets the display's script: converts every open window, loads Qt's matching translation,
// and emits scriptChanged(). Nothing happens when it is the script already shown.
void setDisplayScript(text::Script script);

// Brings one widget (and everything below it) to the display's script now.
void convertWidgetTree(QWidget *root);

// Every run of text of `doc` (each fragment of one format; pictures left alone) replaced in
// place by convert(run), in its own format and in one step of the document's history.
void convertTextRuns(QTextDocument *doc, const std::function<QString(const QString &)> &convert);

// Tells the things that draw their own texts or pictures (picture boxes, charts) that the
// script changed.
class ScriptNotifier : public QObject {
    Q_OBJECT
public:
    static ScriptNotifier *instance();
signals:
    void scriptChanged(text::Script script);
};

}  // namespace forms
