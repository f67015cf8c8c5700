// The table of the main window's texts in traditional characters, built into the program as
// resources/hant/conversions.txt: one text a line, "SIMPLIFIED<TAB>TAIWAN<TAB>HONG KONG",
// with "\n" and "\t" in a text written as \n and \t (and a backslash as \\). The shots tool
// writes it (shots --conversions FILE) from the conversions that the main window's first
// paint makes.
#pragma once

#include <QByteArray>
#include <QString>

namespace content {

// Seeds text's conversions with the built-in table; read once.
void SeedConversions();

// The table's text from the conversions known so far (text::knownConversions).
QByteArray WriteConversions();

// A text as a field of the table, and back.
QString escapeField(const QString &text);
QString unescapeField(const QString &field);

}  // namespace content
