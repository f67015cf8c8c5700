#include "AnnualChart.h"

#include "forms/ScopedWindow.h"

#include "content/Pictures.h"
#include "content/FormText.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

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

}  // namespace

AnnualChart::AnnualChart(QWidget *owner) : forms::Form(owner)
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
    Image1->setPicture(content::LoadPicture(QStringLiteral("TFrmLiuNian.Image1")),
                       [] { return content::LoadPicture2x(QStringLiteral("TFrmLiuNian.Image1")); });
    Memo2 = addMemo(content, "Memo2", {560, 192, 201, 540}, forms::Memo::ScrollBars::None);
    // The verse fits its box but for the closing empty line; the wheel over it scrolls the
    // window, never the verse out of its box.
    Memo2->viewport()->installEventFilter(this);
    scroller_->setWidget(content);

    fitter_ = new forms::FrameFitter(this);
    setClientSize(kOuterSize.width() - kFrameEstimate.left() - kFrameEstimate.right(),
                  kOuterSize.height() - kFrameEstimate.top() - kFrameEstimate.bottom());
    setTabOrderList({Memo1, Memo2});
}

// Opens at its outer size, frame included, centred on the screen.
void AnnualChart::showEvent(QShowEvent *event)
{
    forms::Form::showEvent(event);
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
    if (event->type() == QEvent::Wheel && Memo2 && watched == Memo2->viewport()) {
        QCoreApplication::sendEvent(scroller_->verticalScrollBar(), event);
        return true;
    }
    return forms::Form::eventFilter(watched, event);
}

void openAnnualChart()
{
    forms::showScoped(FrmLiuNian);
}
