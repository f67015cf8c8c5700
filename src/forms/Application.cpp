#include "base/Constants.h"
#include "Application.h"

#include "base/Error.h"
#include "Fonts.h"
#include "MessageBox.h"

#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace forms {

namespace {
QString &titleStore()
{
    static QString title;
    return title;
}
}  // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    installFonts();
    // Qt's own dialogs (file and print choosers, message box buttons) speak Chinese too,
    // and show dates and sizes the Chinese way, whatever the desktop's language.
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto *translator = new QTranslator(this);
    if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
    else
        delete translator;
}

QString Application::title()
{
    return titleStore();
}

void Application::setTitle(const QString &title)
{
    titleStore() = title;
    setApplicationDisplayName(QString());
    setApplicationName(title);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showException(std::current_exception());
    }
    return false;
}

void Application::showException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const base::Error &e) {
        showException(e.message());
    } catch (const std::exception &e) {
        showException(QString::fromUtf8(e.what()));
    } catch (...) {
        // Anything else is shown as an error with an empty message.
        showException(QString());
    }
}

void Application::showException(const QString &message)
{
    messageBox(QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                 : QApplication::activeWindow(),
               message, title(), MsgIcon::Error, MsgButtons::Ok);
}

void installFonts()
{
    // Song/Ming faces in order of preference; the first one installed stands in for 宋体.
    static const char *const candidates[] = {"AR PL UMing CN", "AR PL UMing TW", "AR PL SungtiL GB",
                                             "Noto Serif CJK SC", "WenQuanYi Zen Hei"};
    const QStringList families = QFontDatabase::families();
    QStringList substitutes;
    for (const char *c : candidates)
        if (families.contains(QString::fromUtf8(c)))
            substitutes << QString::fromUtf8(c);
    if (!substitutes.isEmpty())
        QFont::insertSubstitutions(base::defaultFontFamily(), substitutes);
    QApplication::setFont(songFont(base::kDefaultFontPixels));
}

}  // namespace forms
