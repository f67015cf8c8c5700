/*
 * Builds one tab of the main window from a Definition, which supplies every place, name, caption
 * and feature table. The constructor creates the diagram, the chooser, the lookup button, the
 * result pane and the start button, wires the buttons and sets the Tab order. Later calls reach
 * the reading code through the stored Definition and pass the choices it returns into the result
 * pane. grow resizes only the pane and moves the start button, measured from the designed places
 * kept in this file.
 */
#include "FeatureTab.h"

#include "content/Pictures.h"
#include "readings/GuidedReading.h"

#include <QComboBox>
#include <QPushButton>

namespace app {

namespace {

// Designed places of the result pane and the start button; grow measures from these, not from the
// current geometry.
const QRect kPaneAt(408, 48, 305, 393);
const QRect kStartAt(416, 448, 81, 25);

template <typename T>
T *placeAt(T *control, const char *name, const QRect &at)
{
    return forms::place(control, name, at.x(), at.y(), at.width(), at.height());
}

}  // namespace

// clang-format off
const FeatureTab::Definition FeatureTab::kFace = {
    "TabSheet1", "面相识别", "tab_face", "TFrmMain.Image1", "面相部位图", forms::PictureBox::Mode::Stretch,
    {0, 3, 401, 478}, "面相部位", {421, 16, 52, 16}, {472, 12, 97, 20}, {574, 9, 57, 25},
    panes::PaneKind::Face, "面相鉴别", "glyph_face_start", "面相综合分析：", readings::faceFeatures,
    {"Image1", "StaticText1", "CboSel", "BtoSel", "BtnStart"}, {"BtoSel", "CboSel", "BtnStart", "RedtMian"}};

// Differs from the face tab in its clipped diagram, its places and its names. Its tab order holds
// "RedtPalm", which is not among its names; findChild searches recursively, so the name can lie
// inside the result pane.
const FeatureTab::Definition FeatureTab::kPalm = {
    "TabSheet2", "手相识别", "tab_palm", "TFrmMain.Image2", "图解手相术", forms::PictureBox::Mode::Clip,
    {0, 0, 401, 481}, "手相部位", {416, 16, 52, 16}, {467, 11, 89, 20}, {560, 9, 57, 25},
    panes::PaneKind::Palm, "手相鉴别", "glyph_palm_start", "手相综合分析：", readings::palmFeatures,
    {"Image2", "StaticText2", "CbohSel", "BtohSel", "BtnhStart"}, {"CbohSel", "BtohSel", "RedtPalm", "BtnhStart"}};
// clang-format on

FeatureTab::FeatureTab(const Definition &t, forms::SaveChooser &saveChooser, forms::PrintChooser &printChooser) : def_(t)
{
    setObjectName(QString::fromLatin1(t.sheetName));

    auto *diagram = placeAt(new forms::PictureBox(this, t.diagramMode), t.names[0], t.diagramAt);
    // Decoded when first painted: the palm tab's diagram is not seen at start-up.
    const QString picture = QString::fromLatin1(t.diagramPicture);
    diagram->setPictureSource(forms::namedPicture(picture), forms::namedPicture2x(picture));
    diagram->setAccessibleName(QString::fromUtf8(t.diagramTitle));
    auto *caption = placeAt(new forms::Label(this, QString::fromUtf8(t.chooserCaption)), t.names[1], t.chooserCaptionAt);
    caption->setColorRole(QPalette::Link);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Items are added in the order of the feature table, so the chooser's index is the row index
    // that lookUpFeature receives.
    chooser_ = placeAt(new QComboBox(this), t.names[2], t.chooserAt);
    chooser_->setEditable(false);
    chooser_->setMaxVisibleItems(15);
    for (const readings::FeatureRow &row : t.features())
        chooser_->addItem(row.chooserItem);
    chooser_->setCurrentIndex(0);
    caption->setBuddy(chooser_);  // a screen reader names the chooser after its caption
    auto *lookUp = placeAt(new QPushButton(QStringLiteral("鉴别"), this), t.names[3], t.lookUpAt);
    // Both tabs get the same save and print choosers, by reference.
    pane_ = new panes::ResultPane(this, t.pane, saveChooser, printChooser);
    pane_->setGeometry(kPaneAt);
    auto *start = placeAt(new forms::GlyphButton(this, QString::fromUtf8(t.startCaption)), t.names[4], kStartAt);
    // Kept as a plain QWidget because grow only moves it.
    start_ = start;
    start->setGlyph(content::LoadGlyph(QString::fromLatin1(t.startGlyph)));

    connect(lookUp, &QPushButton::clicked, this, forms::guarded([this] { lookUpChosenFeature(); }));
    connect(start, &QPushButton::clicked, this, forms::guarded([this] { runGuidedReading(); }));

    // Links each name to the next one: for the face tab, BtoSel→CboSel, CboSel→BtnStart,
    // BtnStart→RedtMian. The first name only starts the chain.
    QWidget *previous = nullptr;
    for (const char *name : t.tabOrder) {
        QWidget *next = findChild<QWidget *>(QString::fromLatin1(name));
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void FeatureTab::lookUpChosenFeature()
{
    readings::lookUpFeature(def_.features(), chooser_->currentIndex());
}

void FeatureTab::runGuidedReading()
{
    // The pane keeps the reading's choices for the pictures of an exported report.
    pane_->setReadingChoices(readings::runGuidedReading(QString::fromUtf8(def_.reportTitle), def_.features(), pane_));
}

// The sheet is moved into the pane only when it holds a photo; otherwise the pane keeps what it
// had.
void FeatureTab::runGuidedReadingFrom(const std::vector<face::Suggestion> &proposals, panes::PhotoSheet sheet)
{
    pane_->setReadingChoices(readings::runGuidedReading(QString::fromUtf8(def_.reportTitle), def_.features(), pane_, proposals));
    // The exported report's first page shows the photo the reading started from.
    if (!sheet.photo.isNull())
        pane_->setPhotoSheet(std::move(sheet));
}

// With extra = (100, 50), the pane becomes 405×443 and the start button moves to (416, 498),
// staying the same gap below the pane.
void FeatureTab::grow(const QSize &extra)
{
    pane_->resize(kPaneAt.size() + extra);
    start_->move(kStartAt.topLeft() + QPoint(0, extra.height()));
}

}  // namespace app
