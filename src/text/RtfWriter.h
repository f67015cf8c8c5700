// The program's RTF writer: a rich-text document as RTF bytes that Word and LibreOffice read
// back with the same text and look.
//
// The output is 7-bit ASCII: `{\rtf1\ansi\ansicpg936\deff0`, a font table (宋体 at index 0,
// then every other family used, all with the GB2312 charset 134), a colour table, then the
// paragraphs separated by \par, each run carrying its font (for Latin and Chinese text
// alike: \loch, \hich and \dbch), size, colour, bold, italic, underline and strike-out.
// A space after a space is written as "{ }", since LibreOffice reads a run of spaces
// otherwise as other characters. Every non-ASCII character is written as \uN followed by its
// GB2312 bytes as \'hh (under \uc2), or by "?" when GB2312 lacks it (under \uc1); characters
// outside the basic plane become their two UTF-16 halves. Font sizes are written within what
// RTF's 16-bit numbers hold: 0.5 to 16383.5 points.
//
// Text shown in a traditional script is written for code page 950: \ansicpg950, fonts with
// the Big5 charset 136, \lang1028 (Taiwan) or \lang3076 (Hong Kong), and the fallback of
// each \uN in Big5 bytes where Big5 has the character.
#pragma once

#include "text/Script.h"

#include <QByteArray>
#include <QColor>

class QTextDocument;

namespace text {

// Text without a colour of its own is written in `automatic` when that is valid (a pane
// shows such text in its palette's colour, which the file cannot know), else as RTF's
// automatic colour.
QByteArray WriteRtf(const QTextDocument &document, Script script = Script::Simplified, const QColor &automatic = QColor());

}  // namespace text
