// The facial line dialog (面上纹线): a check list of the lines a face can show, with the
// illustration of the highlighted line; OK joins the readings of all ticked lines.
#pragma once

#include "dialogs/FeatureDialog.h"

class FacialLineDialog : public FeatureDialog {
    Q_OBJECT
public:
    // Line i of the check list reads this ID + i.
    static constexpr int kFirstReading = 431;

    explicit FacialLineDialog(QWidget *owner = nullptr);
    // The window's object name, the key of its memo texts.
    static QString windowName();
    // The check list's lines in order.
    static const QStringList &Lines();
    // Ticks and highlights the line that reads `readingId`.
    bool selectReading(int readingId) override;

    forms::Memo *Memo1 = nullptr;         // what lines tell by their place and colour
    forms::PictureBox *Image1 = nullptr;  // the highlighted line, at the picture's own size
    forms::CheckList *Chk1 = nullptr;     // the 16 lines; line i reads kFirstReading + i, shows fo_(i+1)
    forms::BitBtn *BitBtn1 = nullptr;
    forms::BitBtn *BitBtn2 = nullptr;
    forms::Label *Label1 = nullptr;       // "示意图"

private:
    void Chk1Click();
    void BitBtn1Click();
};

extern FacialLineDialog *Frmo_wen;
