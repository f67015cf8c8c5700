/*
 * Builds charts::PalaceChart, the twelve palaces dialog. Its layout is driven by the kPalaces
 * table: a large diagram, twelve clickable small diagrams with 1× and 2× pictures, and captions.
 * Each small diagram carries its palace's caption as its accessible name and joins the tab order
 * in palace order. readPalace finds a diagram by its object name "Image" + n, focuses it and then
 * shows the reading; a click shows the reading directly. The client area zooms through a
 * ContentZoom over the fixed client size.
 */
#include "PalaceChart.h"

#include "base/Constants.h"
#include "forms/ScopedWindow.h"
#include "forms/StaticText.h"
#include "content/Pictures.h"
#include "content/ReadingText.h"
#include "forms/Contrast.h"
#include "forms/Fonts.h"
#include "forms/MessageBox.h"
#include "forms/WindowKeys.h"

namespace charts {

// This is charts::FrmGong12, a separate variable from the global one of the same name that holds a
// TFrmGong12.
PalaceChart *FrmGong12 = nullptr;

namespace {

// The palaces in order: the small diagram's place, its caption and the caption's place.
struct Palace {
    // No widget pointers are kept here; later lookups go by the object name each diagram is given.
    QPoint imageAt;
    const char *caption;
    QPoint captionAt;
};

// clang-format off
const Palace kPalaces[12] = {
    {{16, 40}, "命宫", {48, 24}},
    {{128, 40}, "财帛宫", {168, 24}},
    {{248, 40}, "兄弟宫", {288, 24}},
    {{8, 168}, "田宅宫", {40, 152}},
    {{128, 168}, "子女宫", {160, 152}},
    {{248, 168}, "奴仆宫", {288, 152}},
    {{16, 304}, "妻妾宫", {40, 288}},
    {{128, 304}, "迁移宫", {168, 288}},
    {{232, 304}, "疾厄宫", {272, 288}},
    {{336, 304}, "官禄宫", {368, 288}},
    {{440, 304}, "福德宫", {472, 288}},
    {{552, 304}, "父母宫", {584, 288}},
};
// clang-format on

}  // namespace

PalaceChart::PalaceChart(QWidget *owner) : forms::Dialog(owner)
{
    setObjectName(QStringLiteral("TFrmGong12"));
    setWindowTitle(QStringLiteral("十二命宫注解"));
    setBorder(Border::Dialog);
    setClientSize(kClientSize.width(), kClientSize.height());
    forms::addCloseKey(this);  // Ctrl+W, beside Esc
    // The window's font: 宋体 12 pixels, red; the captions take it over.
    setFont(forms::songFont(base::kDefaultFontPixels));
    forms::setTextColor(this, Qt::red);

    auto *diagram = forms::place(new forms::PictureBox(this, forms::PictureBox::Mode::Clip), "Imagea", 368, 1, 233, 281);
    diagram->setPicture(content::LoadPicture(QStringLiteral("TFrmGong12.Imagea")),
                        forms::namedPicture2x(QStringLiteral("TFrmGong12.Imagea")));
    diagram->setAccessibleName(QStringLiteral("十二命宫图"));

    // This list collects the diagrams in table order so that they can become the tab order once
    // all are built.
    QList<QWidget *> palaceImages;
    for (int n = 1; n <= 12; ++n) {
        const Palace &palace = kPalaces[n - 1];
        const QByteArray name = "Image" + QByteArray::number(n);
        auto *image = forms::place(new forms::PictureBox(this, forms::PictureBox::Mode::Clip), name.constData(),
                                   palace.imageAt.x(), palace.imageAt.y(), 97, 105);
        const QString picture = QStringLiteral("TFrmGong12.Image%1").arg(n);
        image->setPicture(content::LoadPicture(picture), forms::namedPicture2x(picture));
        image->setClickable(true);
        // n is captured by value, so each click reads its own palace.
        connect(image, &forms::PictureBox::clicked, this, forms::guarded([this, n] { showPalaceReading(n); }));
        image->setAccessibleName(QString::fromUtf8(palace.caption));
        palaceImages << image;
    }

    auto *title = forms::place(new forms::StaticText(this, QStringLiteral("十二命宫图")), "StaticText1", 608, 72, 25, 105);
    title->setFont(forms::songFont(19, true));
    title->setBorderStyle(forms::StaticText::BorderStyle::Single);

    auto *hint = forms::place(new forms::Label(this, QStringLiteral("提示:单击各图可看到解释")), "Label1", 16, 8, 138, 12);
    hint->setColorRole(QPalette::Link);

    for (int n = 1; n <= 12; ++n) {
        const Palace &palace = kPalaces[n - 1];
        const QString caption = QString::fromUtf8(palace.caption);
        // The label names start at Label2, because Label1 is already the hint.
        const QByteArray name = "Label" + QByteArray::number(n + 1);
        forms::place(new forms::Label(this, caption), name.constData(), palace.captionAt.x(), palace.captionAt.y(),
                     12 * int(caption.size()), 12);
    }
    // Tab and the arrow keys walk the small diagrams in palace order, from 命宫 on.
    setTabOrderList(palaceImages);
    // The chart zooms within its window, the scroll bars following.
    zoom_ = forms::ContentZoom::scrollClient(this, kClientSize);
}

// The lookup uses the object name set in the constructor. When no diagram matches (n outside 1 to
// 12), focus stays where it was, but the reading for 120 + n is still requested.
void PalaceChart::readPalace(int n)
{
    if (auto *diagram = findChild<forms::PictureBox *>(QStringLiteral("Image%1").arg(n)))
        diagram->setFocus(Qt::OtherFocusReason);
    showPalaceReading(n);
}

// The reading ID is kReadingBase + n; for example, palace 12 (父母宫) reads 132.
void PalaceChart::showPalaceReading(int n)
{
    forms::messageBox(this, content::ReadingText(kReadingBase + n).toUnicode(), QStringLiteral("解释"),
                      forms::MsgIcon::Information, forms::MsgButtons::Ok);
}

void openPalaceChart()
{
    forms::execScoped(FrmGong12);
}

}  // namespace charts
