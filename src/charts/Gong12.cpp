/*
 * Builds the twelve palaces window from one table. It shows a large face diagram, twelve small
 * diagrams and a caption for each, with each widget placed at the coordinates in kPalaces. A click
 * on a small diagram shows that palace's reading (ID 120 + n) in a message box. OpenGong12 creates
 * the window, runs it modally, then deletes it and clears the global pointer.
 */
#include "Gong12.h"

#include "content/Pictures.h"
#include "content/ReadingText.h"
#include "forms/Fonts.h"
#include "forms/MessageBox.h"

TFrmGong12 *FrmGong12 = nullptr;

namespace {

// The palaces in order: the small diagram's place, its caption and the caption's place.
struct Palace {
    // Pointers to members: the first loop stores each new picture through this field, so Image1 to
    // Image12 are filled in palace order.
    forms::PictureBox *TFrmGong12::*image;
    // The caption of palace n goes into Label(n + 1), because Label1 is the hint line.
    forms::Label *TFrmGong12::*label;
    QPoint imageAt;
    const char *caption;
    QPoint captionAt;
};

// Index n - 1 holds palace n, and palace n reads 120 + n; for example, 财帛宫 is n = 2 and reads 122.
const Palace kPalaces[12] = {
    {&TFrmGong12::Image1, &TFrmGong12::Label2, {16, 40}, "命宫", {48, 24}},
    {&TFrmGong12::Image2, &TFrmGong12::Label3, {128, 40}, "财帛宫", {168, 24}},
    {&TFrmGong12::Image3, &TFrmGong12::Label4, {248, 40}, "兄弟宫", {288, 24}},
    {&TFrmGong12::Image4, &TFrmGong12::Label5, {8, 168}, "田宅宫", {40, 152}},
    {&TFrmGong12::Image5, &TFrmGong12::Label6, {128, 168}, "子女宫", {160, 152}},
    {&TFrmGong12::Image6, &TFrmGong12::Label7, {248, 168}, "奴仆宫", {288, 152}},
    {&TFrmGong12::Image7, &TFrmGong12::Label8, {16, 304}, "妻妾宫", {40, 288}},
    {&TFrmGong12::Image8, &TFrmGong12::Label9, {128, 304}, "迁移宫", {168, 288}},
    {&TFrmGong12::Image9, &TFrmGong12::Label10, {232, 304}, "疾厄宫", {272, 288}},
    {&TFrmGong12::Image10, &TFrmGong12::Label11, {336, 304}, "官禄宫", {368, 288}},
    {&TFrmGong12::Image11, &TFrmGong12::Label12, {440, 304}, "福德宫", {472, 288}},
    {&TFrmGong12::Image12, &TFrmGong12::Label13, {552, 304}, "父母宫", {584, 288}},
};

constexpr int kReadingBase = 120;  // palace n reads 120 + n

}  // namespace

TFrmGong12::TFrmGong12(QWidget *owner) : forms::Form(owner)
{
    setObjectName(QStringLiteral("TFrmGong12"));
    setCaption(QStringLiteral("十二命宫注解"));
    setBorder(Border::Dialog);
    setClientSize(655, 416);
    setCloseOnEscape(true);
    // The window's font: 宋体 12 pixels, red; the captions take it over.
    setFont(forms::songFont(12));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    setPalette(pal);

    Imagea = forms::place(new forms::PictureBox(this, forms::PictureBox::Mode::Clip), "Imagea", 368, 1, 233, 281);
    Imagea->setPicture(content::LoadPicture(QStringLiteral("TFrmGong12.Imagea")));

    // Each picture is named "Image" + n and loads the picture key "TFrmGong12.Image" + n, so the
    // name, picture and member all share the same number.
    for (int n = 1; n <= 12; ++n) {
        const Palace &palace = kPalaces[n - 1];
        const QByteArray name = "Image" + QByteArray::number(n);
        auto *image = forms::place(new forms::PictureBox(this, forms::PictureBox::Mode::Clip), name.constData(),
                                   palace.imageAt.x(), palace.imageAt.y(), 97, 105);
        image->setPicture(content::LoadPicture(QStringLiteral("TFrmGong12.Image%1").arg(n)));
        // n is captured by value, so each diagram's click shows its own palace and not the loop's
        // last value.
        image->setOnClick([this, n] { ShowPalaceReading(n); });
        this->*palace.image = image;
    }

    StaticText1 = forms::place(new forms::StaticText(this, QStringLiteral("十二命宫图")), "StaticText1", 608, 72, 25, 105);
    StaticText1->setFont(forms::songFont(19, true));
    StaticText1->setBorderStyle(forms::StaticText::BorderStyle::Single);

    Label1 = forms::place(new forms::Label(this, QStringLiteral("提示:单击各图可看到解释")), "Label1", 16, 8, 138, 12);
    Label1->setColor(Qt::blue);

    // The captions are created after the diagrams and the title, so they are numbered from 2 up.
    for (int n = 1; n <= 12; ++n) {
        const Palace &palace = kPalaces[n - 1];
        const QString caption = QString::fromUtf8(palace.caption);
        const QByteArray name = "Label" + QByteArray::number(n + 1);
        // The width is 12 pixels per character to match the 12-pixel window font; for example, 财帛宫
        // is 36 wide and 命宫 is 24.
        this->*palace.label = forms::place(new forms::Label(this, caption), name.constData(), palace.captionAt.x(),
                                           palace.captionAt.y(), 12 * int(caption.size()), 12);
    }
}

void TFrmGong12::ShowPalaceReading(int n)
{
    forms::messageBox(this, content::ReadingText(kReadingBase + n).toUnicode(), QStringLiteral("解释"),
                      forms::MsgIcon::Information, forms::MsgButtons::Ok);
}

void OpenGong12()
{
    // The pointer is set only while the modal window runs, and this function leaves it null
    // afterwards.
    FrmGong12 = new TFrmGong12(nullptr);
    FrmGong12->showModal();
    delete FrmGong12;  // deleting a null pointer does nothing
    FrmGong12 = nullptr;
}
