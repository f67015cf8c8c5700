// The feature dialogs of each tab, in the order of the tab's chooser. The single feature
// lookup opens row i of a table for chooser item i; the guided readings walk all rows of a
// table in order. Both go through these tables and nothing else.
#pragma once

#include <QString>

#include <vector>

class FeatureDialog;

struct FeatureRow {
    QString chooserItem;  // the chooser's item, e.g. "上停-额"
    QString heading;      // the feature's name in a report heading, e.g. "额头"
    // Constructs the dialog (owned by the application, not by a window) and stores it in
    // its module's global pointer.
    FeatureDialog *(*create)();
    // Destroys the dialog through its global pointer, unless that is null, and clears it.
    void (*destroy)();
};

const std::vector<FeatureRow> &FaceFeatures();
const std::vector<FeatureRow> &PalmFeatures();
