#include "Application.h"

#include "base/Constants.h"

#include "base/Error.h"
#include "DeferredIcon.h"
#include "Fonts.h"
#include "MessageBox.h"

#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>

#include <new>

namespace forms {

namespace {
QString &titleStore()
{
    static QString title;
    return title;
}

// The platform's style, except that the menu bar's overflow button gets its picture only
// when the button is painted. QMenuBar asks for that picture when it is created, and Qt
// then loads every image format plugin to ask whether it reads PNG; the button shows only
// when the menus do not fit the bar.
class Style : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        QPointer<QStyle> base = baseStyle();
        return deferredIcon([base, which, rightToLeft] {
            if (!base)
                return QIcon();
            QStyleOption direction;
            direction.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
            return base->standardIcon(which, &direction);
        });
    }
};
}  // namespace

namespace {
QPointer<QTranslator> &qtTranslator()
{
    static QPointer<QTranslator> tried;
    return tried;
}

// Qt's locale for the display's script: dates, sizes and Qt's own texts.
QLocale localeOf(text::Script script)
{
    switch (script) {
    case text::Script::Taiwan:
        return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
    case text::Script::HongKong:
        return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::HongKong);
    case text::Script::Simplified:
        break;
    }
    return QLocale(QLocale::Chinese, QLocale::China);
}

// Qt has one traditional translation (zh_TW); Hong Kong takes it too.
bool loadQtTranslation(QTranslator *translator, text::Script script)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString name = text::isTraditional(script) ? QStringLiteral("qtbase_zh_TW") : QStringLiteral("qtbase_zh_CN");
    return translator->load(name, folder);
}
}  // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    installFonts();
    // Qt's own dialogs (file and print choosers, message box buttons) show dates and sizes
    // the Chinese way, whatever the desktop's language; their texts are translated when one
    // first opens (useQtTranslations).
    QLocale::setDefault(localeOf(text::script()));
    setStyle(new Style(QStyleFactory::create(style()->name())));
}

void Application::useQtTranslations()
{
    // Tried once per application object; the translator stays its child even when no
    // translation was found, so that the next call does not look again.
    QPointer<QTranslator> &tried = qtTranslator();
    if (tried || !qApp)
        return;
    tried = new QTranslator(qApp);
    if (loadQtTranslation(tried, text::script()))
        installTranslator(tried);
}

void Application::followScript(text::Script script)
{
    QLocale::setDefault(localeOf(script));
    // Once Qt's texts are in use, they change with the script: a new translator replaces the
    // old one, and Qt's widgets translate themselves again.
    QPointer<QTranslator> &tried = qtTranslator();
    if (!tried || !qApp)
        return;
    removeTranslator(tried);
    delete tried;
    tried = new QTranslator(qApp);
    if (loadQtTranslation(tried, script))
        installTranslator(tried);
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
    // A text box's or scroll bar's own context menu is made while this event is handled.
    if (event->type() == QEvent::ContextMenu)
        useQtTranslations();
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
    } catch (const std::bad_alloc &) {
        // What failed is given up; the program goes on with what memory it has.
        showException(QStringLiteral("内存不足"));
    } catch (const std::exception &e) {
        showException(QString::fromUtf8(e.what()));
    } catch (...) {
        // Anything else is shown as an error with an empty message.
        showException(QString());
    }
}

void Application::showException(const QString &message)
{
    messageBox(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow(), message,
               title(), MsgIcon::Error, MsgButtons::Ok);
}

void installFonts()
{
    // Song/Ming faces in order of preference; the first one installed stands in for 宋体.
    static const char *const candidates[] = {"AR PL UMing CN", "AR PL UMing TW", "AR PL SungtiL GB", "Noto Serif CJK SC",
                                             "WenQuanYi Zen Hei"};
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
