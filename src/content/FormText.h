// The texts of the windows' memos, built into the program as resources/forms/
// <Class>.<Member>.txt, one memo line per file line.
#pragma once

#include <QString>
#include <QStringList>

namespace content {

// The lines of a window's memo; no lines when the window has no such text.
QStringList FormText(const QString &className, const QString &member);

}  // namespace content
