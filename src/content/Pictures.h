// The fixed pictures of the windows (header pictures, diagrams, icons, glyphs), built into
// the program under resources/pictures. They are part of the windows' definitions.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace content {

// The named picture (a .jpg or .png of that name), or a null image when there is none;
// a missing picture is logged as a warning. A damaged JPEG raises base::Error.
QImage LoadPicture(const QString &name);
// Whether the program has a picture of that name.
bool HasPicture(const QString &name);

// The named picture as an icon; an empty icon when there is none.
QIcon LoadIcon(const QString &name);

// A button's glyph: the named picture, with its "_disabled" twin for the disabled state
// where there is one.
QIcon LoadGlyph(const QString &name);

}  // namespace content
