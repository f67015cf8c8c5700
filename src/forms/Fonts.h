#pragma once

#include <QFont>

namespace forms {

// 宋体 at the given pixel height (the em height, as the windows are designed).
QFont songFont(int pixelSize, bool bold = false);

}  // namespace forms
