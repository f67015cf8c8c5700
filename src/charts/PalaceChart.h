// The twelve palaces chart (十二命宫注解): a large face diagram with the palaces named at
// their places and twelve small diagrams, one per palace; a click on a small diagram
// shows that palace's reading.
#pragma once

#include "forms/ContentZoom.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/StaticText.h"

#include <array>

class PalaceChart : public forms::Form {
    Q_OBJECT
public:
    explicit PalaceChart(QWidget *owner = nullptr);

    static constexpr QSize kClientSize{655, 416};
    // Palace n (1-12) reads this ID + n.
    static constexpr int kReadingBase = 120;

    // Shows the reading of palace n (1-12) in a box titled "解释"; the chart stays open.
    void ShowPalaceReading(int n);

    forms::PictureBox *Imagea = nullptr;  // the large diagram
    // The small diagrams of palaces 1-12 in palace order (Image1 ... Image12), each under
    // its caption (Label2 ... Label13).
    std::array<forms::PictureBox *, 12> palaceImages{};
    std::array<forms::Label *, 12> palaceCaptions{};
    forms::StaticText *StaticText1 = nullptr;  // the title, one character a line
    forms::Label *Label1 = nullptr;            // the hint

    // Ctrl+wheel, Ctrl+plus/minus/0: the chart from 100 % to 300 %.
    forms::ContentZoom *zoom() const { return zoom_; }

private:
    forms::ContentZoom *zoom_ = nullptr;
};

extern PalaceChart *FrmGong12;

// Opens a fresh chart modally and destroys it when it has closed (the link "十二命宫").
void openPalaceChart();
