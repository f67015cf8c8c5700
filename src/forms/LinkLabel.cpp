#include "LinkLabel.h"

#include "Fonts.h"

#include <QMouseEvent>

namespace forms {

LinkLabel::LinkLabel(QWidget *parent, const QString &caption, int pixelSize) : Label(parent, caption)
{
    QFont f = songFont(pixelSize);
    f.setUnderline(true);
    setFont(f);
    setColor(Qt::blue);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        runHandler(onClick);
    Label::mouseReleaseEvent(event);
}

}  // namespace forms
