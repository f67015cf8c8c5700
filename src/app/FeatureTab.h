// One tab of the main window: the diagram of the face or the hand, the chooser of features
// with its caption, the lookup button "鉴别", the result pane and the guided reading's
// button. The face and the palm tab are two of it, made from a Definition each.
#pragma once

#include "face/FaceReading.h"
#include "forms/Controls.h"
#include "panes/ResultPane.h"
#include "readings/FeatureTable.h"

#include <QRect>
#include <QWidget>

class QComboBox;

namespace forms {
class SaveChooser;
class PrintChooser;
}  // namespace forms

namespace app {

class FeatureTab : public QWidget {
    Q_OBJECT
public:
    // What the two tabs differ in; places are in client pixels of the tab.
    struct Definition {
        const char *sheetName;       // the tab's object name
        const char *caption;         // the tab's text
        const char *icon;            // the tab's icon
        const char *diagramPicture;  // the diagram: its picture, what a screen reader calls it,
        const char *diagramTitle;    // how the box shows it and where
        forms::PictureBox::Mode diagramMode;
        QRect diagramAt;
        const char *chooserCaption;  // "面相部位", blue, left of the chooser
        QRect chooserCaptionAt;
        QRect chooserAt;
        QRect lookUpAt;  // "鉴别": the single feature lookup
        panes::PaneKind pane;
        const char *startCaption;  // the guided reading's button, with its glyph
        const char *startGlyph;
        const char *reportTitle;
        const std::vector<readings::FeatureRow> &(*features)();
        const char *names[5];     // object names: diagram, chooser caption, chooser, lookup, start button
        const char *tabOrder[4];  // the order in which Tab walks the controls, by object name
    };

    static const Definition kFace;
    static const Definition kPalm;

    FeatureTab(const Definition &definition, forms::SaveChooser &saveChooser, forms::PrintChooser &printChooser);

    const Definition &definition() const { return def_; }
    panes::ResultPane *resultPane() const { return pane_; }
    // The guided reading with the dialogs a photo's proposals name opening on them.
    void runGuidedReadingFrom(const std::vector<face::Suggestion> &proposals, panes::PhotoSheet sheet);
    // The tab `extra` larger than designed: the result pane takes the room, the start button
    // stays under it; the other controls keep their places.
    void grow(const QSize &extra);

private:
    // "鉴别": opens the dialog of the chosen feature in browse mode.
    void lookUpChosenFeature();
    // The guided reading of every feature of the tab, into the result pane.
    void runGuidedReading();

    const Definition &def_;
    QComboBox *chooser_ = nullptr;
    panes::ResultPane *pane_ = nullptr;
    QWidget *start_ = nullptr;
};

}  // namespace app
