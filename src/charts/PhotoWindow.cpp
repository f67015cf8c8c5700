/*
 * Shows a photo reading framed on its face, with switchable overlays and draggable anchor handles,
 * and keeps a side panel of face chooser, overlay switches, age finder and suggestions in step
 * with it. PhotoView maps photo pixels to widget pixels through one transform and reports drags
 * back in photo pixels. PhotoWindow owns the reading, and the view holds only a raw pointer to it,
 * so setReading must follow every replacement of reading_. Photos load on a QThread, and the
 * outcome is taken up on the GUI thread when the thread finishes. openPhotoWindow runs the window
 * modally and packs its suggestions and a marked rendering.
 */
#include "charts/PhotoWindow.h"

#include "content/AnnualPositions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>

namespace charts {

namespace {

// Radius of each handle ring, in widget pixels.
constexpr double kHandleRadius = 6;
// How far from a handle's centre, in widget pixels, a press may land and still grab it.
constexpr double kGrabDistance = 14;

// Both eyes share one label; paintEvent writes a label only for the hairline. The final empty
// return covers values outside the enumeration.
const char *anchorName(face::Anchor a)
{
    switch (a) {
    case face::Anchor::LeftEye:
    case face::Anchor::RightEye:
        return "眼";
    case face::Anchor::NoseTip:
        return "鼻";
    case face::Anchor::Mouth:
        return "口";
    case face::Anchor::Chin:
        return "颏";
    case face::Anchor::Hairline:
        return "发际";
    }
    return "";
}

}  // namespace

// ---- the view

PhotoView::PhotoView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("photoView"));
    setMinimumSize(480, 480);
    // Move events arrive without a button held, so the cursor can change while hovering over a
    // handle.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PhotoView::setReading(const face::PhotoReading *reading)
{
    reading_ = reading;
    // A drag under way belongs to the previous reading, so it is dropped; the frame falls back to
    // the whole photo unless a valid face is found below.
    dragging_.reset();
    frame_ = {};
    if (reading_)
        frame_ = QRectF(QPointF(0, 0), QSizeF(reading_->photo.size));
    if (reading_ && reading_->reading.isValid()) {
        // The face with room around it for the ears' and the hours' places.
        QRectF face = QPolygonF(QList<QPointF>(reading_->reading.points().begin(), reading_->reading.points().end()))
                          .boundingRect()
                          .united(QRectF(reading_->reading.hairline(), QSizeF(1, 1)));
        const double w = face.width(), h = face.height();
        // For a face box 200 wide and 300 tall this adds 100 on each side, 135 above and 75 below,
        // giving 400×510; intersecting with the photo keeps the frame inside the image.
        face.adjust(-0.5 * w, -0.45 * h, 0.5 * w, 0.25 * h);
        frame_ = face.intersected(frame_);
    }
    update();
}

void PhotoView::setOverlays(int overlays)
{
    overlays_ = overlays;
    update();
}

void PhotoView::setSex(content::Sex sex)
{
    sex_ = sex;
    update();
}

void PhotoView::setRingedAge(int age)
{
    ringedAge_ = age;
    update();
}

// Scales the frame to fit the widget without distortion and centres it. For a frame 400×510 at
// (100,50) in a 480×480 widget, s = min(1.2, 0.941) = 0.941 and the offset is (−42.4, −47.1). An
// empty frame means the whole photo; no reading or an empty photo gives the identity.
QTransform PhotoView::photoToView() const
{
    if (!reading_ || reading_->photo.size.isEmpty())
        return {};
    const QRectF f = frame_.isEmpty() ? QRectF(QPointF(0, 0), QSizeF(reading_->photo.size)) : frame_;
    const double s = std::min(width() / f.width(), height() / f.height());
    const QPointF offset((width() - f.width() * s) / 2 - f.left() * s, (height() - f.height() * s) / 2 - f.top() * s);
    return QTransform(s, 0, 0, s, offset.x(), offset.y());
}

QPointF PhotoView::handleAt(face::Anchor a) const
{
    // Without a valid face reading every handle is reported at the origin; callers check validity
    // themselves.
    if (!reading_ || !reading_->reading.isValid())
        return {};
    return photoToView().map(reading_->reading.anchor(a));
}

void PhotoView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(40, 40, 40));
    if (!reading_)
        return;
    const QTransform t = photoToView();
    // Clipping to the frame hides the photo beyond it when the widget's shape differs from the
    // frame's.
    p.setClipRect(t.mapRect(frame_));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(t.mapRect(QRectF(QPointF(0, 0), QSizeF(reading_->photo.size))), reading_->photo.colour);
    const face::FaceReading &f = reading_->reading;
    if (!f.isValid())
        return;
    face::paintOverlays(p, f, t, overlays_, sex_, ringedAge_);
    // The handles: white rings with a dark edge, the hairline's a bar across the forehead.
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    for (int i = 0; i < face::kAnchorCount; ++i) {
        const auto a = face::Anchor(i);
        const QPointF at = handleAt(a);
        if (a == face::Anchor::Hairline) {
            // The hairline handle also gets a bar along the first of the three zones' lines.
            const QLineF top = t.map(f.threeZones().lines[0]);
            p.setPen(QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(top);
        }
        // Each ring is drawn twice, thick in the overlays' edge colour and then thin in white, or
        // red while that anchor is dragged, so it shows on light and dark skin alike.
        p.setPen(QPen(face::overlayEdge(), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, kHandleRadius, kHandleRadius);
        p.setPen(QPen(dragging_ == a ? QColor(255, 80, 80) : QColor(255, 255, 255), 1.6));
        p.drawEllipse(at, kHandleRadius, kHandleRadius);
        if (a == face::Anchor::Hairline) {
            // White, ringed one pixel wide in the overlays' edge colour, so that it reads on
            // light hair as on dark.
            const QPointF textAt = at + QPointF(kHandleRadius + 3, -kHandleRadius);
            p.setPen(face::overlayEdge());
            // The eight one-pixel offsets around the text draw the outline before the white text
            // goes on top.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx || dy)
                        p.drawText(textAt + QPointF(dx, dy), QString::fromUtf8(anchorName(a)));
            p.setPen(Qt::white);
            p.drawText(textAt, QString::fromUtf8(anchorName(a)));
        }
    }
}

// Returns the nearest handle within kGrabDistance, or nothing. Because the test is <=, a handle
// exactly 14 pixels away still counts, and of two handles at the same distance the one later in
// the anchor order wins.
std::optional<face::Anchor> PhotoView::handleNear(const QPointF &p) const
{
    if (!reading_ || !reading_->reading.isValid())
        return std::nullopt;
    std::optional<face::Anchor> best;
    double bestDistance = kGrabDistance;
    for (int i = 0; i < face::kAnchorCount; ++i) {
        const QPointF d = handleAt(face::Anchor(i)) - p;
        const double distance = std::hypot(d.x(), d.y());
        if (distance <= bestDistance) {
            best = face::Anchor(i);
            bestDistance = distance;
        }
    }
    return best;
}

void PhotoView::mousePressEvent(QMouseEvent *event)
{
    // Only the left button starts a drag; other buttons leave dragging_ as it is. The update
    // repaints the grabbed ring in red.
    if (event->button() == Qt::LeftButton)
        dragging_ = handleNear(event->position());
    update();
}

void PhotoView::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging_) {
        bool invertible = false;
        // The widget position is mapped back to photo pixels; a zero scale, as on a widget of zero
        // width, has no inverse, and then nothing is emitted.
        const QPointF to = photoToView().inverted(&invertible).map(event->position());
        if (invertible)
            emit anchorDragged(*dragging_, to);
        // While dragging, the cursor is left as it is.
        return;
    }
    setCursor(handleNear(event->position()) ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void PhotoView::mouseReleaseEvent(QMouseEvent *)
{
    // Any button's release ends the drag.
    dragging_.reset();
    update();
}

// ---- the window

struct PhotoWindow::Outcome {
    std::unique_ptr<face::PhotoReading> reading;
    std::shared_ptr<const face::ShapeModel> model;
    QString error;    // the photo could not be read
    QString noModel;  // the photo was read, the model is missing or broken
};

PhotoWindow::PhotoWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PhotoWindow"));
    setWindowTitle(QStringLiteral("照片看相"));
    setAcceptDrops(true);
    resize(1040, 720);

    view_ = new PhotoView(this);
    // The view points at this same reading, so after moveAnchor a repaint is enough for the
    // overlays to follow; the finder and suggestions are rebuilt from the corrected anchors.
    connect(view_, &PhotoView::anchorDragged, this, [this](face::Anchor a, QPointF to) {
        if (!reading_)
            return;
        reading_->reading.moveAnchor(a, to);
        emit anchorMoved();
        view_->update();
        updateFinder();
        updateSuggestions();
    });

    auto *side = new QVBoxLayout;
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest message (no model: the file, then what to install).
    status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * 6);
    side->addWidget(status_);

    faceChooser_ = new QComboBox(this);
    faceChooser_->setObjectName(QStringLiteral("faceChooser"));
    faceChooser_->setAccessibleName(QStringLiteral("选择人脸"));
    faceChooser_->setVisible(false);
    // activated fires only on the user's choice, so the clear and the adds in showOutcome do not
    // refit a face.
    connect(faceChooser_, &QComboBox::activated, this, &PhotoWindow::chooseFace);
    side->addWidget(faceChooser_);

    auto *overlays = new QGroupBox(QStringLiteral("显示"), this);
    auto *overlayLayout = new QVBoxLayout(overlays);
    // Captures the group box and its layout by reference and is used only inside the constructor;
    // every box's toggle recomputes the whole overlay mask.
    auto check = [&](const char *name, const QString &text, bool on) {
        auto *box = new QCheckBox(text, overlays);
        box->setObjectName(QString::fromLatin1(name));
        box->setChecked(on);
        connect(box, &QCheckBox::toggled, this, &PhotoWindow::updateOverlays);
        overlayLayout->addWidget(box);
        return box;
    };
    showZones_ = check("showZones", QStringLiteral("三停（线、高度与比例）"), true);
    showPalaces_ = check("showPalaces", QStringLiteral("十二宫"), false);
    showAnnual_ = check("showAnnual", QStringLiteral("流年部位（1–100）"), false);
    showPoints_ = check("showPoints", QStringLiteral("面部特征点"), false);
    side->addWidget(overlays);

    auto *finder = new QGroupBox(QStringLiteral("查流年"), this);
    finder->setObjectName(QStringLiteral("finder"));
    auto *finderLayout = new QVBoxLayout(finder);
    auto *finderRow = new QHBoxLayout;
    auto *ageLabel = new QLabel(QStringLiteral("虚岁"), finder);
    age_ = new QSpinBox(finder);
    age_->setObjectName(QStringLiteral("ageFinder"));
    // Age 0 shows as a blank through the special value text and means no age: no table row has age
    // 0, so the finder text stays empty.
    age_->setRange(0, content::kLastAnnualAge);
    age_->setSpecialValueText(QStringLiteral(" "));
    age_->setAccessibleName(QStringLiteral("虚岁"));
    ageLabel->setBuddy(age_);
    man_ = new QRadioButton(QStringLiteral("男"), finder);
    man_->setObjectName(QStringLiteral("finderMan"));
    man_->setChecked(true);
    woman_ = new QRadioButton(QStringLiteral("女"), finder);
    woman_->setObjectName(QStringLiteral("finderWoman"));
    finderRow->addWidget(ageLabel);
    finderRow->addWidget(age_);
    finderRow->addWidget(man_);
    finderRow->addWidget(woman_);
    finderRow->addStretch();
    finderLayout->addLayout(finderRow);
    finderText_ = new QPlainTextEdit(finder);
    finderText_->setObjectName(QStringLiteral("finderText"));
    finderText_->setReadOnly(true);
    finderText_->setMaximumHeight(110);
    finderLayout->addWidget(finderText_);
    connect(age_, &QSpinBox::valueChanged, this, &PhotoWindow::updateFinder);
    // Only the man button is connected; the two radio buttons share a parent and exclude each
    // other, so choosing woman toggles man as well.
    connect(man_, &QRadioButton::toggled, this, &PhotoWindow::updateFinder);
    side->addWidget(finder);

    auto *proposals = new QGroupBox(QStringLiteral("照片建议（供参考，请逐项确认）"), this);
    auto *proposalLayout = new QVBoxLayout(proposals);
    suggestionList_ = new QListWidget(proposals);
    suggestionList_->setObjectName(QStringLiteral("suggestions"));
    suggestionList_->setWordWrap(true);
    proposalLayout->addWidget(suggestionList_);
    startButton_ = new QPushButton(QStringLiteral("按照片开始鉴别"), proposals);
    startButton_->setObjectName(QStringLiteral("startReading"));
    startButton_->setEnabled(false);
    startButton_->setToolTip(QStringLiteral("开始面相鉴别，建议的形态在各对话框中预先选好并注明“照片建议”"));
    // Accepting ends exec in openPhotoWindow, which then collects the suggestions and the marked
    // photo.
    connect(startButton_, &QPushButton::clicked, this, &QDialog::accept);
    proposalLayout->addWidget(startButton_);
    side->addWidget(proposals, 1);

    auto *buttons = new QHBoxLayout;
    openButton_ = new QPushButton(QStringLiteral("打开照片(&O)…"), this);
    openButton_->setObjectName(QStringLiteral("openPhoto"));
    connect(openButton_, &QPushButton::clicked, this, &PhotoWindow::choosePhoto);
    auto *close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(openButton_);
    buttons->addStretch();
    buttons->addWidget(close);
    side->addLayout(buttons);

    auto *sideWidget = new QWidget(this);
    sideWidget->setLayout(side);
    sideWidget->setFixedWidth(330);
    auto *main = new QHBoxLayout(this);
    main->addWidget(view_, 1);
    main->addWidget(sideWidget);

    setStatus(QStringLiteral("请打开一张正面照片（JPEG 或 PNG），或把照片拖到窗口里。照片只在本机处理，不会上传，也不会保存。"));
    // Pushes the check boxes' starting states to the view, so the three zones show from the first
    // photo.
    updateOverlays();
}

PhotoWindow::~PhotoWindow()
{
    // A read still running finishes before the window goes; its result is dropped.
    if (worker_)
        worker_->wait();
}

QString PhotoWindow::status() const
{
    return status_->text();
}

void PhotoWindow::setStatus(const QString &text)
{
    status_->setText(text);
    status_->setAccessibleDescription(text);
}

void PhotoWindow::openPhoto(const QString &path)
{
    // worker_ is a QPointer, so it goes null once the finished thread has been deleted, and only
    // then can another read start.
    if (worker_)
        return;  // one read at a time; the open button is off meanwhile
    openButton_->setEnabled(false);
    const bool loading = !face::sharedModelReady();
    setStatus(loading ? QStringLiteral("正在读取照片，并在后台载入面部特征点模型（第一次需要几秒钟）……")
                      : QStringLiteral("正在读取照片……"));
    auto outcome = std::make_shared<Outcome>();
    // PhotoError and other exceptions leave only an error text, while a ModelError keeps the
    // loaded photo in an otherwise empty reading so it can still be shown.
    QThread *worker = QThread::create([outcome, path] {
        try {
            face::Photo photo = face::loadPhoto(path);
            try {
                outcome->model = face::sharedModel();
                outcome->reading = std::make_unique<face::PhotoReading>(face::readPhoto(std::move(photo), *outcome->model));
            } catch (const face::ModelError &e) {
                outcome->noModel = e.message();
                outcome->reading = std::make_unique<face::PhotoReading>();
                outcome->reading->photo = std::move(photo);
            }
        } catch (const face::PhotoError &e) {
            outcome->error = e.message();
        } catch (const std::exception &e) {
            outcome->error = QStringLiteral("读取照片时出错：%1（%2）").arg(path, QString::fromLocal8Bit(e.what()));
        }
    });
    worker_ = worker;
    // Both slots run on finished: the first queued to this window's thread to show the result, the
    // second deleting the thread object, which clears worker_.
    connect(worker, &QThread::finished, this, [this, outcome] { showOutcome(outcome); });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void PhotoWindow::showOutcome(const std::shared_ptr<Outcome> &outcome)
{
    openButton_->setEnabled(true);
    // On an error the previous reading and frame are kept, and photoRead is still emitted so
    // waiters learn the outcome from status().
    if (!outcome->error.isEmpty()) {
        // The photo shown before, if any, stays.
        setStatus(outcome->error);
        emit photoRead();
        return;
    }
    reading_ = std::move(outcome->reading);
    // A reading without a model leaves model_ as it was, so an earlier model still serves
    // chooseFace.
    if (outcome->model)
        model_ = outcome->model;
    view_->setReading(reading_.get());
    faceChooser_->clear();
    const int faces = int(reading_->faces.size());
    for (int i = 0; i < faces; ++i)
        faceChooser_->addItem(i == 0 ? QStringLiteral("人脸 1（最大）") : QStringLiteral("人脸 %1").arg(i + 1));
    // The chooser only appears with two or more faces; face 1 is labelled the largest.
    faceChooser_->setVisible(faces > 1);
    const QString name = QFileInfo(reading_->photo.path).fileName();
    // Three outcomes set the status: model missing, with the package to install; no face found; or
    // the count of faces, noting the choice when there are several.
    if (!outcome->noModel.isEmpty())
        setStatus(
            QStringLiteral(
                "%1\n没有面部特征点模型，无法在照片上找出部位。请安装软件包 %2（例如 sudo apt install %2），其余功能不受影响。")
                .arg(outcome->noModel, QString::fromLatin1(face::kModelPackage)));
    else if (faces == 0)
        setStatus(QStringLiteral("照片上没有找到人脸：%1\n请换一张正面、光线均匀、脸部清楚的照片。").arg(name));
    else
        setStatus(QStringLiteral("%1：找到 %2 张人脸%3。拖动白圈可校正眼、鼻、口、颏与发际的位置。")
                      .arg(name)
                      .arg(faces)
                      .arg(faces > 1 ? QStringLiteral("，显示最大的一张，可在下面另选") : QString()));
    updateFinder();
    updateSuggestions();
    emit photoRead();
}

void PhotoWindow::chooseFace(int index)
{
    // Refitting another face needs the model, so without one, or for an index out of range,
    // nothing changes.
    if (!reading_ || !model_ || index < 0 || index >= int(reading_->faces.size()))
        return;
    face::chooseFace(*reading_, index, *model_);
    // Setting the reading again frames the view anew on the chosen face.
    view_->setReading(reading_.get());
    updateFinder();
    updateSuggestions();
}

void PhotoWindow::choosePhoto()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("打开照片"), QString(), photoFilter());
    if (!path.isEmpty())
        openPhoto(path);
}

void PhotoWindow::updateOverlays()
{
    // Each checked box adds its flag to the mask; with all four unchecked the view draws no
    // overlays.
    int overlays = 0;
    if (showZones_->isChecked())
        overlays |= face::ThreeZoneLines;
    if (showPalaces_->isChecked())
        overlays |= face::PalaceRings;
    if (showAnnual_->isChecked())
        overlays |= face::AnnualNumbers;
    if (showPoints_->isChecked())
        overlays |= face::FacePoints;
    view_->setOverlays(overlays);
}

void PhotoWindow::updateFinder()
{
    // Called on age and sex changes, on anchor moves and on new photos; the view gets the sex and
    // age so its ring follows. The text's heading mirrors left and right for a woman through
    // placeFor.
    const content::Sex sex = woman_->isChecked() ? content::Sex::Woman : content::Sex::Man;
    view_->setSex(sex);
    view_->setRingedAge(age_->value());
    const content::AnnualPosition *row = content::AnnualPositionOf(age_->value());
    const QString text = row ? row->reading(sex).toUnicode() : QString();
    finderText_->setPlainText(text);
    // Line breaks become spaces for the accessible description; the shown text keeps them.
    finderText_->setAccessibleDescription(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

std::vector<face::Suggestion> PhotoWindow::suggestions() const
{
    if (!reading_ || !reading_->reading.isValid())
        return {};
    return reading_->reading.suggestions();
}

void PhotoWindow::updateSuggestions()
{
    // The start button needs a valid face; the list shows each suggestion's rule in the order
    // suggestions() returns.
    startButton_->setEnabled(reading_ && reading_->reading.isValid());
    suggestionList_->clear();
    for (const face::Suggestion &s : suggestions())
        suggestionList_->addItem(s.rule);
}

void PhotoWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first URL is looked at, and only a local file is accepted; its type is not checked
    // here, so openPhoto's errors report a file it cannot read.
    if (!urls.isEmpty() && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void PhotoWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile()) {
        openPhoto(urls.first().toLocalFile());
        event->acceptProposedAction();
    }
}

QString photoFilter()
{
    // Both letter cases are listed, as the filter's patterns may be matched case-sensitively on
    // some systems.
    return QStringLiteral("照片 (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;所有文件 (*)");
}

bool isPhotoFile(const QString &path)
{
    // The suffix is lowered first, so "PHOTO.JPG" counts as a photo.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("png");
}

std::optional<PhotoStart> openPhotoWindow(const QString &path)
{
    // The window lives on the stack, so it is destroyed on return; its destructor waits for a read
    // still running.
    PhotoWindow window;
    if (!path.isEmpty())
        window.openPhoto(path);
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    PhotoStart start{window.suggestions(), {}, {}};
    if (const face::PhotoReading *r = window.reading(); r && r->reading.isValid()) {
        // The marked image always draws the three zones and annual numbers for a man, whatever the
        // finder was set to; without a valid face, marked and proposalLines stay empty.
        start.marked = face::renderPhoto(*r, face::ThreeZoneLines | face::AnnualNumbers, content::Sex::Man);
        start.proposalLines = face::suggestionLines(r->reading);
    }
    return start;
}

}  // namespace charts
