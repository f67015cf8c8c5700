// The illustration store: the JPEG pictures that the feature dialogs show for the selected
// form, built into the program under names such as F_2_MEI3, HEAD05 or FO_12.
#pragma once

#include <QImage>

class GbText;

namespace content {

// Fills `bitmap` with the illustration of that name, matched without regard to case, and
// returns true. Returns false and leaves `bitmap` untouched when the store has no such
// picture. A picture that is present but cannot be decoded raises base::Error.
bool LoadIllustration(QImage &bitmap, const GbText &name);

// The names the store holds, in capitals.
QStringList IllustrationNames();

}  // namespace content
