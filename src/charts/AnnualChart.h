// The annual positions chart (面相流年图): an explanation, the chart of the ages 1 to 99 at
// their places on the face, and the verse that lists the places in order. The content is
// taller than the window, which scrolls.
#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/FrameFitter.h"

class QScrollArea;

class AnnualChart : public forms::Form {
    Q_OBJECT
public:
    explicit AnnualChart(QWidget *owner = nullptr);

    forms::Memo *Memo1 = nullptr;         // the explanation
    forms::PictureBox *Image1 = nullptr;  // the chart
    forms::Memo *Memo2 = nullptr;         // the verse

    // The scrolled client area that holds the three controls.
    QScrollArea *scrollArea() const { return scroller_; }

    // The window's size with border and caption.
    static constexpr QSize kOuterSize{789, 547};
    // How far the controls reach: the scroll range of the client area.
    static constexpr QSize kContentSize{761, 979};

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScrollArea *scroller_ = nullptr;
    forms::FrameFitter *fitter_ = nullptr;
    bool placed_ = false;
};

extern AnnualChart *FrmLiuNian;

// Opens a fresh chart modally and destroys it when it has closed (the link "流年部位").
void openAnnualChart();
