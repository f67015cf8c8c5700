// Constants that every layer shares.
#pragma once

#include <QString>

namespace base {

// The title of the application and of its main window.
inline QString appTitle()
{
    return QStringLiteral("Qovari面相手相V1.0");
}

// The windows' font: 宋体, 12 pixels high (9 points at 96 per inch), as they are designed.
inline QString defaultFontFamily()
{
    return QStringLiteral("宋体");
}
inline constexpr int kDefaultFontPixels = 12;

}  // namespace base
