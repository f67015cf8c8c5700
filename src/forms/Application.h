// The application object: title, fonts, style, Qt's translations, and the general error
// display. Qt lets no exception cross its event loop, so notify() catches what leaves an
// event handler, shows its message and lets the program go on.
#pragma once

#include "text/Script.h"

#include <QApplication>

#include <exception>

namespace forms {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The application's title, used by the error display and plain message boxes.
    static QString title();
    static void setTitle(const QString &title);

    // Qt's own texts in Chinese: the file and print choosers, the standard context menus of
    // text boxes and scroll bars. Loaded the first time one of them is about to be made (the
    // choosers call this, and so does every context menu event), not at start-up, where
    // nothing shows them.
    static void useQtTranslations();
    // Qt's locale and, once loaded, Qt's translation for the display's script (Qt's zh_TW for
    // both traditional scripts). Called by setDisplayScript().
    static void followScript(text::Script script);

    // The general error display: a message box titled with the application's title,
    // the error icon and the error's message ("内存不足" when memory ran out).
    static void showException(const QString &message);
    static void showException(std::exception_ptr error);
};

// Makes the face 宋体 resolve to an installed Song/Ming face and sets the program's
// default font (宋体, 12 pixels). Called by the Application constructor.
void installFonts();

}  // namespace forms
