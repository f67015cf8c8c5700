// What a screen reader sees of the form layer's own widgets: the check list as a list of
// checkable items with a toggle action, link labels as links, picture boxes as pictures
// (or as buttons when a click opens something). Qt's own controls bring their own.
#pragma once

namespace forms {

// Registers the accessibility interfaces of the form layer's widgets with Qt; the widgets
// call it when they are made, so it runs once before any of them can be asked for.
void installAccessibleFactory();

}  // namespace forms
