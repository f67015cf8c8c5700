// Help → 关于 Qovari: the program's version, its licence, the libraries and font it uses,
// and where it keeps its settings and finds its help page.
#pragma once

#include <QString>

class QWidget;

namespace app {

// The text of the box (plain text, one fact a line).
QString aboutText(const QString &appDir);

// Shows the box, modal over `owner`.
void showAbout(QWidget *owner, const QString &appDir);

}  // namespace app
