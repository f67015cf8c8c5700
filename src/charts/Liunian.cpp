#include "Liunian.h"

#include "content/Pictures.h"
#include "dialogs/FeatureDialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

TFrmLiuNian *FrmLiuNian = nullptr;

namespace {

// Until the window manager has framed the window, its frame is taken to be a sizeable
// frame of 4 pixels with a caption of 23.
constexpr int kFrameWidthEstimate = 2 * 4;
constexpr int kFrameHeightEstimate = 2 * 4 + 23;

QSize estimatedClientSize()
{
    return {TFrmLiuNian::kOuterSize.width() - kFrameWidthEstimate, TFrmLiuNian::kOuterSize.height() - kFrameHeightEstimate};
}

forms::Memo *addMemo(QWidget *parent, const char *name, const QRect &rect, forms::Memo::ScrollBars bars)
{
    auto *memo = forms::place(new forms::Memo(parent), name, rect.x(), rect.y(), rect.width(), rect.height());
    memo->setFlatBorder(true);
    memo->setReadOnly(true);
    // Read-only, but the caret still moves and selects, so the keyboard can scroll.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setScrollBars(bars);
    memo->setLines(FormText(QStringLiteral("TFrmLiuNian"), QString::fromLatin1(name)));
    return memo;
}

}  // namespace

TFrmLiuNian::TFrmLiuNian(QWidget *owner) : forms::Form(owner)
{
    setObjectName(QStringLiteral("TFrmLiuNian"));
    setCaption(QStringLiteral("面相流年图"));
    setBorder(Border::Sizeable);
    setCloseOnEscape(true);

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

    Memo1 = addMemo(content, "Memo1", {8, 8, 704, 177}, forms::Memo::ScrollBars::Vertical);
    Image1 = forms::place(new forms::PictureBox(content, forms::PictureBox::Mode::Stretch), "Image1", 3, 192, 553, 787);
    Image1->setPicture(content::LoadPicture(QStringLiteral("TFrmLiuNian.Image1")));
    Memo2 = addMemo(content, "Memo2", {560, 192, 201, 540}, forms::Memo::ScrollBars::None);
    // The verse fits its box but for the closing empty line; the wheel over it scrolls the
    // window, never the verse out of its box.
    Memo2->viewport()->installEventFilter(this);
    scroller_->setWidget(content);

    setClientSize(estimatedClientSize().width(), estimatedClientSize().height());
    setTabOrderList({Memo1, Memo2});
}

void TFrmLiuNian::showEvent(QShowEvent *event)
{
    forms::Form::showEvent(event);
    // The frame is known once the window manager has framed the window, which no event
    // of its own announces: look for it at the events that framing brings (a move, the
    // activation) and a few times during the first seconds.
    for (int ms = 0; ms <= 3000; ms += ms < 500 ? 25 : 250)
        QTimer::singleShot(ms, this, [this] { fitOuterSize(); });
}

void TFrmLiuNian::moveEvent(QMoveEvent *event)
{
    forms::Form::moveEvent(event);
    fitOuterSize();
}

void TFrmLiuNian::changeEvent(QEvent *event)
{
    forms::Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        fitOuterSize();
}

bool TFrmLiuNian::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && Memo2 && watched == Memo2->viewport()) {
        QCoreApplication::sendEvent(scroller_->verticalScrollBar(), event);
        return true;
    }
    return forms::Form::eventFilter(watched, event);
}

// Once, when the frame is known: sizes the client area so that the window with its frame
// has the outer size, and centres the framed window on the screen again.
void TFrmLiuNian::fitOuterSize()
{
    if (fitted_ || !isVisible())
        return;
    // Asked of the window itself: QWidget::frameGeometry() keeps the frame that it saw
    // last until the window moves or resizes.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    if (frameWidth <= 0 && frameHeight <= 0)
        return;  // not framed (yet)
    fitted_ = true;
    if (size() != estimatedClientSize())
        return;  // the user has sized the window already
    resize(kOuterSize.width() - frameWidth, kOuterSize.height() - frameHeight);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(kOuterSize.width() / 2, kOuterSize.height() / 2));
    }
}

void OpenLiuNian()
{
    FrmLiuNian = new TFrmLiuNian(nullptr);
    FrmLiuNian->showModal();
    delete FrmLiuNian;  // deleting a null pointer does nothing
    FrmLiuNian = nullptr;
}
