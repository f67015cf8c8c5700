// The twelve palaces chart (十二命宫注解): a large face diagram with the palaces named at
// their places and twelve small diagrams, one per palace; a click on a small diagram
// shows that palace's reading.
#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/StaticText.h"

class PalaceChart : public forms::Form {
    Q_OBJECT
public:
    explicit PalaceChart(QWidget *owner = nullptr);

    // Palace n (1-12) reads this ID + n.
    static constexpr int kReadingBase = 120;

    // Shows the reading of palace n (1-12) in a box titled "解释"; the chart stays open.
    void ShowPalaceReading(int n);

    forms::PictureBox *Imagea = nullptr;  // the large diagram
    forms::PictureBox *Image1 = nullptr;  // 命宫, and so on in palace order
    forms::PictureBox *Image2 = nullptr;
    forms::PictureBox *Image3 = nullptr;
    forms::PictureBox *Image4 = nullptr;
    forms::PictureBox *Image5 = nullptr;
    forms::PictureBox *Image6 = nullptr;
    forms::PictureBox *Image7 = nullptr;
    forms::PictureBox *Image8 = nullptr;
    forms::PictureBox *Image9 = nullptr;
    forms::PictureBox *Image10 = nullptr;
    forms::PictureBox *Image11 = nullptr;
    forms::PictureBox *Image12 = nullptr;
    forms::StaticText *StaticText1 = nullptr;  // the title, one character a line
    forms::Label *Label1 = nullptr;            // the hint
    forms::Label *Label2 = nullptr;            // the palace captions, Image1's to Image12's
    forms::Label *Label3 = nullptr;
    forms::Label *Label4 = nullptr;
    forms::Label *Label5 = nullptr;
    forms::Label *Label6 = nullptr;
    forms::Label *Label7 = nullptr;
    forms::Label *Label8 = nullptr;
    forms::Label *Label9 = nullptr;
    forms::Label *Label10 = nullptr;
    forms::Label *Label11 = nullptr;
    forms::Label *Label12 = nullptr;
    forms::Label *Label13 = nullptr;
};

extern PalaceChart *FrmGong12;

// Opens a fresh chart modally and destroys it when it has closed (the link "十二命宫").
void openPalaceChart();
