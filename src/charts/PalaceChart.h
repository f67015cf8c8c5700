// The twelve palaces chart (十二命宫注解): a large face diagram with the palaces named at
// their places and twelve small diagrams, one per palace; a click on a small diagram
// shows that palace's reading.
#pragma once

#include "forms/Controls.h"
#include "forms/Dialog.h"

namespace charts {

class PalaceChart : public forms::Dialog {
    Q_OBJECT
public:
    explicit PalaceChart(QWidget *owner = nullptr);

    // Palace n (1-12) reads this ID + n.
    static constexpr int kReadingBase = 120;

private:
    // Shows the reading of palace n (1-12) in a box titled "解释"; the chart stays open.
    void showPalaceReading(int n);
};

extern PalaceChart *FrmGong12;

// Opens a fresh chart modally and destroys it when it has closed (the link "十二命宫").
void openPalaceChart();

}  // namespace charts
