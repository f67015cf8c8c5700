#include "GlyphIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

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

QList<QPixmap> pixmaps(const QList<QImage> &images)
{
    QList<QPixmap> out;
    for (const QImage &image : images)
        if (!image.isNull())
            out << QPixmap::fromImage(image);
    return out;
}

class GlyphEngine : public QIconEngine {
public:
    GlyphEngine(const QList<QPixmap> &normal, const QList<QPixmap> &disabled) : normal_(normal), disabled_(disabled)
    {
        if (disabled_.isEmpty())
            for (const QPixmap &pm : normal_)
                disabled_ << greyed(pm);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QSize actual = best(mode, size).size();
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap source = best(mode, size);
        const QSize wanted = actualSize(size, mode, state);
        if (source.size() == wanted || wanted.isEmpty())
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
        for (const QPixmap &pm : drawings(mode))
            sizes << pm.size();
        return sizes;
    }

    QIconEngine *clone() const override { return new GlyphEngine(*this); }
    QString key() const override { return QStringLiteral("glyph"); }

private:
    const QList<QPixmap> &drawings(QIcon::Mode mode) const { return mode == QIcon::Disabled ? disabled_ : normal_; }

    // The smallest drawing that covers `size`, or else the largest.
    QPixmap best(QIcon::Mode mode, const QSize &size) const
    {
        const QList<QPixmap> &list = drawings(mode);
        QPixmap found;
        for (const QPixmap &pm : list)
            if (pm.width() >= size.width() && pm.height() >= size.height() &&
                (found.isNull() || pm.width() * pm.height() < found.width() * found.height()))
                found = pm;
        if (found.isNull())
            for (const QPixmap &pm : list)
                if (found.isNull() || pm.width() * pm.height() > found.width() * found.height())
                    found = pm;
        return found;
    }

    QList<QPixmap> normal_, disabled_;
};

}  // namespace

QIcon GlyphIcon(const QList<QImage> &normal, const QList<QImage> &disabled)
{
    const QList<QPixmap> n = pixmaps(normal);
    if (n.isEmpty())
        return QIcon();
    return QIcon(new GlyphEngine(n, pixmaps(disabled)));
}

}  // namespace content
