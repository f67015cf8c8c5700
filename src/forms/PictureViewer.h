// A picture alone in a window of its own, at twice its natural size, drawn from its sharp
// drawing where it has one; scroll bars where the screen is smaller. Esc, or a double-click
// on the picture, closes it.
#pragma once

#include <QDialog>
#include <QImage>

namespace forms {

class PictureBox;

class PictureViewer : public QDialog {
    Q_OBJECT
public:
    // `sharp` may be null: the picture is then stretched. `title` names what it shows.
    PictureViewer(const QImage &picture, const QImage &sharp, const QString &title, QWidget *owner = nullptr);

    // How many times its natural size the picture is shown.
    static constexpr int kScale = 2;

    PictureBox *picture() const { return box_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PictureBox *box_ = nullptr;
};

}  // namespace forms
