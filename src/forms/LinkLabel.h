// A link label: blue, underlined, with the pointing-hand cursor; a click emits clicked().
// It takes the keyboard focus (Tab), shows a focus frame, and Enter or Space opens it as a
// click does; a screen reader hears it as a link.
#pragma once

#include "Controls.h"

namespace forms {

class LinkLabel : public Label {
    Q_OBJECT
public:
    LinkLabel(QWidget *parent, const QString &caption, int pixelSize);
    // Emits clicked(), as a click with the mouse does.
    void click();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace forms
