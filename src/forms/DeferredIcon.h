// An icon whose pictures are made the first time any of them is asked for (painted, or
// handed to the window system), so that an icon nobody shows costs nothing.
#pragma once

#include <QIcon>

#include <functional>

namespace forms {

QIcon deferredIcon(std::function<QIcon()> make);

}  // namespace forms
