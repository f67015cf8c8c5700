// The reading text table: every interpretation the program gives, one paragraph each,
// under an integer reading ID.
#pragma once

#include "text/GbText.h"

namespace content {

// The reading text stored under `id`, whole, as GB2312 text; the empty text for an ID
// without one.
text::GbText ReadingText(int id);

}  // namespace content
