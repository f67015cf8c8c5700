// Where a picture box reads a drawing from when it first needs it: a picture on a tab behind
// another, or a sharp drawing that a box never enlarges, is then never decoded.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace text {
class GbText;
}

namespace forms {

class PictureSource {
public:
    virtual ~PictureSource() = default;
    // The drawing, or a null image when there is none. A damaged one may throw.
    virtual QImage read() const = 0;
    // The size read() gives, where the source knows it without decoding; an empty size
    // otherwise.
    virtual QSize size() const { return QSize(); }
};

// One of the program's named pictures (content::LoadPicture), lettered in the display's script
// when it is read.
std::unique_ptr<PictureSource> namedPicture(const QString &name);
// The same picture drawn at twice its size (content::LoadPicture2x), or none; a JPEG in three
// bytes a pixel, as a box only shows it.
std::unique_ptr<PictureSource> namedPicture2x(const QString &name);
// The illustration of that name drawn at twice its size (content::LoadIllustration2x), or none.
std::unique_ptr<PictureSource> sharpIllustration(const text::GbText &name);

}  // namespace forms
