// The illustration store: the JPEG pictures that the feature dialogs show for the selected
// form, built into the program under names such as F_2_MEI3, HEAD05 or FO_12.
#pragma once

#include <QImage>

namespace text {
class GbText;
}  // namespace text

namespace content {

// Fills `bitmap` with the illustration of that name, matched without regard to case, and
// returns true. Returns false and leaves `bitmap` untouched when the store has no such
// picture. A picture that is present but cannot be decoded raises base::Error.
bool LoadIllustration(QImage &bitmap, const text::GbText &name);

// The same illustration drawn at twice its size, for scaled screens and stretched boxes:
// fills `bitmap` with it (devicePixelRatio 2) and returns true, or returns false and leaves
// `bitmap` untouched when the program has no 2x drawing of that name. A 2x drawing that
// cannot be decoded raises base::Error.
bool LoadIllustration2x(QImage &bitmap, const text::GbText &name);

}  // namespace content
