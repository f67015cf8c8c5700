#include "Controls.h"

#include "Application.h"
#include "Form.h"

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

RadioGroup::RadioGroup(QWidget *parent) : QGroupBox(parent) {}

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

void RadioGroup::setItemIndex(int index)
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
        runHandler(onClick);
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

// Buttons fill the columns top to bottom, each column as wide as the group allows and each
// row as high as the rows share the space inside the frame, under the caption.
void RadioGroup::arrange()
{
    const int count = int(buttons_.size());
    if (count == 0)
        return;
    const int perColumn = (count + columns_ - 1) / columns_;
    const QRect inside = contentsRect();
    const int buttonWidth = (width() - 10) / columns_;
    const int space = inside.height() - 2;
    const int buttonHeight = std::max(1, space / perColumn);
    const int topMargin = inside.top() + 1 + (space % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        buttons_[size_t(i)]->setGeometry((i / perColumn) * buttonWidth + 8,
                                         (i % perColumn) * buttonHeight + topMargin,
                                         buttonWidth, buttonHeight);
}

// ---- PictureBox ---------------------------------------------------------------------

PictureBox::PictureBox(QWidget *parent, Mode mode) : QWidget(parent), mode_(mode) {}

void PictureBox::setPicture(const QImage &picture)
{
    source_ = nullptr;
    picture_ = picture.copy();
    if (mode_ == Mode::AutoSize && !picture_.isNull())
        resize(picture_.size());
    update();
}

void PictureBox::setPictureSource(std::function<QImage()> source)
{
    picture_ = QImage();
    source_ = std::move(source);
    if (mode_ == Mode::AutoSize)
        setPicture(picture());
    update();
}

const QImage &PictureBox::picture() const
{
    // Taken out first, so that a source that fails is not asked again at every paint.
    if (const std::function<QImage()> source = std::exchange(source_, nullptr))
        picture_ = source();
    return picture_;
}

void PictureBox::clear()
{
    source_ = nullptr;
    picture_ = QImage();
    update();
}

void PictureBox::setOnClick(std::function<void()> handler)
{
    onClick_ = std::move(handler);
    setCursor(onClick_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    const QImage &shown = picture();
    if (shown.isNull())
        return;
    QPainter p(this);
    if (mode_ == Mode::Stretch) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), shown);
    } else {
        p.drawImage(0, 0, shown);  // clipped by the box
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (onClick_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        runHandler(onClick_);
    QWidget::mouseReleaseEvent(event);
}

// ---- Memo ---------------------------------------------------------------------------

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A narrow inner margin, so that a line as wide as the box's text area fits unwrapped.
    document()->setDocumentMargin(2);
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

void Label::setColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

// ---- BitBtn -------------------------------------------------------------------------

BitBtn::BitBtn(QWidget *parent, const QString &caption, Kind kind) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, &BitBtn::dispatchClick);
    switch (kind) {
    case Kind::Custom:
        break;
    case Kind::Ok:
        modalResult_ = mrOk;
        break;
    case Kind::Cancel:
        modalResult_ = mrCancel;
        cancel_ = true;
        break;
    }
}

void BitBtn::setGlyph(const QIcon &glyph)
{
    setIcon(glyph);
    const QList<QSize> sizes = glyph.availableSizes();
    if (!sizes.isEmpty())
        setIconSize(sizes.first());
}

void BitBtn::dispatchClick()
{
    Form *form = qobject_cast<Form *>(window());
    if (form && modalResult_ != mrNone)
        form->setModalResult(modalResult_);
    runHandler(onClick);
    if (form)
        form->closeIfResultSet();
}

}  // namespace forms
