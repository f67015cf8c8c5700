/*
 * Reads a built-in memo text by class and member name and splits it into lines. One trailing
 * newline is dropped so that it adds no empty last line, and a missing file logs a warning and
 * gives no lines.
 */
#include "FormText.h"

#include <QFile>

namespace content {

QStringList FormText(const QString &className, const QString &member)
{
    QFile file(QStringLiteral(":/forms/%1.%2.txt").arg(className, member));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Qovari: the built-in text %s.%s is missing", qUtf8Printable(className), qUtf8Printable(member));
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

}  // namespace content
