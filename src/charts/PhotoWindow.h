// The photo window (照片看相): the user's own photo with the charts' places drawn on the
// face found on it. Overlays switch on and off: the three zones (三停), the twelve palaces'
// rings, the 100 annual positions numbered, the face's points; a finder (查流年) rings one
// year's place and shows the annual chart's text for it. Handles on the eyes, the nose's tip,
// the mouth, the chin and the hairline correct the fit by dragging; every overlay follows.
// The photo is read, and dlib's model loaded, in the background: the window stays live and
// says what it is doing. The photo never leaves the machine and is not stored.
#pragma once

#include "face/PhotoReading.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QThread;

namespace charts {

// The photo with its overlays and the drag handles.
class PhotoView : public QWidget {
    Q_OBJECT
public:
    explicit PhotoView(QWidget *parent = nullptr);

    // Shows the reading's photo, framed on its face (the whole photo when it has none). The
    // frame stays while handles are dragged; setReading again frames anew.
    void setReading(const face::PhotoReading *reading);
    void setOverlays(int overlays);
    void setSex(content::Sex sex);
    void setRingedAge(int age);
    int overlays() const { return overlays_; }

    // Photo pixels to the widget's, as the photo is shown now.
    QTransform photoToView() const;
    // Where an anchor's handle is, in the widget's pixels.
    QPointF handleAt(face::Anchor a) const;

signals:
    // The user dragged an anchor to a point of the photo (in photo pixels).
    void anchorDragged(face::Anchor anchor, QPointF to);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::optional<face::Anchor> handleNear(const QPointF &p) const;

    const face::PhotoReading *reading_ = nullptr;
    QRectF frame_;  // the part of the photo shown, in photo pixels
    int overlays_ = 0;
    content::Sex sex_ = content::Sex::Man;
    int ringedAge_ = 0;
    std::optional<face::Anchor> dragging_;
};

class PhotoWindow : public QDialog {
    Q_OBJECT
public:
    explicit PhotoWindow(QWidget *parent = nullptr);
    ~PhotoWindow() override;

    // Reads the photo in the background; photoRead() follows.
    void openPhoto(const QString &path);
    // The reading shown, or null while there is none.
    const face::PhotoReading *reading() const { return reading_.get(); }
    PhotoView *view() const { return view_; }
    // What the status line says.
    QString status() const;
    // The proposals of the face shown, in the list's order.
    std::vector<face::Suggestion> suggestions() const;

signals:
    // A photo was read or refused; status() says how it went.
    void photoRead();
    // The user moved an anchor; the overlays have followed.
    void anchorMoved();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct Outcome;
    void showOutcome(const std::shared_ptr<Outcome> &outcome);
    void choosePhoto();
    void chooseFace(int index);
    void updateOverlays();
    void updateFinder();
    void updateSuggestions();
    void setStatus(const QString &text);

    PhotoView *view_ = nullptr;
    QLabel *status_ = nullptr;
    QComboBox *faceChooser_ = nullptr;
    QCheckBox *showZones_ = nullptr, *showPalaces_ = nullptr, *showAnnual_ = nullptr, *showPoints_ = nullptr;
    QSpinBox *age_ = nullptr;
    QRadioButton *man_ = nullptr, *woman_ = nullptr;
    QPlainTextEdit *finderText_ = nullptr;
    QListWidget *suggestionList_ = nullptr;
    QPushButton *openButton_ = nullptr;
    QPushButton *startButton_ = nullptr;
    std::unique_ptr<face::PhotoReading> reading_;
    std::shared_ptr<const face::ShapeModel> model_;
    QPointer<QThread> worker_;
};

// The photo files the window reads, as a file chooser's filter.
QString photoFilter();
// Whether a file looks like a photo the window reads, by its name.
bool isPhotoFile(const QString &path);

// What "按照片开始鉴别" hands on: the proposals for the dialogs, and for the first page of an
// exported report the photo with its 三停 lines and 流年 positions drawn, and the proposals
// as lines of text.
struct PhotoStart {
    std::vector<face::Suggestion> proposals;
    QImage marked;
    QStringList proposalLines;
};

// Opens the photo window modally on `path` (or empty, to choose one in the window) and
// destroys it when it has closed. Returns what the reading starts from when the user chose
// "按照片开始鉴别", nothing when the window was closed.
std::optional<PhotoStart> openPhotoWindow(const QString &path = {});

}  // namespace charts
