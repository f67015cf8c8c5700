// The artwork program: every picture of Qovari is drawn here from vector shapes.
// Each family of pictures lives in a file of its own and registers its pieces with
// ARTWORK_FAMILY; main.cpp renders them all (or the named ones) into resources/.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QSize>
#include <QString>

#include <QPainterPath>

#include "text/Script.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace artwork {

enum class Folder {
    Illustrations,  // resources/illustrations: looked up by name at run time (JPEG)
    Pictures,       // resources/pictures: fixed pictures of the windows
    Icons,          // resources/icons: the program's icon as an icon theme lays it out
};

struct Piece {
    QString name;            // file name without extension, e.g. "F_2_MEI3"
    Folder folder = Folder::Illustrations;
    QSize size;
    // "jpg" (baseline JFIF, RGB), "png" (keeps transparency) or "png8" (a PNG of at most 256
    // colours: small to keep and to decode, for flat drawings shown as they are)
    QString format = "jpg";
    std::function<void(QPainter &)> draw;
    QColor background = Qt::white;  // Qt::transparent is honoured for PNG only
    // Pictures and illustrations are also drawn at twice their size into a sibling
    // folder (illustrations@2x, pictures@2x); the small icons also at three times.
    bool triple = false;
    // A text file written beside the picture whenever it is drawn: its path below the
    // output folder and its contents.
    QString sidecarPath = {};
    std::function<QByteArray()> sidecar = nullptr;
    // Further text files written beside the picture, each a path and its contents.
    std::vector<std::pair<QString, std::function<QByteArray()>>> moreSidecars = {};
    // The size the program shows the picture at, when its box stretches it: the drawing is
    // made at that size (scaled from `size` in each direction), so that the box shows it
    // pixel for pixel instead of resampling it at every paint. Empty: drawn at `size`.
    QSize shownAt = {};
};

void add(Piece piece);
const std::vector<Piece> &pieces();

// Registers a family's pieces before main() runs.
struct Family {
    explicit Family(void (*registerPieces)()) { registerPieces(); }
};

// How many pixels of the image one unit of the drawing covers (1, 2 or 3), for the few
// drawings whose detail follows the pixels they land on.
qreal pixelScale(const QPainter &p);

// The Song face that the program itself shows (AR PL UMing), and a plain sans face
// for digits and small marks.
QFont songFont(qreal pixelSize, bool bold = false);
QFont sansFont(qreal pixelSize, bool bold = false);

// Lettering: every text drawn into a picture goes through the program's own conversion, so
// that one drawing gives the picture in Simplified and in traditional characters.
// The pictures are drawn Simplified and in Taiwan's script; the Hong Kong display shows the
// same traditional drawings (the program's terms read the same in both).
text::Script script();
void setScript(text::Script script);
// The text in the script being drawn.
QString lettering(const QString &simplified);

template <typename T>
decltype(auto) lettered(T &&value)
{
    if constexpr (std::is_convertible_v<T, QString> && !std::is_arithmetic_v<std::decay_t<T>>)
        return lettering(QString(std::forward<T>(value)));
    else
        return std::forward<T>(value);
}

// QPainter::drawText and QPainterPath::addText with their texts lettered.
template <typename... A>
void drawText(QPainter &p, A &&...args)
{
    p.drawText(lettered(std::forward<A>(args))...);
}
template <typename... A>
void addText(QPainterPath &path, A &&...args)
{
    path.addText(lettered(std::forward<A>(args))...);
}

}  // namespace artwork

#define ARTWORK_CAT2(a, b) a##b
#define ARTWORK_CAT(a, b) ARTWORK_CAT2(a, b)
#define ARTWORK_FAMILY(fn) \
    static const ::artwork::Family ARTWORK_CAT(artworkFamily_, __LINE__)(fn)
