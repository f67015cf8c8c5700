#include "DisplayScript.h"

#include "Application.h"
#include "RichEdit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextFragment>
#include <QActionEvent>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace forms {

namespace {

// The text-like properties of widgets; "text" of an editable line box is the user's.
const char *const kWidgetTexts[] = {"text",      "title",     "placeholderText", "windowTitle",          "toolTip",
                                    "statusTip", "whatsThis", "accessibleName",  "accessibleDescription"};
// Of actions: the tool tip and icon text follow the text unless set apart.
const char *const kActionTexts[] = {"text", "statusTip", "whatsThis"};

// Dynamic properties that keep a converted text's source and what was shown.
QByteArray sourceKey(const char *name)
{
    return QByteArray("qovariSource.") + name;
}
QByteArray shownKey(const char *name)
{
    return QByteArray("qovariShown.") + name;
}

bool keepsScript(const QObject *o)
{
    return o->property(kKeepScript).toBool();
}

// Qt's own dialogs speak through Qt's translation; what the program puts into them (a title,
// the file types) the choosers convert themselves.
bool isQtDialog(const QWidget *w)
{
    return qobject_cast<const QFileDialog *>(w) || qobject_cast<const QAbstractPrintDialog *>(w) ||
           qobject_cast<const QPrintPreviewDialog *>(w) || qobject_cast<const QColorDialog *>(w) ||
           qobject_cast<const QFontDialog *>(w);
}

bool inQtDialog(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (isQtDialog(w))
            return true;
    return false;
}

// Shows one property's text in the display's script, keeping its source beside it. A text
// that differs from what was last shown was set by the program since, and is the new source.
void convertProperty(QObject *o, const char *name)
{
    const QMetaObject *meta = o->metaObject();
    const int index = meta->indexOfProperty(name);
    if (index < 0 || !meta->property(index).isWritable())
        return;
    const QVariant value = o->property(name);
    if (value.typeId() != QMetaType::QString)
        return;
    const QString current = value.toString();
    const QByteArray srcKey = sourceKey(name), outKey = shownKey(name);
    const QVariant shown = o->property(outKey);
    if (current.isEmpty() && !shown.isValid())
        return;
    const QString source = shown.isValid() && shown.toString() == current ? o->property(srcKey).toString() : current;
    const QString display = text::toDisplay(source);
    // The source is noted before the text is set: setting it may send events that bring the
    // filter back here, and it must then find the text known.
    if (display == source) {
        if (shown.isValid()) {
            o->setProperty(srcKey, QVariant());
            o->setProperty(outKey, QVariant());
        }
    } else {
        o->setProperty(srcKey, source);
        o->setProperty(outKey, display);
    }
    if (display != current) {
        o->setProperty(name, display);
        // What the object made of it (an action's text, say) is what it shows.
        if (display != source)
            o->setProperty(outKey, o->property(name).toString());
    }
}

// A list of texts held by index (combo box items, tab captions), the same way.
template <typename Get, typename Set>
void convertList(QObject *o, const char *name, int count, Get get, Set set)
{
    const QByteArray srcKey = sourceKey(name), outKey = shownKey(name);
    const QStringList shown = o->property(outKey).toStringList();
    const QStringList sources = o->property(srcKey).toStringList();
    QStringList newSources, newShown;
    bool converted = false;
    for (int i = 0; i < count; ++i) {
        const QString current = get(i);
        const QString source = i < shown.size() && shown.at(i) == current && i < sources.size() ? sources.at(i) : current;
        const QString display = text::toDisplay(source);
        converted = converted || display != source;
        newSources << source;
        newShown << display;
    }
    // Noted before the items change, as for a single text.
    o->setProperty(srcKey, converted ? QVariant(newSources) : QVariant());
    o->setProperty(outKey, converted ? QVariant(newShown) : QVariant());
    for (int i = 0; i < count; ++i)
        if (get(i) != newShown.at(i))
            set(i, newShown.at(i));
}

void convertAction(QAction *a)
{
    if (keepsScript(a))
        return;
    // A menu's own action carries the menu's title: the menu converts it.
    if (auto *menu = qobject_cast<QMenu *>(a->parent()); menu && menu->menuAction() == a) {
        if (!keepsScript(menu))
            convertProperty(menu, "title");
        return;
    }
    for (const char *name : kActionTexts)
        convertProperty(a, name);
}

// The view's display texts in the display's script, as they are painted.
class ScriptDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        return text::toDisplay(QStyledItemDelegate::displayText(value, locale));
    }
};

// Replaces the document's content with another's, outside its undo history.
void replaceContent(QTextDocument *doc, const QTextDocument &with)
{
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor c(doc);
    c.select(QTextCursor::Document);
    c.insertFragment(QTextDocumentFragment(&with));
    doc->setUndoRedoEnabled(undo);
}

// A text box's document: its source kept as a copy beside it while it shows converted.
void convertDocument(QTextDocument *doc)
{
    const text::Script script = text::script();
    auto *source = qobject_cast<QTextDocument *>(doc->property("qovariSource.document").value<QObject *>());
    const QVariant shownRevision = doc->property("qovariShown.revision");
    const bool ours = source && shownRevision.isValid() && shownRevision.toInt() == doc->revision();
    if (ours && doc->property("qovariShown.script").toInt() == int(script))
        return;
    if (!ours && source) {
        // The program set a new text since: that is the source now.
        delete source;
        source = nullptr;
    }
    if (script == text::Script::Simplified) {
        if (ours)
            replaceContent(doc, *source);
        delete source;
        doc->setProperty("qovariSource.document", QVariant());
        doc->setProperty("qovariShown.revision", QVariant());
        doc->setProperty("qovariShown.script", QVariant());
        return;
    }
    if (!source) {
        source = doc->clone(doc);
        source->setObjectName(QStringLiteral("qovariSourceDocument"));
    }
    QTextDocument *shown = source->clone();
    shown->setUndoRedoEnabled(false);
    convertTextRuns(shown, [script](const QString &run) { return text::convert(run, script); });
    replaceContent(doc, *shown);
    delete shown;
    doc->setProperty("qovariSource.document", QVariant::fromValue<QObject *>(source));
    doc->setProperty("qovariShown.revision", doc->revision());
    doc->setProperty("qovariShown.script", int(script));
}

// The document of a text box, when it is one the walker converts.
QTextDocument *documentOf(QWidget *w, bool *readOnly)
{
    if (qobject_cast<RichEdit *>(w))
        return nullptr;  // the result pane converts its report itself
    if (auto *edit = qobject_cast<QTextEdit *>(w)) {
        *readOnly = edit->isReadOnly();
        return edit->document();
    }
    if (auto *edit = qobject_cast<QPlainTextEdit *>(w)) {
        *readOnly = edit->isReadOnly();
        return edit->document();
    }
    return nullptr;
}

int caretOf(QWidget *w)
{
    if (auto *edit = qobject_cast<QTextEdit *>(w))
        return edit->textCursor().position();
    return static_cast<QPlainTextEdit *>(w)->textCursor().position();
}

void setCaret(QWidget *w, int position)
{
    if (auto *edit = qobject_cast<QTextEdit *>(w)) {
        QTextCursor c = edit->textCursor();
        c.setPosition(position);
        edit->setTextCursor(c);
        return;
    }
    auto *edit = static_cast<QPlainTextEdit *>(w);
    QTextCursor c = edit->textCursor();
    c.setPosition(position);
    edit->setTextCursor(c);
}

enum class Occasion { Shown, Painted, Switched };

void convertWidget(QWidget *w, Occasion occasion)
{
    if (keepsScript(w))
        return;
    const auto *line = qobject_cast<QLineEdit *>(w);
    for (const char *name : kWidgetTexts) {
        if (name[0] == 'w' && name[1] == 'i' && !w->isWindow())
            continue;  // windowTitle
        if (line && !line->isReadOnly() && qstrcmp(name, "text") == 0)
            continue;  // the user's input
        convertProperty(w, name);
    }
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->isEditable())
        convertList(
            combo, "items", combo->count(), [combo](int i) { return combo->itemText(i); },
            [combo](int i, const QString &t) { combo->setItemText(i, t); });
    if (auto *tabs = qobject_cast<QTabBar *>(w)) {
        convertList(
            tabs, "tabs", tabs->count(), [tabs](int i) { return tabs->tabText(i); },
            [tabs](int i, const QString &t) { tabs->setTabText(i, t); });
        convertList(
            tabs, "tabTips", tabs->count(), [tabs](int i) { return tabs->tabToolTip(i); },
            [tabs](int i, const QString &t) { tabs->setTabToolTip(i, t); });
    }
    bool readOnly = false;
    if (QTextDocument *doc = documentOf(w, &readOnly); doc && (readOnly || occasion != Occasion::Painted)) {
        // The caret and the scrolled place stay where they were.
        auto *box = static_cast<QAbstractScrollArea *>(w);
        const int vertical = box->verticalScrollBar()->value();
        const int horizontal = box->horizontalScrollBar()->value();
        const int position = caretOf(w);
        const int revision = doc->revision();
        convertDocument(doc);
        if (doc->revision() != revision) {
            setCaret(w, std::min(position, doc->characterCount() - 1));
            box->verticalScrollBar()->setValue(vertical);
            box->horizontalScrollBar()->setValue(horizontal);
        }
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(w); view && occasion != Occasion::Painted) {
        QAbstractItemDelegate *delegate = view->itemDelegate();
        if (delegate && delegate->metaObject() == &QStyledItemDelegate::staticMetaObject)
            view->setItemDelegate(new ScriptDelegate(view));
    }
    if (auto *edit = qobject_cast<RichEdit *>(w); edit && occasion != Occasion::Painted)
        edit->followScript();
    if (occasion != Occasion::Painted)
        for (QAction *a : w->actions())
            convertAction(a);
}

bool anyConverted = false;

// Converts widgets as they are shown and when they paint a text changed since.
class Filter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Paint:
        case QEvent::WindowTitleChange:
            if (o->isWidgetType()) {
                auto *w = static_cast<QWidget *>(o);
                // A text box's text is painted by its viewport.
                QWidget *box = w->parentWidget();
                if (e->type() == QEvent::Paint && box &&
                    (qobject_cast<QTextEdit *>(box) || qobject_cast<QPlainTextEdit *>(box)) && !inQtDialog(box))
                    convertWidget(box, Occasion::Painted);
                if (!inQtDialog(w))
                    convertWidget(w, e->type() == QEvent::Show ? Occasion::Shown : Occasion::Painted);
            }
            break;
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
            if (o->isWidgetType() && !inQtDialog(static_cast<QWidget *>(o)))
                convertAction(static_cast<QActionEvent *>(e)->action());
            break;
        default:
            break;
        }
        return false;
    }
};

QPointer<Filter> filter;

}  // namespace

void convertTextRuns(QTextDocument *doc, const std::function<QString(const QString &)> &convert)
{
    struct Piece {
        int position, length;
        QString text;
        QTextCharFormat format;
    };
    std::vector<Piece> pieces;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.charFormat().isImageFormat())
                continue;
            const QString source = fragment.text();
            const QString converted = convert(source);
            if (converted != source)
                pieces.push_back({fragment.position(), fragment.length(), converted, fragment.charFormat()});
        }
    QTextCursor c(doc);
    c.beginEditBlock();
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        c.setPosition(it->position);
        c.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
        c.insertText(it->text, it->format);
    }
    c.endEditBlock();
}

ScriptNotifier *ScriptNotifier::instance()
{
    static QPointer<ScriptNotifier> notifier;
    if (!notifier)
        notifier = new ScriptNotifier;
    return notifier;
}

void convertWidgetTree(QWidget *root)
{
    if (!root || inQtDialog(root))
        return;
    convertWidget(root, Occasion::Switched);
    for (QWidget *w : root->findChildren<QWidget *>())
        if (!inQtDialog(w))
            convertWidget(w, Occasion::Switched);
    for (QAction *a : root->findChildren<QAction *>())
        convertAction(a);
}

void setDisplayScript(text::Script script)
{
    if (script == text::script() && (script == text::Script::Simplified || filter))
        return;
    text::setScript(script);
    Application::followScript(script);
    if (text::isTraditional(script) && !filter && qApp) {
        filter = new Filter(qApp);
        qApp->installEventFilter(filter);
    }
    if (text::isTraditional(script) || anyConverted) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!w->parentWidget())
                convertWidgetTree(w);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->parentWidget())
                convertWidgetTree(w);  // menus and pop-ups of a window
    }
    anyConverted = text::isTraditional(script);
    if (!anyConverted && filter)
        delete filter;
    emit ScriptNotifier::instance()->scriptChanged(script);
    // Widgets that draw their own texts draw them again.
    for (QWidget *w : QApplication::allWidgets())
        w->update();
}

}  // namespace forms
