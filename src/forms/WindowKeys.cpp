/*
 * Gives a window a shortcut, parented to it, that closes the window when the platform's standard
 * Close key is pressed.
 */
#include "forms/WindowKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace forms {

void addCloseKey(QWidget *window)
{
    auto *close = new QShortcut(QKeySequence::Close, window);
    close->setObjectName(QStringLiteral("CloseKey"));
    QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace forms
