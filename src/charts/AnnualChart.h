// The annual positions chart (面相流年图): an explanation, the chart of the ages 1 to 99 at
// their places on the face, and the verse that lists the places in order. The content is
// taller than the window, which scrolls.
//
// Below the verse, the finder "查流年": an age (虚岁) and 男/女 ring the place of that year on
// the chart and show what it governs.
#pragma once

#include "forms/ContentZoom.h"
#include "forms/Controls.h"
#include "forms/Dialog.h"
#include "forms/FrameFitter.h"

#include "content/AnnualPositions.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollArea;
class QSpinBox;

namespace charts {

// A red ring drawn over a stretched chart picture at a spot given in the picture's own
// pixels; it lets every mouse event through to the picture. A name given with the spot is
// written beside the ring, for places that the chart letters under another name.
class ChartRing : public QWidget {
    Q_OBJECT
public:
    explicit ChartRing(forms::PictureBox *picture);
    // Rings the spot, with `name` beside it when not empty; clear() takes both away.
    void ring(const QPointF &pictureSpot, const QString &name = QString());
    void clear();
    bool isRinged() const { return ringed_; }
    // The ring's centre in the picture box's pixels.
    QPointF centre() const;
    // The ring's half width and half height in the box's pixels.
    QSizeF radii() const;
    // The name beside the ring, in the picture box's pixels; empty when no name is shown.
    QRect nameGeometry() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeName();

    forms::PictureBox *picture_;
    QLabel *name_;         // a sibling over the picture, so that hiding the ring alone leaves it
    int namePixels_ = 12;  // the name's font height at 100 %
    QPointF spot_;
    bool ringed_ = false;
};

class AnnualChart : public forms::Dialog {
    Q_OBJECT
public:
    explicit AnnualChart(QWidget *owner = nullptr);

    // The finder's rectangle in the client area, in the free space below the verse
    // (560, 740, up to 201 × 235).
    static constexpr QRect kFinderRect{560, 740, 201, 190};
    static constexpr QRect kChartRect{3, 192, 553, 787};
    static constexpr QRect kExplanationRect{8, 8, 704, 177};
    static constexpr QRect kVerseRect{560, 192, 201, 540};

    // The window's size with border and caption.
    static constexpr QSize kOuterSize{789, 547};
    // How far the controls reach: the scroll range of the client area.
    static constexpr QSize kContentSize{761, 979};

    // Finds an age as the user would with the finder: rings its place and shows its text.
    void findAge(int age);
    // Ctrl+wheel, Ctrl+plus/minus/0: the client area from 100 % to 300 %.
    forms::ContentZoom *zoom() const { return zoom_; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A window larger than the content gives the room to the chart, which grows in
    // proportion; the verse and the finder move right beside it.
    void fitContent();
    // While a place is ringed the finder stays in the view: where the view has scrolled away
    // from its place below the verse, it stands at the view's edge in the same column.
    void placeFinder();
    QPoint finderHome_ = kFinderRect.topLeft();
    // Rings the place of the chosen age and sex and shows its reading; with no age chosen
    // the ring and the text are cleared.
    void findPlace();
    // Scrolls so the ring is in view, keeping the finder's age and sex in view too where
    // the window is tall enough for both.
    void bringIntoView(const QRect &target);
    void buildFinder(QWidget *content);

    forms::Memo *explanation_ = nullptr;
    forms::PictureBox *chart_ = nullptr;
    forms::Memo *verse_ = nullptr;
    ChartRing *ring_ = nullptr;  // over the chart
    // The finder.
    QGroupBox *finder_ = nullptr;       // 查流年
    QSpinBox *age_ = nullptr;           // the age, 1 to 100; empty at opening
    QRadioButton *man_ = nullptr;       // 男
    QRadioButton *woman_ = nullptr;     // 女
    forms::Memo *placeText_ = nullptr;  // the place, its zone and what it governs
    QScrollArea *scroller_ = nullptr;   // the scrolled client area that holds the controls
    forms::FrameFitter *fitter_ = nullptr;
    forms::ContentZoom *zoom_ = nullptr;
    bool placed_ = false;
};

extern AnnualChart *FrmLiuNian;

// Opens a fresh chart modally and destroys it when it has closed (the link "流年部位").
void openAnnualChart();

}  // namespace charts
