#include "base/Constants.h"
#include "PalaceChart.h"

#include "forms/ScopedWindow.h"

#include "content/Pictures.h"
#include "content/ReadingText.h"
#include "forms/Fonts.h"
#include "forms/MessageBox.h"

PalaceChart *FrmGong12 = nullptr;

namespace {

// The palaces in order: the small diagram's place, its caption and the caption's place.
struct Palace {
    forms::PictureBox *PalaceChart::*image;
    forms::Label *PalaceChart::*label;
    QPoint imageAt;
    const char *caption;
    QPoint captionAt;
};

const Palace kPalaces[12] = {
    {&PalaceChart::Image1, &PalaceChart::Label2, {16, 40}, "命宫", {48, 24}},
    {&PalaceChart::Image2, &PalaceChart::Label3, {128, 40}, "财帛宫", {168, 24}},
    {&PalaceChart::Image3, &PalaceChart::Label4, {248, 40}, "兄弟宫", {288, 24}},
    {&PalaceChart::Image4, &PalaceChart::Label5, {8, 168}, "田宅宫", {40, 152}},
    {&PalaceChart::Image5, &PalaceChart::Label6, {128, 168}, "子女宫", {160, 152}},
    {&PalaceChart::Image6, &PalaceChart::Label7, {248, 168}, "奴仆宫", {288, 152}},
    {&PalaceChart::Image7, &PalaceChart::Label8, {16, 304}, "妻妾宫", {40, 288}},
    {&PalaceChart::Image8, &PalaceChart::Label9, {128, 304}, "迁移宫", {168, 288}},
    {&PalaceChart::Image9, &PalaceChart::Label10, {232, 304}, "疾厄宫", {272, 288}},
    {&PalaceChart::Image10, &PalaceChart::Label11, {336, 304}, "官禄宫", {368, 288}},
    {&PalaceChart::Image11, &PalaceChart::Label12, {440, 304}, "福德宫", {472, 288}},
    {&PalaceChart::Image12, &PalaceChart::Label13, {552, 304}, "父母宫", {584, 288}},
};

}  // namespace

PalaceChart::PalaceChart(QWidget *owner) : forms::Form(owner)
{
    setObjectName(QStringLiteral("TFrmGong12"));
    setCaption(QStringLiteral("十二命宫注解"));
    setBorder(Border::Dialog);
    setClientSize(655, 416);
    setCloseOnEscape(true);
    // The window's font: 宋体 12 pixels, red; the captions take it over.
    setFont(forms::songFont(base::kDefaultFontPixels));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    setPalette(pal);

    Imagea = forms::place(new forms::PictureBox(this, forms::PictureBox::Mode::Clip), "Imagea", 368, 1, 233, 281);
    Imagea->setPicture(content::LoadPicture(QStringLiteral("TFrmGong12.Imagea")),
                       [] { return content::LoadPicture2x(QStringLiteral("TFrmGong12.Imagea")); });
    Imagea->setAccessibleName(QStringLiteral("十二命宫图"));

    for (int n = 1; n <= 12; ++n) {
        const Palace &palace = kPalaces[n - 1];
        const QByteArray name = "Image" + QByteArray::number(n);
        auto *image = forms::place(new forms::PictureBox(this, forms::PictureBox::Mode::Clip), name.constData(),
                                   palace.imageAt.x(), palace.imageAt.y(), 97, 105);
        const QString picture = QStringLiteral("TFrmGong12.Image%1").arg(n);
        image->setPicture(content::LoadPicture(picture), [picture] { return content::LoadPicture2x(picture); });
        image->setOnClick([this, n] { ShowPalaceReading(n); });
        image->setAccessibleName(QString::fromUtf8(palace.caption));
        this->*palace.image = image;
    }

    StaticText1 = forms::place(new forms::StaticText(this, QStringLiteral("十二命宫图")), "StaticText1", 608, 72, 25, 105);
    StaticText1->setFont(forms::songFont(19, true));
    StaticText1->setBorderStyle(forms::StaticText::BorderStyle::Single);

    Label1 = forms::place(new forms::Label(this, QStringLiteral("提示:单击各图可看到解释")), "Label1", 16, 8, 138, 12);
    Label1->setColor(Qt::blue);

    for (int n = 1; n <= 12; ++n) {
        const Palace &palace = kPalaces[n - 1];
        const QString caption = QString::fromUtf8(palace.caption);
        const QByteArray name = "Label" + QByteArray::number(n + 1);
        this->*palace.label = forms::place(new forms::Label(this, caption), name.constData(), palace.captionAt.x(),
                                           palace.captionAt.y(), 12 * int(caption.size()), 12);
    }
    // Tab and the arrow keys walk the small diagrams in palace order, from 命宫 on.
    setTabOrderList({Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10, Image11,
                     Image12});
}

void PalaceChart::ShowPalaceReading(int n)
{
    forms::messageBox(this, content::ReadingText(kReadingBase + n).toUnicode(), QStringLiteral("解释"),
                      forms::MsgIcon::Information, forms::MsgButtons::Ok);
}

void openPalaceChart()
{
    forms::showScoped(FrmGong12);
}
