// The fixed pictures of the windows (header pictures, diagrams, icons, glyphs), built into
// the program under resources/pictures. They are part of the windows' definitions.
//
// Beside them the program may carry the same drawings at twice their size
// (resources/pictures@2x) and, for icons and glyphs, at three times (pictures@3x), for
// scaled screens and stretched boxes. These are optional: without one the 1x is shown.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

namespace content {

// A drawing with lettering may come twice: as it is, and lettered in traditional characters
// under hant/ (":/pictures/X.jpg" and ":/hant/pictures/X.jpg"). In a traditional display this
// gives the resource path of the traditional drawing where there is one, else `path`. Every
// picture and illustration is read through it.
QString TraditionalVariant(const QString &path);

// The named picture (a .jpg or .png of that name), or a null image when there is none;
// a missing picture is logged as a warning. A damaged JPEG raises base::Error.
QImage LoadPicture(const QString &name);
// Whether the program has a picture of that name.
bool HasPicture(const QString &name);

// The named picture drawn at twice its size, with devicePixelRatio 2, or a null image
// when the program has none (silently). A damaged JPEG raises base::Error.
QImage LoadPicture2x(const QString &name);

// The size of the named picture, read from its header without decoding it; an empty size
// when there is no such picture or its header cannot be read. A damaged JPEG raises
// base::Error.
QSize PictureSize(const QString &name);

// The same, a JPEG decoded into `format` (DecodeJpeg): QImage::Format_RGB888 holds a drawing
// that is only shown in three bytes a pixel instead of four.
QImage LoadPicture2x(const QString &name, QImage::Format format);

// The named picture as an icon, with its 2x and 3x drawings as larger sizes where there
// are any; an empty icon when there is none.
QIcon LoadIcon(const QString &name);
// One icon of several pictures, each of its own size, with their larger drawings.
QIcon LoadIcon(const QStringList &names);

// A button's glyph: the named picture, with its "_disabled" twin for the disabled state
// where there is one, each with its 2x and 3x drawings where there are any.
QIcon LoadGlyph(const QString &name);

}  // namespace content
