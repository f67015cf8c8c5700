#include "Controls.h"

#include "Accessible.h"
#include "Application.h"
#include "Contrast.h"
#include "Dialog.h"
#include "DisplayScript.h"
#include "PictureViewer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>

#include <utility>

namespace forms {

void runHandler(const std::function<void()> &handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (...) {
        Application::showException(std::current_exception());
    }
}

// ---- RadioGroup ---------------------------------------------------------------------

RadioGroup::RadioGroup(QWidget *parent) : QGroupBox(parent)
{}

void RadioGroup::setItems(const QStringList &items)
{
    for (QRadioButton *b : buttons_)
        delete b;
    buttons_.clear();
    items_ = items;
    index_ = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items[i], this);
        b->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) { buttonToggled(i, on); });
        b->show();
        buttons_.push_back(b);
    }
    arrange();
}

void RadioGroup::setColumns(int columns)
{
    columns_ = std::max(1, columns);
    arrange();
}

QRadioButton *RadioGroup::button(int index) const
{
    return index >= 0 && index < int(buttons_.size()) ? buttons_[size_t(index)] : nullptr;
}

void RadioGroup::setCurrentIndex(int index)
{
    settingIndex_ = true;
    if (QRadioButton *b = button(index)) {
        b->setChecked(true);
    } else if (QRadioButton *old = button(index_)) {
        // No item selected: exclusive buttons cannot be unchecked one by one.
        old->setAutoExclusive(false);
        old->setChecked(false);
        old->setAutoExclusive(true);
    }
    index_ = button(index) ? index : -1;
    settingIndex_ = false;
}

void RadioGroup::buttonToggled(int index, bool on)
{
    if (!on)
        return;
    index_ = index;
    if (!settingIndex_)
        emit currentIndexChanged(index);
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    arrange();
}

void RadioGroup::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    // The frame's inner area moves with the caption's font and the style.
    if (event->type() == QEvent::ContentsRectChange)
        arrange();
}

namespace {
// A radio group lays its buttons out as the Windows control does: 8 pixels in from the left
// frame line, columns sharing the width less 10 pixels (8 on the left, 2 on the right), and
// rows sharing the height inside the frame less one pixel above and below, so that the
// buttons touch neither the caption nor the frame's lines. What the rows cannot share evenly
// goes half above the first row.
constexpr int kButtonIndent = 8;
constexpr int kHorizontalFrame = kButtonIndent + 2;
constexpr int kVerticalGap = 1;
}  // namespace

// Buttons fill the columns top to bottom.
void RadioGroup::arrange()
{
    const int count = int(buttons_.size());
    if (count == 0)
        return;
    const int perColumn = (count + columns_ - 1) / columns_;
    const QRect inside = contentsRect();
    const int buttonWidth = (width() - kHorizontalFrame) / columns_;
    const int space = inside.height() - 2 * kVerticalGap;
    const int buttonHeight = std::max(1, space / perColumn);
    const int topMargin = inside.top() + kVerticalGap + (space % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        buttons_[size_t(i)]->setGeometry((i / perColumn) * buttonWidth + kButtonIndent,
                                         (i % perColumn) * buttonHeight + topMargin, buttonWidth, buttonHeight);
}

// ---- PictureBox ---------------------------------------------------------------------

PictureBox::PictureBox(QWidget *parent, Mode mode) : QWidget(parent), mode_(mode)
{
    installAccessibleFactory();
}

PictureBox::~PictureBox() = default;

void PictureBox::setPicture(const QImage &picture, const QImage &sharp)
{
    setPicture(picture, nullptr);
    if (!picture_.isNull())
        adoptSharp(sharp);  // copied now, as the picture is
}

void PictureBox::setPicture(const QImage &picture, std::unique_ptr<PictureSource> sharp)
{
    source_.reset();
    fromSource_ = false;
    picture_ = picture.copy();
    pictureRead_ = true;
    pictureSize_ = QSize();
    sharpSource_ = picture_.isNull() ? nullptr : std::move(sharp);
    sharp_ = QImage();
    sharpRead_ = !sharpSource_;
    if (mode_ == Mode::AutoSize && !picture_.isNull())
        resizeToPicture();
    update();
}

void PictureBox::setPictureSource(std::unique_ptr<PictureSource> source, std::unique_ptr<PictureSource> sharp)
{
    if (!source) {
        clear();
        return;
    }
    source_ = std::move(source);
    sharpSource_ = std::move(sharp);
    fromSource_ = true;
    rereadSources();
    if (!followsScript_) {
        followsScript_ = true;
        connect(ScriptNotifier::instance(), &ScriptNotifier::scriptChanged, this, [this] {
            if (fromSource_)
                rereadSources();
        });
    }
}

void PictureBox::rereadSources()
{
    picture_ = QImage();
    pictureRead_ = !source_;
    pictureSize_ = QSize();
    sharp_ = QImage();
    sharpRead_ = !sharpSource_;
    if (mode_ == Mode::AutoSize && !picture().isNull())
        resizeToPicture();
    update();
}

void PictureBox::resizeToPicture()
{
    resize((QSizeF(picture_.size()) * zoom_).toSize());
}

const QImage &PictureBox::picture() const
{
    if (!pictureRead_) {
        // Marked first, so that a source that fails is not asked again at every paint.
        pictureRead_ = true;
        picture_ = source_->read();
    }
    return picture_;
}

QSize PictureBox::pictureSize() const
{
    if (pictureRead_)
        return picture_.size();
    if (!pictureSize_.isValid()) {
        try {
            pictureSize_ = source_->size();
        } catch (...) {
            pictureSize_ = QSize(0, 0);  // reading the picture itself tells what is wrong
        }
    }
    return pictureSize_.isEmpty() ? picture().size() : pictureSize_;
}

void PictureBox::clear()
{
    source_.reset();
    sharpSource_.reset();
    fromSource_ = false;
    picture_ = QImage();
    pictureRead_ = true;
    pictureSize_ = QSize();
    sharp_ = QImage();
    sharpRead_ = true;
    update();
}

void PictureBox::adoptSharp(QImage sharp) const
{
    sharp_ = QImage();
    const int width = pictureSize().width();
    // Only a drawing larger than the picture is a sharper one.
    if (width > 0 && !sharp.isNull() && sharp.width() > width) {
        // A drawing the source decoded for the box alone is kept as it is; one it shares
        // with others is copied, so that the box holds its own.
        sharp_ = sharp.isDetached() ? std::move(sharp) : sharp.copy();
        sharp_.setDevicePixelRatio(qreal(sharp_.width()) / width);
    }
}

const QImage &PictureBox::sharpPicture() const
{
    if (!sharpRead_) {
        sharpRead_ = true;
        QImage sharp;
        if (!pictureSize().isEmpty()) {
            try {
                sharp = sharpSource_->read();
            } catch (...) {
                // The sharp drawing is an extra: one that cannot be read is simply not shown.
            }
        }
        adoptSharp(std::move(sharp));
    }
    return sharp_;
}

const QImage &PictureBox::imageFor(qreal devicePixelRatio) const
{
    const QSize natural = pictureSize();
    const bool enlarged = mode_ == Mode::Stretch ? width() > natural.width() || height() > natural.height() : zoom_ > 1;
    if (devicePixelRatio <= 1 && !enlarged)
        return picture();
    return sharpPicture().isNull() ? picture() : sharp_;
}

void PictureBox::setClickable(bool on)
{
    clickable_ = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);  // by the keyboard only, as a link
}

void PictureBox::click()
{
    if (clickable_)
        emit clicked();
}

void PictureBox::setZoom(qreal zoom)
{
    zoom_ = zoom > 0 ? zoom : 1.0;
    if (mode_ == Mode::AutoSize && !picture().isNull())
        resizeToPicture();
    update();
}

void PictureBox::showAlone()
{
    if (picture().isNull())
        return;
    runHandler([this] {
        PictureViewer viewer(picture(), sharpPicture(), accessibleName(), this);
        viewer.exec();
    });
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A picture that answers a click keeps its clicks; every other one opens alone.
    if (!clickable_ && event->button() == Qt::LeftButton) {
        showAlone();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QSize natural = pictureSize();
    if (!natural.isEmpty()) {
        const QImage &image = imageFor(p.device()->devicePixelRatioF());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (mode_ == Mode::Stretch)
            p.drawImage(rect(), image);
        else
            p.drawImage(QRectF(QPointF(0, 0), QSizeF(natural) * zoom_), image);  // clipped by the box
    }
    if (hasFocus()) {
        // A plain frame in the highlight colour: the style's focus rectangle would tint the
        // whole picture.
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (!clickable_ || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        // The clickable pictures beside this one, in the order that Tab walks them.
        QList<PictureBox *> ring;
        for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            auto *box = qobject_cast<PictureBox *>(w);
            if (box && box->parentWidget() == parentWidget() && box->isClickable() && box->isVisible() && box->isEnabled())
                ring << box;
        }
        if (!ring.isEmpty()) {
            const bool forward = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down;
            (forward ? ring.first() : ring.last())->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        return;
    }
    default:
        QWidget::keyPressEvent(event);
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (clickable_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
    QWidget::mouseReleaseEvent(event);
}

// ---- Memo ---------------------------------------------------------------------------

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A one-pixel inner margin, as the memo control that the windows were laid out for
    // keeps: Qt's default of 4 pixels would push a memo's last line out of its box.
    document()->setDocumentMargin(1);
    setScrollBars(ScrollBars::None);
    setTabChangesFocus(true);
}

void Memo::setLines(const QStringList &lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
    moveCursor(QTextCursor::Start);
}

QStringList Memo::lines() const
{
    return toPlainText().split(QLatin1Char('\n'));
}

void Memo::setScrollBars(ScrollBars bars)
{
    setVerticalScrollBarPolicy(bars == ScrollBars::Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void Memo::setFlatBorder(bool flat)
{
    if (flat) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }
}

// ---- Label --------------------------------------------------------------------------

Label::Label(QWidget *parent, const QString &caption) : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setColorRole(QPalette::ColorRole role)
{
    setTextRole(this, role);
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitHeight();
}

void Label::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (!fitting_) {
        designHeight_ = height();
        fitHeight();
    }
}

void Label::fitHeight()
{
    if (designHeight_ < 0 || wordWrap())
        return;
    const int needed = std::max(designHeight_, fontMetrics().height() + 2 * margin());
    if (needed == height())
        return;
    fitting_ = true;
    // Grown (or shrunk back) evenly about the box's middle, never above the window's top.
    const int top = std::max(0, y() + (height() - needed) / 2);
    setGeometry(x(), top, width(), needed);
    fitting_ = false;
}

// ---- GlyphButton --------------------------------------------------------------------

GlyphButton::GlyphButton(QWidget *parent, const QString &caption) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void GlyphButton::setGlyph(const QIcon &glyph)
{
    setIcon(glyph);
    const QList<QSize> sizes = glyph.availableSizes();
    if (!sizes.isEmpty())
        setIconSize(sizes.first());
}

}  // namespace forms
