#include "GlyphIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <utility>

namespace content {

namespace {

// A glyph without its disabled twin, as a disabled one: grey, half transparent.
QPixmap greyed(const QPixmap &pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    return QPixmap::fromImage(image);
}

// One drawing of the icon: its size, and its pixmap, made when first wanted: from the image
// `read` gives for `path`, or, for the disabled look of a glyph without a twin, from the
// normal drawing `greyedFrom` greyed.
struct Drawing {
    QSize size;
    QString path;
    qsizetype greyedFrom = -1;
    mutable QPixmap pixmap;
    mutable bool made = false;
};

class GlyphEngine : public QIconEngine {
public:
    GlyphEngine(QList<Drawing> normal, QList<Drawing> disabled, DrawingReader read)
        : normal_(std::move(normal)), disabled_(std::move(disabled)), read_(read)
    {
        if (disabled_.isEmpty())
            for (qsizetype i = 0; i < normal_.size(); ++i) {
                Drawing d;
                d.size = normal_[i].size;
                d.greyedFrom = i;
                disabled_ << d;
            }
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QSize actual = best(mode, size).size;
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap source = made(best(mode, size));
        const QSize wanted = actualSize(size, mode, state);
        if (source.size() == wanted || wanted.isEmpty() || source.isNull())
            return source;
        return source.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap pm = pixmap(rect.size(), mode, state);
        QRect target(QPoint(), pm.size());
        target.moveCenter(rect.center());
        painter->drawPixmap(target, pm);
    }

    // The glyph's own size first: a button takes it as its icon size.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const Drawing &d : drawings(mode))
            sizes << d.size;
        return sizes;
    }

    QIconEngine *clone() const override { return new GlyphEngine(*this); }
    QString key() const override { return QStringLiteral("glyph"); }

private:
    const QList<Drawing> &drawings(QIcon::Mode mode) const { return mode == QIcon::Disabled ? disabled_ : normal_; }

    // The smallest drawing that covers `size`, or else the largest; of two of the same size
    // the later (an icon's own 32-pixel drawing over its 16-pixel one drawn twice).
    const Drawing &best(QIcon::Mode mode, const QSize &size) const
    {
        const QList<Drawing> &list = drawings(mode);
        const auto area = [](const Drawing &d) { return d.size.width() * d.size.height(); };
        const Drawing *found = nullptr;
        for (const Drawing &d : list)
            if (d.size.width() >= size.width() && d.size.height() >= size.height() && (!found || area(d) <= area(*found)))
                found = &d;
        if (!found)
            for (const Drawing &d : list)
                if (!found || area(d) >= area(*found))
                    found = &d;
        return *found;  // the engine is made only with drawings
    }

    // The drawing's pixmap, read (or greyed) the first time it is wanted.
    const QPixmap &made(const Drawing &d) const
    {
        if (!d.made) {
            d.made = true;
            if (d.greyedFrom >= 0) {
                const QPixmap &normal = made(normal_[d.greyedFrom]);
                if (!normal.isNull())
                    d.pixmap = greyed(normal);
            } else if (read_) {
                try {
                    d.pixmap = QPixmap::fromImage(read_(d.path));
                } catch (...) {
                    // A drawing that cannot be read shows nothing, as a missing one does.
                }
            }
        }
        return d.pixmap;
    }

    QList<Drawing> normal_, disabled_;
    DrawingReader read_;
};

QList<Drawing> madeDrawings(const QList<QImage> &images)
{
    QList<Drawing> out;
    for (const QImage &image : images)
        if (!image.isNull()) {
            Drawing d;
            d.pixmap = QPixmap::fromImage(image);
            d.size = d.pixmap.size();
            d.made = true;
            out << d;
        }
    return out;
}

QList<Drawing> lazyDrawings(const QList<LazyDrawing> &drawings)
{
    QList<Drawing> out;
    for (const LazyDrawing &l : drawings)
        if (!l.size.isEmpty()) {
            Drawing d;
            d.size = l.size;
            d.path = l.path;
            out << d;
        }
    return out;
}

}  // namespace

QIcon GlyphIcon(const QList<QImage> &normal, const QList<QImage> &disabled)
{
    QList<Drawing> n = madeDrawings(normal);
    if (n.isEmpty())
        return QIcon();
    return QIcon(new GlyphEngine(std::move(n), madeDrawings(disabled), nullptr));
}

QIcon GlyphIcon(const QList<LazyDrawing> &normal, const QList<LazyDrawing> &disabled, DrawingReader read)
{
    QList<Drawing> n = lazyDrawings(normal);
    if (n.isEmpty() || !read)
        return QIcon();
    return QIcon(new GlyphEngine(std::move(n), lazyDrawings(disabled), read));
}

}  // namespace content
