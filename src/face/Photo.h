// Loading a photo for reading the face on it: JPEG or PNG, turned upright by its EXIF
// orientation, and brought to a working copy of about 1000 to 1500 pixels on its longer side
// (large photos are read row by row into the copy, never whole; small ones are scaled up so
// that a small face is still found).
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <stdexcept>

namespace face {

// Why a photo could not be read; the message names the file.
class PhotoError : public std::runtime_error {
public:
    enum class Kind { Unreadable, NotImage, Damaged };
    PhotoError(Kind kind, const QString &message) : std::runtime_error(message.toStdString()), kind_(kind) {}
    Kind kind() const { return kind_; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    Kind kind_;
};

struct Photo {
    QString path;
    QSize size;          // the upright photo in its own pixels
    QImage colour;       // the upright working copy, Format_RGB32
    QImage grey;         // the same in grey (Format_Grayscale8): what the face is read on
    double scale = 1.0;  // working copy pixels per photo pixel
};

// The longer side of the working copy: photos longer than kMaxWorkSide are brought down to
// it, photos shorter than kMinWorkSide up to that.
inline constexpr int kMinWorkSide = 1000;
inline constexpr int kMaxWorkSide = 1500;

// Reads the photo at `path`. Throws PhotoError when the file cannot be opened (Unreadable),
// is neither JPEG nor PNG (NotImage), or is cut off or corrupt (Damaged: nothing half read).
Photo loadPhoto(const QString &path);

// The grey value the face is read on: the same weights for a colour photo as for a grey one
// made from it with these weights, so that both read alike.
inline int greyOf(int r, int g, int b)
{
    return (r * 11 + g * 16 + b * 5) / 32;
}

// The EXIF orientation (1 to 8) in an APP1 EXIF block's contents ("Exif\0\0" and the TIFF
// data) or in a PNG eXIf chunk (the TIFF data alone); 1 when it holds none.
int exifOrientation(const QByteArray &exif);

}  // namespace face
