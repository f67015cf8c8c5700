#include "AnnualChart.h"

#include "content/FormText.h"
#include "content/Pictures.h"
#include "forms/ScopedWindow.h"
#include "forms/WindowKeys.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace charts {

AnnualChart *FrmLiuNian = nullptr;

namespace {

// Until the window manager has framed the window, its frame is taken to be a sizeable
// frame of 4 pixels with a caption of 23.
const QMargins kFrameEstimate(4, 4 + 23, 4, 4);

forms::Memo *addMemo(QWidget *parent, const char *name, const QRect &rect, forms::Memo::ScrollBars bars)
{
    auto *memo = forms::place(new forms::Memo(parent), name, rect.x(), rect.y(), rect.width(), rect.height());
    memo->setFlatBorder(true);
    memo->setReadOnly(true);
    // Read-only, but the caret still moves and selects, so the keyboard can scroll.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setScrollBars(bars);
    memo->setLines(content::FormText(QStringLiteral("TFrmLiuNian"), QString::fromLatin1(name)));
    return memo;
}

// The scroll value nearest to `value` that shows [lo, end) in a viewport of `extent`, and
// with it the first of the `keep` ranges that fits in the viewport along with it.
int scrollToShow(int value, int extent, int lo, int end, std::initializer_list<std::pair<int, int>> keep)
{
    int first = end - extent, last = lo;
    if (first > last)  // the target alone is larger than the viewport: show its start
        return lo;
    for (const auto &[keepLo, keepEnd] : keep) {
        const int keepFirst = std::max(first, keepEnd - extent), keepLast = std::min(last, keepLo);
        if (keepFirst <= keepLast) {
            first = keepFirst;
            last = keepLast;
            break;
        }
    }
    return std::clamp(value, first, last);
}

}  // namespace

// ---- ChartRing ----------------------------------------------------------------------

ChartRing::ChartRing(forms::PictureBox *picture) : QWidget(picture), picture_(picture), name_(new QLabel(picture))
{
    setObjectName(QStringLiteral("Ring"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(picture->rect());
    picture->installEventFilter(this);
    hide();

    // Drawn on the chart picture's own pale paper, so its colours are fixed like the ring's.
    name_->setObjectName(QStringLiteral("RingName"));
    name_->setAttribute(Qt::WA_TransparentForMouseEvents);
    name_->setStyleSheet(QStringLiteral("QLabel { color: rgb(190, 0, 0); background: rgba(255, 255, 255, 235);"
                                        " border: 1px solid rgb(220, 0, 0); border-radius: 3px; padding: 1px 3px; }"));
    QFont font = name_->font();
    font.setBold(true);
    name_->setFont(font);
    namePixels_ = QFontInfo(font).pixelSize();
    name_->hide();
}

void ChartRing::ring(const QPointF &pictureSpot, const QString &name)
{
    spot_ = pictureSpot;
    ringed_ = true;
    show();
    raise();
    update();
    name_->setText(name);
    name_->setVisible(!name.isEmpty());
    if (!name.isEmpty()) {
        name_->adjustSize();
        placeName();
        name_->raise();
    }
}

void ChartRing::clear()
{
    ringed_ = false;
    hide();
    name_->clear();
    name_->hide();
}

QRect ChartRing::nameGeometry() const
{
    return name_->isVisibleTo(picture_) ? name_->geometry() : QRect();
}

// The name goes beside the ring on the side away from the face's centre line, where the
// chart letters the dot (with a man's name that a woman's ring may not share), so that it
// hides no other place's lettering. It never leaves the picture.
void ChartRing::placeName()
{
    const QPointF c = centre();
    const QSizeF r = radii();
    const QSize size = name_->size();
    const qreal gap = 5;
    const bool leftward = c.x() < picture_->width() / 2.0 - 0.5;
    qreal x = leftward ? c.x() - r.width() - gap - size.width() : c.x() + r.width() + gap;
    qreal y = c.y() - size.height() / 2.0;
    x = std::clamp(x, 0.0, qMax(0.0, qreal(picture_->width() - size.width())));
    y = std::clamp(y, 0.0, qMax(0.0, qreal(picture_->height() - size.height())));
    name_->move(qRound(x), qRound(y));
}

QPointF ChartRing::centre() const
{
    // Spots are in the chart's own 600 × 922 pixels, whichever resolution the box was given.
    const QSize chart = content::kAnnualChartSize;
    return QPointF(spot_.x() * picture_->width() / chart.width(), spot_.y() * picture_->height() / chart.height());
}

QSizeF ChartRing::radii() const
{
    // On the centre line the lettering sits on the place itself: a wide oval goes round it.
    // Elsewhere the place is a dot with its lettering beside it: a small circle keeps clear
    // of the lettering.
    // Both grow with the chart's zoom, as its lettering does.
    const qreal zoom = picture_->zoom();
    if (qAbs(spot_.x() - content::kAnnualChartSize.width() / 2.0) < 0.5)
        return QSizeF(27, 12) * zoom;
    return QSizeF(6.5, 6.5) * zoom;
}

void ChartRing::paintEvent(QPaintEvent *)
{
    if (!ringed_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = centre();
    const QSizeF r = radii();
    // A soft red glow makes the place stand out from afar; it tints, never hides, the drawing.
    const qreal zoom = picture_->zoom();
    QRadialGradient glow(c, r.width() + 16 * zoom);
    glow.setColorAt(0, QColor(255, 0, 0, 70));
    glow.setColorAt(1, QColor(255, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r.width() + 16 * zoom, r.height() + 16 * zoom);
    // The ring, on a pale halo that keeps it clear of the drawing's lines.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 220), 4.5 * zoom));
    p.drawEllipse(c, r.width(), r.height());
    p.setPen(QPen(QColor(220, 0, 0), 2.2 * zoom));
    p.drawEllipse(c, r.width(), r.height());
}

bool ChartRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == picture_ && event->type() == QEvent::Resize) {
        setGeometry(picture_->rect());
        // A zoomed chart names the place in a font as much larger as its lettering.
        QFont font = name_->font();
        font.setPixelSize(qRound(namePixels_ * picture_->zoom()));
        name_->setFont(font);
        if (name_->isVisibleTo(picture_)) {
            name_->adjustSize();
            placeName();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- AnnualChart --------------------------------------------------------------------

AnnualChart::AnnualChart(QWidget *owner) : forms::Dialog(owner)
{
    setObjectName(QStringLiteral("TFrmLiuNian"));
    setWindowTitle(QStringLiteral("面相流年图"));
    setBorder(Border::Sizeable);
    forms::addCloseKey(this);  // Ctrl+W, beside Esc

    // The client area scrolls by itself as soon as the controls reach past it.
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("ScrollBox"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(false);
    scroller_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller_);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("Client"));
    content->setFixedSize(kContentSize);

    explanation_ = addMemo(content, "Memo1", kExplanationRect, forms::Memo::ScrollBars::Vertical);
    chart_ = forms::place(new forms::PictureBox(content, forms::PictureBox::Mode::Stretch), "Image1", kChartRect.x(),
                          kChartRect.y(), kChartRect.width(), kChartRect.height());
    chart_->setPicture(content::LoadPicture(QStringLiteral("TFrmLiuNian.Image1")),
                       forms::namedPicture2x(QStringLiteral("TFrmLiuNian.Image1")));
    chart_->setAccessibleName(QStringLiteral("流年运气图"));
    verse_ = addMemo(content, "Memo2", kVerseRect, forms::Memo::ScrollBars::None);
    explanation_->setAccessibleName(windowTitle() + QStringLiteral(" 说明"));
    verse_->setAccessibleName(windowTitle() + QStringLiteral(" 歌诀"));
    // The verse fits its box but for the closing empty line; the wheel over it scrolls the
    // window, never the verse out of its box.
    verse_->viewport()->installEventFilter(this);
    ring_ = new ChartRing(chart_);
    buildFinder(content);
    scroller_->setWidget(content);
    zoom_ = new forms::ContentZoom(scroller_, content);
    // Zoomed, the controls take their design places times the zoom; the room a larger window
    // has beyond them then goes to the chart again.
    connect(zoom_, &forms::ContentZoom::zoomed, this, [this] { fitContent(); });
    scroller_->viewport()->installEventFilter(this);
    connect(scroller_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeFinder(); });

    fitter_ = new forms::FrameFitter(this);
    setClientSize(kOuterSize.width() - kFrameEstimate.left() - kFrameEstimate.right(),
                  kOuterSize.height() - kFrameEstimate.top() - kFrameEstimate.bottom());
    setTabOrderList({explanation_, verse_, age_, man_, woman_, placeText_});
}

void AnnualChart::buildFinder(QWidget *content)
{
    finder_ = forms::place(new QGroupBox(QStringLiteral("查流年"), content), "GroupBox1", kFinderRect.x(), kFinderRect.y(),
                           kFinderRect.width(), kFinderRect.height());
    finder_->setAutoFillBackground(true);  // it may stand over the verse

    auto *ageLabel = forms::place(new QLabel(QStringLiteral("虚岁"), finder_), "Label1", 8, 24, 26, 18);
    // The age: 0 is "none chosen" and shows as blank, so the window opens as it always has.
    age_ = forms::place(new QSpinBox(finder_), "SpinEdit1", 36, 22, 58, 22);
    age_->setRange(0, content::kLastAnnualAge);
    age_->setSpecialValueText(QStringLiteral(" "));
    age_->setValue(0);
    age_->setAccessibleName(QStringLiteral("虚岁"));
    ageLabel->setBuddy(age_);

    man_ = forms::place(new QRadioButton(QStringLiteral("男"), finder_), "RadioButton1", 104, 23, 42, 20);
    woman_ = forms::place(new QRadioButton(QStringLiteral("女"), finder_), "RadioButton2", 150, 23, 42, 20);
    man_->setChecked(true);

    placeText_ = forms::place(new forms::Memo(finder_), "Memo3", 6, 50, 189, 134);
    placeText_->setFlatBorder(true);
    placeText_->setReadOnly(true);
    placeText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    placeText_->setScrollBars(forms::Memo::ScrollBars::None);
    placeText_->setAccessibleName(QStringLiteral("流年部位解说"));

    connect(age_, &QSpinBox::valueChanged, this, [this] { findPlace(); });
    connect(man_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            findPlace();
    });
    connect(woman_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            findPlace();
    });
}

void AnnualChart::findPlace()
{
    const content::Sex sex = woman_->isChecked() ? content::Sex::Woman : content::Sex::Man;
    const content::AnnualPosition *row = content::AnnualPositionOf(age_->value());
    QString reading;
    if (row) {
        reading = row->reading(sex).toUnicode();
        // The chart letters a man's places; a woman's ring off the centre line sits on a dot
        // lettered with another place (99 女 is 亥位 on the dot of 78,79 丑位), so her place
        // is named beside it.
        const bool otherDot = row->spotFor(sex) != row->manSpot;
        ring_->ring(row->spotFor(sex), otherDot ? row->placeFor(sex) : QString());
        const QPoint centre = chart_->geometry().topLeft() + ring_->centre().toPoint();
        const QSize reach = ring_->radii().toSize() + QSize(12, 12);
        QRect target(centre - QPoint(reach.width(), reach.height()), centre + QPoint(reach.width(), reach.height()));
        if (const QRect name = ring_->nameGeometry(); !name.isEmpty())
            target |= name.translated(chart_->geometry().topLeft());
        bringIntoView(target);
    } else {
        ring_->clear();
    }
    placeFinder();
    placeText_->setPlainText(reading);
    placeText_->moveCursor(QTextCursor::Start);

    // Announced: the text box describes the finding, and so do the finder's controls, one
    // of which has the focus while the user chooses.
    const QString spoken = QString(reading).replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (QWidget *w : std::initializer_list<QWidget *>{placeText_, age_, man_, woman_})
        w->setAccessibleDescription(spoken);  // sends DescriptionChanged
}

void AnnualChart::findAge(int age)
{
    age_->setValue(age);
}

void AnnualChart::bringIntoView(const QRect &target)
{
    // The ring, with the whole finder at its place where both fit; otherwise the finder
    // follows the view (placeFinder).
    const QRect finder(finderHome_, finder_->size());
    const QSize extent = scroller_->viewport()->size();
    QScrollBar *v = scroller_->verticalScrollBar();
    QScrollBar *h = scroller_->horizontalScrollBar();
    v->setValue(
        scrollToShow(v->value(), extent.height(), target.top(), target.bottom() + 1, {{finder.top(), finder.bottom() + 1}}));
    h->setValue(
        scrollToShow(h->value(), extent.width(), target.left(), target.right() + 1, {{finder.left(), finder.right() + 1}}));
    placeFinder();
}

void AnnualChart::placeFinder()
{
    QPoint at = finderHome_;
    if (ring_->isRinged()) {
        const int top = scroller_->verticalScrollBar()->value();
        const int bottom = top + scroller_->viewport()->height();
        const int margin = 4;
        // At its place while that is in view; otherwise at the view's edge, never below its place.
        if (at.y() < top || at.y() + finder_->height() > bottom) {
            at.setY(std::max(top + margin, std::min(at.y(), bottom - finder_->height() - margin)));
            at.setY(std::min(at.y(), finderHome_.y()));
        }
    }
    if (finder_->pos() != at) {
        finder_->move(at);
        finder_->raise();
    }
}

void AnnualChart::fitContent()
{
    // The design's boxes at the present zoom.
    const qreal zoom = zoom_->factor();
    auto zoomed = [zoom](const QRect &r) { return QRectF(QPointF(r.topLeft()) * zoom, QSizeF(r.size()) * zoom).toRect(); };
    const QRect chart = zoomed(kChartRect);
    const QSize contentSize = zoomed(QRect(QPoint(), kContentSize)).size();
    const QSize room = scroller_->viewport()->size();
    const qreal grow = std::max(1.0, std::min(1.0 + qreal(room.width() - contentSize.width()) / chart.width(),
                                              1.0 + qreal(room.height() - contentSize.height()) / chart.height()));
    const QSize size = (QSizeF(chart.size()) * grow).toSize();
    const int dx = size.width() - chart.width();
    chart_->setGeometry(QRect(chart.topLeft(), size));
    explanation_->resize(zoomed(kExplanationRect).width() + dx, explanation_->height());
    verse_->move(zoomed(kVerseRect).x() + dx, verse_->y());
    finderHome_ = zoomed(kFinderRect).topLeft() + QPoint(dx, 0);
    scroller_->widget()->setFixedSize(contentSize + QSize(dx, size.height() - chart.height()));
    if (ring_->isRinged())
        ring_->update();
    placeFinder();
}

// Opens at its outer size, frame included, centred on the screen.
void AnnualChart::showEvent(QShowEvent *event)
{
    forms::Dialog::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    QRect outer(QPoint(), kOuterSize);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        outer.moveCenter(screen->availableGeometry().center());
    fitter_->fit(outer, kFrameEstimate);
}

bool AnnualChart::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && scroller_ && watched == scroller_->viewport())
        fitContent();
    if (event->type() == QEvent::Wheel && verse_ && watched == verse_->viewport()) {
        QCoreApplication::sendEvent(scroller_->verticalScrollBar(), event);
        return true;
    }
    return forms::Dialog::eventFilter(watched, event);
}

void openAnnualChart()
{
    forms::execScoped(FrmLiuNian);
}

}  // namespace charts
