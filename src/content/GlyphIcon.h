// An icon made of a button's glyph pictures that keeps nothing in Qt's pixmap cache. Qt's
// own pixmap icons put every pixmap they draw into QPixmapCache under a key of that icon's
// own: as every dialog builds its buttons' glyphs anew, each opening of a dialog left about
// 4 KB there, up to the cache's 10 MB limit. A glyph is drawn from the drawing that fits
// the size asked for, so there is nothing worth caching.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace content {

// The icon of the drawings `normal` (the glyph's own size first, then larger ones), and of
// `disabled` in the disabled mode (`normal` greyed when it is empty). Without a drawing
// the icon is null.
QIcon GlyphIcon(const QList<QImage> &normal, const QList<QImage> &disabled = {});

// A drawing known by its size, read by the icon only when a pixmap of it is first wanted:
// on a screen at 1x the larger drawings are never decoded.
struct LazyDrawing {
    QSize size;
    QString path;  // what `read` is given
};
using DrawingReader = QImage (*)(const QString &path);

// The same icon, of drawings read when first drawn. Drawings of an empty size are left out.
QIcon GlyphIcon(const QList<LazyDrawing> &normal, const QList<LazyDrawing> &disabled, DrawingReader read);

}  // namespace content
