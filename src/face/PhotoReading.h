// A photo read whole: the photo, the faces found on it, and the reading of the chosen one;
// and the two things made from it outside the photo window: the JSON of `qovari --measure`
// and the photo drawn with its overlays.
#pragma once

#include "face/FaceReading.h"
#include "face/Photo.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTransform>

namespace face {

struct PhotoReading {
    Photo photo;
    std::vector<QRect> faces;  // in the working copy's pixels, largest first
    int chosen = -1;           // the face read; -1 when none was found
    FaceReading reading;       // in photo pixels
};

// Finds the faces on the photo and reads the largest.
PhotoReading readPhoto(Photo photo, const ShapeModel &model);
// Reads face `index` of the photo's faces instead.
void chooseFace(PhotoReading &r, int index, const ShapeModel &model);

// The JSON object that `qovari --measure` prints: image, faces, landmarks, positions (for the
// sex), measures and suggestions.
QByteArray measureJson(const PhotoReading &r, content::Sex sex);

// What renderPhoto draws over the photo.
enum Overlay {
    ThreeZoneLines = 0x1,  // the four lines with the zones' heights and ratios
    PalaceRings = 0x2,     // the twelve palaces' rings, named
    AnnualNumbers = 0x4,   // the 100 positions, numbered
    FacePoints = 0x8,      // the 68 points, small
};

// The upright photo (its working copy, or scaled to `width` pixels wide when width > 0) with
// the overlays of the chosen face drawn on it; `ringedAge` (1-100) rings that year's place.
// The photo window shows the same drawing; a report can put it on a page.
QImage renderPhoto(const PhotoReading &r, int overlays, content::Sex sex, int ringedAge = 0, int width = 0);

// The proposals as lines of text for a list or a report, one per proposal: the rule, e.g.
// "眉短：眉长为眼长的 0.82 倍，不及目".
QStringList suggestionLines(const FaceReading &reading);

}  // namespace face

namespace face {

// The dark edge of every mark drawn on a photo: with it, a mark's own colour reads on light
// and dark skin and backgrounds alike.
QColor overlayEdge();

// Draws the overlays of the reading with a painter whose device shows the photo through
// `photoToDevice` (photo pixels to the device's).
void paintOverlays(QPainter &p, const FaceReading &reading, const QTransform &photoToDevice, int overlays, content::Sex sex,
                   int ringedAge);

}  // namespace face
