// The mole and mark dialog (面上的痣与墨): a check list of the places on the face where a
// mark is read; OK joins the readings of all ticked places.
#pragma once

#include "dialogs/FeatureDialog.h"

class MoleDialog : public FeatureDialog {
    Q_OBJECT
public:
    // Line i of the check list reads this ID + i.
    static constexpr int kFirstReading = 401;

    explicit MoleDialog(QWidget *owner = nullptr);
    // The window's object name, the key of its memo texts.
    static QString windowName();
    // The check list's lines in order.
    static const QStringList &Lines();
    // Ticks and highlights the line that reads `readingId`.
    bool selectReading(int readingId) override;

    forms::PictureBox *Image1 = nullptr;  // the fixed picture of the mark places
    forms::Memo *Memo1 = nullptr;         // what marks tell by their colour and skin
    forms::CheckList *Chk1 = nullptr;     // the 24 places; place i reads kFirstReading + i
    forms::Label *Label1 = nullptr;       // "痣的位置"
    forms::BitBtn *BitBtn1 = nullptr;
    forms::BitBtn *BitBtn2 = nullptr;

private:
    void BitBtn1Click();
};

extern MoleDialog *Frmo_zhi;
