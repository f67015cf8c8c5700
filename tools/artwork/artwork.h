// The artwork program: every picture of Qovari is drawn here from vector shapes.
// Each family of pictures lives in a file of its own and registers its pieces with
// ARTWORK_FAMILY; main.cpp renders them all (or the named ones) into resources/.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace artwork {

enum class Folder {
    Illustrations,  // resources/illustrations: looked up by name at run time (JPEG)
    Pictures,       // resources/pictures: fixed pictures of the windows
};

struct Piece {
    QString name;            // file name without extension, e.g. "F_2_MEI3"
    Folder folder = Folder::Illustrations;
    QSize size;
    QString format = "jpg";  // "jpg" (baseline JFIF, RGB) or "png" (keeps transparency)
    std::function<void(QPainter &)> draw;
    QColor background = Qt::white;  // Qt::transparent is honoured for PNG only
};

void add(Piece piece);
const std::vector<Piece> &pieces();

// Registers a family's pieces before main() runs.
struct Family {
    explicit Family(void (*registerPieces)()) { registerPieces(); }
};

// The Song face that the program itself shows (AR PL UMing), and a plain sans face
// for digits and small marks.
QFont songFont(qreal pixelSize, bool bold = false);
QFont sansFont(qreal pixelSize, bool bold = false);

}  // namespace artwork

#define ARTWORK_CAT2(a, b) a##b
#define ARTWORK_CAT(a, b) ARTWORK_CAT2(a, b)
#define ARTWORK_FAMILY(fn) \
    static const ::artwork::Family ARTWORK_CAT(artworkFamily_, __LINE__)(fn)
