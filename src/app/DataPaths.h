// The program's identity on the desktop, and where it keeps its settings file and finds its
// help page: beside the executable for a portable run, in the user's and the system's
// folders for an installed one.
#pragma once

#include <QString>

namespace app {

// The application id: the desktop entry's, the metainfo's and the icon's name.
inline QString appId()
{
    return QStringLiteral("io.github.qovari.Qovari");
}

// The ASCII application name: the window's WM_CLASS, and the folder name under the user's
// config folder and under the data folders.
inline QString appName()
{
    return QStringLiteral("qovari");
}

// Gives the application its name and desktop file name, so that the window system matches
// its window to the desktop entry and QStandardPaths names the program's folders.
void setIdentity();

// A portable run: the executable's folder holds a dat folder that exists and can be written.
bool isPortable(const QString &appDir);

// The placement file. A portable run keeps it at appDir + "dat/set.ini"; otherwise it is
// set.ini in the user's config folder for the program ($XDG_CONFIG_HOME/qovari), which is
// created here so that the first close can write the file.
QString settingsFile(const QString &appDir);

// The help page. A portable run has it at appDir + "dat/help.html"; otherwise it is the one
// the data folders hold (qovari/help.html under $XDG_DATA_HOME and $XDG_DATA_DIRS), then the
// one in the installed prefix relative to the executable (../share/qovari/help.html), then
// one in a dat folder that exists but cannot be written (a read-only copy of the program's
// folder). Empty when there is none.
QString helpPage(const QString &appDir);

}  // namespace app
