/*
 * Builds the windows' font: the default family at a pixel height, optionally bold, with a serif
 * style hint.
 */
#include "Fonts.h"

#include "base/Constants.h"

namespace forms {

QFont songFont(int pixelSize, bool bold)
{
    QFont f(base::defaultFontFamily());
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleHint(QFont::Serif);
    return f;
}

}  // namespace forms
