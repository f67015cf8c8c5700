#include "base/Constants.h"
#include "Fonts.h"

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
