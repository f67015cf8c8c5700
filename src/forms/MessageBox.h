// Message boxes with an owner, a text, a title, an icon and a fixed set of buttons.
// The texts are shown as plain text, never interpreted as markup.
#pragma once

#include <QString>

class QWidget;

namespace forms {

enum class MsgIcon { None, Information, Error };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

// Shows the box modally over its owner (centred on the screen without one) and returns the
// button that closed it; the close box counts as OK, or as No in a Yes/No box.
MsgAnswer messageBox(QWidget *owner, const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons);

}  // namespace forms
