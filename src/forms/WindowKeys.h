// The desktop's key for closing a window that is not the main one: Ctrl+W (the platform's
// Close key), beside Esc, which the window handles itself.
#pragma once

class QWidget;

namespace forms {

// Ctrl+W anywhere in `window` closes it.
void addCloseKey(QWidget *window);

}  // namespace forms
