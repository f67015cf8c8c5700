// PNG decoding with libpng, for the program's own pictures (8-bit colour, with or without
// transparency). Damaged data raises base::Error.
#pragma once

#include <QByteArray>
#include <QImage>

namespace content {

// Decodes a PNG of 8-bit colour into Format_ARGB32 when it has transparency and into
// Format_RGB32 when not, and a palette PNG into Format_Indexed8, the formats Qt's own reader
// gives such pictures; other kinds (grey, 16 bits per channel) are read by Qt's reader.
// Reading them here spares the start Qt's search of its image format plugins. Throws
// base::Error when the data is not a readable PNG, has a chunk longer than the data, or
// declares an absurd size.
QImage DecodePng(const QByteArray &data);

// The width and height a PNG's header declares, without decoding it; an empty size when the
// data does not begin with a PNG header.
QSize PngSize(const QByteArray &data);

}  // namespace content
