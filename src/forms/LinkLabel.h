// A link label: blue, underlined, with the pointing-hand cursor; a click runs its handler.
#pragma once

#include "Controls.h"

namespace forms {

class LinkLabel : public Label {
    Q_OBJECT
public:
    LinkLabel(QWidget *parent, const QString &caption, int pixelSize);
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

}  // namespace forms
