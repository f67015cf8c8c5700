// Zoom for a window's content, as a reader enlarges a page: Ctrl+wheel, Ctrl+plus and
// Ctrl+minus step between 100 % and 300 %, Ctrl+0 returns to 100 %. At 100 % everything has
// its design size. Zoomed, every control keeps its design place and size times the zoom,
// texts are set in their design font times the zoom, and pictures are drawn from their
// sharp drawings; the content's scroll bars follow, and the point at the centre of the view
// stays there.
#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QScrollArea;
class QWidget;

namespace forms {

class ContentZoom : public QObject {
    Q_OBJECT
public:
    // The steps of the zoom, from 100 % to 300 %.
    static const QList<qreal> &steps();

    // Zooms `content`, the widget that `area` scrolls, and the controls on it (those inside a
    // plain group box too) as they are placed now. Without an area the content keeps its size
    // and only its texts are zoomed (a text that fills its window). The keys work anywhere in
    // the content's window.
    ContentZoom(QScrollArea *area, QWidget *content);

    qreal factor() const { return factor_; }
    // Zooms to `factor`, held within 100 % and 300 %.
    void setFactor(qreal factor);
    void zoomIn();
    void zoomOut();
    void reset() { setFactor(1.0); }

    // Moves the controls of a window without a scrolled client into a scrolled one of the
    // window's client size, and zooms it.
    static ContentZoom *scrollClient(QWidget *window, const QSize &clientSize);

signals:
    void zoomed(qreal factor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Design {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        bool ownFont = false;
    };
    void record(QWidget *widget, bool geometry);
    void apply();

    QPointer<QScrollArea> area_;
    QPointer<QWidget> content_;
    QList<Design> designs_;
    qreal factor_ = 1.0;
    int wheelAngle_ = 0;
};

}  // namespace forms
