#include "PictureViewer.h"

#include "Controls.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace forms {

PictureViewer::PictureViewer(const QImage &picture, const QImage &sharp, const QString &title, QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("PictureViewer"));
    setWindowTitle(title.isEmpty() ? QStringLiteral("图片") : title);

    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("ScrollBox"));
    area->setFrameShape(QFrame::NoFrame);
    area->setAlignment(Qt::AlignCenter);
    area->setWidgetResizable(false);
    box_ = new PictureBox(nullptr, PictureBox::Mode::Stretch);
    box_->setObjectName(QStringLiteral("Picture"));
    box_->setAccessibleName(windowTitle());
    box_->setPicture(picture, sharp);
    box_->setFixedSize(picture.size() * kScale);
    area->setWidget(box_);
    box_->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);

    // The whole picture where the screen holds it; the screen's size less a margin where not.
    QSize size = box_->size() + QSize(2, 2);
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen)
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
}

// A double-click on the picture closes it again (rather than opening it once more).
bool PictureViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == box_ && event->type() == QEvent::MouseButtonDblClick) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace forms
