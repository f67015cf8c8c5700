// What every feature dialog offers its callers: the reading chosen on OK and the mode the
// caller opened it in. Callers construct a dialog, set GuidedMode, show it modally, read
// ResultText and destroy it.
#pragma once

#include "forms/CheckList.h"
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
    // Loads the lines of a description memo from the window's definition. A screen reader
    // calls it after the window: "<caption> 说明".
    forms::Memo *addMemo(const char *name, const QRect &rect, bool readOnly, bool verticalScrollBar);
    // A fixed picture of the window, stretched to its box, with what a screen reader calls it.
    forms::PictureBox *addPicture(const char *name, const QRect &rect, const QString &picture,
                                  const QString &title);
    // A blue caption in 宋体 of the given height, e.g. above a picture or a list.
    forms::Label *addCaption(const char *name, const QRect &rect, const QString &caption, int pixelSize);
    // The "示意图" caption above the illustration, blue, 14 pixels.
    forms::Label *addPictureCaption(const QRect &rect);
    // OK ("确定") and Cancel ("取消").
    forms::BitBtn *addOkButton(const QRect &rect);
    forms::BitBtn *addCancelButton(const QRect &rect);
    // Gives a control a font of its own (宋体 at the given height) and a text colour, made
    // readable on the palette (an invalid colour: the palette's own).
    static void setOwnFont(QWidget *control, int pixelSize, const QColor &color);
    // Shows a reading in the box titled "解释".
    void showReading(const GbText &text);
    // Where a picture box reads the illustration's 2x drawing from when it needs it.
    static std::function<QImage()> sharpIllustration(const GbText &name);
};

// The readings of the ticked lines of a check list in list order, the line at position i
// reading firstId + i, each followed by a line feed and two spaces; empty if none is ticked.
GbText TickedReadings(const forms::CheckList &list, int firstId);
