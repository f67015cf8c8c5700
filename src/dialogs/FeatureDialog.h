// What every feature dialog offers its callers: the reading chosen on OK and the mode the
// caller opened it in. Callers construct a dialog, set the guided mode, exec() it, read the
// result text and destroy it.
#pragma once

#include "forms/CheckList.h"
#include "forms/Controls.h"
#include "content/ReportPictures.h"
#include "forms/Dialog.h"
#include "text/GbText.h"

namespace dialogs {

class FeatureDialog : public forms::Dialog {
    Q_OBJECT
public:
    using forms::Dialog::Dialog;

    // The reading chosen on OK; empty after construction.
    const text::GbText &resultText() const { return resultText_; }
    // True: a guided reading opened the dialog, and OK ends it; false (browse mode): OK shows
    // the reading and the dialog stays open for the next choice.
    bool guidedMode() const { return guidedMode_; }
    void setGuidedMode(bool guided) { guidedMode_ = guided; }

    // Shows the form that reads `readingId` as the user would choose it (selected, or
    // ticked and highlighted, its illustration shown), so that OK gives that reading; false,
    // changing nothing, when the dialog offers no such form. For a search's result.
    virtual bool selectReading(int readingId);
    // What OK chose (the form and its picture, or the ticked lines), for the pictures of an
    // exported report; empty after construction, like resultText(). The heading is left empty.
    const content::ChosenForm &chosenForm() const { return chosen_; }

protected:
    // Takes the reading chosen on OK: in guided mode the dialog ends with it; in browse mode
    // `showIt` shows it in the box titled "解释" and the dialog stays open.
    void finishWith(const text::GbText &reading, bool showIt);
    // Loads the lines of a description memo from the window's definition. A screen reader
    // calls it after the window: "<caption> 说明".
    forms::Memo *addMemo(const char *name, const QRect &rect, bool readOnly, bool verticalScrollBar);
    // A fixed picture of the window, stretched to its box, with what a screen reader calls it.
    forms::PictureBox *addPicture(const char *name, const QRect &rect, const QString &picture, const QString &title);
    // A blue caption in 宋体 of the given height, e.g. above a picture or a list.
    forms::Label *addCaption(const char *name, const QRect &rect, const QString &caption, int pixelSize);
    // The "示意图" caption above the illustration, blue, 14 pixels.
    forms::Label *addPictureCaption(const QRect &rect);
    // OK ("确定") and Cancel ("取消"). OK runs `acceptSelection`; Cancel rejects the dialog.
    QPushButton *addOkButton(const QRect &rect);
    QPushButton *addCancelButton(const QRect &rect);
    // Gives a control a font of its own (宋体 at the given height).
    static void setOwnFont(QWidget *control, int pixelSize);
    // Shows a reading in the box titled "解释".
    void showReading(const text::GbText &text);
    // What OK does: takes the reading of the selection (see finishWith).
    virtual void acceptSelection() = 0;
    void setChosenForm(content::ChosenForm chosen) { chosen_ = std::move(chosen); }

private:
    text::GbText resultText_;
    bool guidedMode_ = false;
    content::ChosenForm chosen_;
};

// Ticks and highlights line `readingId - firstId` of a check list; false when there is none.
bool tickReading(forms::CheckList &list, int firstId, int readingId);
// The choice of a check list: its ticked lines, shown on `chart`.
content::ChosenForm tickedChoice(const forms::CheckList &list, content::ChoiceChart chart);

// The readings of the ticked lines of a check list in list order, the line at position i
// reading firstId + i, each followed by a line feed and two spaces; empty if none is ticked.
text::GbText tickedReadings(const forms::CheckList &list, int firstId);

}  // namespace dialogs
