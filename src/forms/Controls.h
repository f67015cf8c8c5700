// The controls that the windows are built from, each a thin Qt widget with the settings
// and events that the windows use. Geometry is given in client pixels by the window.
#pragma once

#include "PictureSource.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QRadioButton;

namespace forms {

// Places a control: object name, parent and client rectangle.
template <typename T>
T *place(T *control, const char *name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// Runs an event handler; an error that leaves it is shown by the general error display.
void runHandler(const std::function<void()> &handler);

// A slot for connect() that runs `handler` through runHandler: a handler reached by a call
// (a test's click()) shows its error as one reached through the event loop does.
template <typename Handler>
auto guarded(Handler handler)
{
    return [handler] { runHandler(handler); };
}

// A radio group: a caption, items, columns and the selected index. currentIndexChanged is
// emitted when the user changes the selection (mouse or keyboard), never when the code sets it.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget *parent);
    void setItems(const QStringList &items);
    QStringList items() const { return items_; }
    void setColumns(int columns);
    int columns() const { return columns_; }
    int currentIndex() const { return index_; }
    void setCurrentIndex(int index);
    QRadioButton *button(int index) const;

signals:
    // The user selected item `index`.
    void currentIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void arrange();
    void buttonToggled(int index, bool on);

    QStringList items_;
    std::vector<QRadioButton *> buttons_;
    int columns_ = 1;
    int index_ = -1;
    bool settingIndex_ = false;
};

// A picture box. It holds its own copy of a bitmap and shows it stretched to the box, at
// its natural size clipped by the box, or at its natural size with the box sized to it.
// Its accessible name says what it shows. A clickable box also takes the
// keyboard focus: Enter or Space clicks it, and the arrow keys move to the next or previous
// clickable picture of the same window.
//
// Beside the picture it may hold the same drawing at twice its size (the sharp picture),
// which it shows in its place wherever the picture would be enlarged: on a screen scaled
// above 1, or when it stretches the picture beyond its natural size. Its natural size and
// everything else stay those of the picture. The sharp drawing may be given as a source
// that the box reads only when it first needs it, so that a box that never enlarges its
// picture never decodes it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Stretch, Clip, AutoSize };
    explicit PictureBox(QWidget *parent, Mode mode = Mode::Stretch);
    ~PictureBox() override;
    Mode mode() const { return mode_; }
    // Takes a copy of `picture` and of its sharp drawing, if given (a null image otherwise).
    void setPicture(const QImage &picture, const QImage &sharp = QImage());
    // Takes a copy of `picture`, and `sharp` to read its sharp drawing from when needed; a
    // source that gives a null image or fails gives none.
    void setPicture(const QImage &picture, std::unique_ptr<PictureSource> sharp);
    // The picture comes from `source` the first time it is painted or read, so that a box
    // not shown at first (on a tab behind another) costs nothing until then; where the source
    // knows the picture's size, a box that shows the sharp drawing needs no more of it. A box
    // that sizes itself to its picture loads it at once. Both sources are read again when the
    // display's script changes: they then give the drawings lettered in the new script.
    void setPictureSource(std::unique_ptr<PictureSource> source, std::unique_ptr<PictureSource> sharp = nullptr);
    void clear();
    const QImage &picture() const;
    // The sharp drawing, with its devicePixelRatio set to its scale over the picture (read
    // from its source now if it has not been yet); a null image when there is none.
    const QImage &sharpPicture() const;
    bool isEmpty() const { return picture().isNull(); }
    // A clickable box emits clicked() and shows the pointing-hand cursor that announces it.
    void setClickable(bool on);
    bool isClickable() const { return clickable_; }
    // Emits clicked(), as a click with the mouse does.
    void click();
    // Draws the picture this many times its natural size where the box does not stretch it
    // (clipped, or sized to it), from the sharp drawing; for a zoomed window. 1 by default.
    void setZoom(qreal zoom);
    qreal zoom() const { return zoom_; }
    // Opens the picture alone in a window of its own at twice its size, as a double-click
    // on a picture that is not clickable does.
    void showAlone();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The picture's natural size, from its source without decoding it where the source can
    // tell.
    QSize pictureSize() const;
    // The image to draw on a device of this pixel ratio.
    const QImage &imageFor(qreal devicePixelRatio) const;
    // Takes `sharp` as the sharp drawing if it is larger than the picture.
    void adoptSharp(QImage sharp) const;
    // Drops what was read from the sources, to be read again.
    void rereadSources();
    void resizeToPicture();

    std::unique_ptr<PictureSource> source_;
    std::unique_ptr<PictureSource> sharpSource_;
    bool fromSource_ = false;  // the picture came from source_: read again on a change of script
    bool followsScript_ = false;
    mutable QImage picture_;
    mutable bool pictureRead_ = true;  // picture_ holds what source_ gives
    mutable QSize pictureSize_;        // as the source tells it, before reading
    mutable QImage sharp_;
    mutable bool sharpRead_ = true;  // sharp_ holds what sharpSource_ gives
    Mode mode_;
    bool clickable_ = false;
    qreal zoom_ = 1.0;
};

// A multi-line text box; its text is a list of lines.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    enum class ScrollBars { None, Vertical };
    explicit Memo(QWidget *parent);
    void setLines(const QStringList &lines);
    QStringList lines() const;
    void setScrollBars(ScrollBars bars);
    // A flat single-line border instead of the sunken one.
    void setFlatBorder(bool flat);
};

// A static caption; colour and font height as the window gives them.
// A caption. Its box is as tall as the window's design gives it, or as its font needs when
// that is taller (another face, a larger font): a line of text is never cut. The extra
// height is added evenly above and below, so that the text stays where it was designed.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget *parent, const QString &caption);
    // The text in the colour of a palette role (QPalette::Link for the design's blue
    // captions), made readable on the palette (see Contrast.h).
    void setColorRole(QPalette::ColorRole role);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitHeight();

    int designHeight_ = -1;  // the height the window gave the box
    bool fitting_ = false;
};

// A push button with a picture beside its caption, pressed only when it has the focus
// (never as an "auto-default" button).
class GlyphButton : public QPushButton {
    Q_OBJECT
public:
    GlyphButton(QWidget *parent, const QString &caption);
    // The button's picture, shown at its first size (a window loads it, e.g. content::LoadGlyph).
    void setGlyph(const QIcon &glyph);
};

}  // namespace forms
