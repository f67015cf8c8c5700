#include "DataPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

namespace app {

void setIdentity()
{
    // No organisation name: it would add a folder level to the config and data paths.
    QCoreApplication::setApplicationName(appName());
    QGuiApplication::setDesktopFileName(appId());
}

bool isPortable(const QString &appDir)
{
    const QFileInfo dat(appDir + QStringLiteral("dat"));
    return dat.isDir() && dat.isWritable();
}

QString settingsFile(const QString &appDir)
{
    const QString portable = appDir + QStringLiteral("dat/set.ini");
    if (isPortable(appDir))
        return portable;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Without a home folder there is no config folder either: the portable path then stands,
    // and since it cannot be written the placement is simply not saved.
    if (folder.isEmpty())
        return portable;
    QDir().mkpath(folder);
    return folder + QStringLiteral("/set.ini");
}

QString helpPage(const QString &appDir)
{
    const QString beside = appDir + QStringLiteral("dat/help.html");
    if (isPortable(appDir))
        return beside;
    const QString located = QStandardPaths::locate(QStandardPaths::AppDataLocation, QStringLiteral("help.html"));
    if (!located.isEmpty())
        return located;
    const QString relative = QDir::cleanPath(appDir + QStringLiteral("../share/") + appName() + QStringLiteral("/help.html"));
    if (QFileInfo(relative).isFile())
        return relative;
    if (QFileInfo(beside).isFile())
        return beside;
    return {};
}

}  // namespace app
