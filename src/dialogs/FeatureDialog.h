// What every feature dialog offers its callers: the reading chosen on OK and the mode the
// caller opened it in. Callers construct a dialog, set GuidedMode, show it modally, read
// ResultText and destroy it.
#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"
#include "text/GbText.h"

class FeatureDialog : public forms::Form {
    Q_OBJECT
public:
    using forms::Form::Form;

    GbText ResultText;        // the reading chosen on OK; empty after construction
    bool GuidedMode = false;  // true: a guided reading opened the dialog; false: browse mode

protected:
    // Loads the lines of a description memo from the window's definition.
    forms::Memo *addMemo(const char *name, const QRect &rect, bool readOnly, bool verticalScrollBar);
    // A fixed picture of the window, stretched to its box.
    forms::PictureBox *addPicture(const char *name, const QRect &rect, const QString &picture);
    // The "示意图" caption above the illustration, blue, 14 pixels.
    forms::Label *addPictureCaption(const QRect &rect);
    // OK ("确定") and Cancel ("取消").
    forms::BitBtn *addOkButton(const QRect &rect);
    forms::BitBtn *addCancelButton(const QRect &rect);
    // Shows a reading in the box titled "解释".
    void showReading(const GbText &text);
};

// The text of a window's memo, one line per line, from resources/forms/<Class>.<Member>.txt.
QStringList FormText(const QString &className, const QString &member);
