// The fixed pictures of the windows (header pictures, diagrams, icons, glyphs), built into
// the program under resources/pictures. They are part of the windows' definitions.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace content {

// The named picture (a .jpg or .png of that name), or a null image when there is none.
// A damaged JPEG raises forms::Error.
QImage LoadPicture(const QString &name);

// The named picture as an icon; an empty icon when there is none.
QIcon LoadIcon(const QString &name);

}  // namespace content
