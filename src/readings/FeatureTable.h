// The feature dialogs of each tab, in the order of the tab's chooser. The single feature
// lookup opens row i of a table for chooser item i; the guided readings walk all rows of a
// table in order. Both go through these tables and nothing else.
#pragma once

#include "forms/ScopedWindow.h"

#include <QString>

#include <vector>

namespace dialogs {
class FeatureDialog;
}

namespace readings {

struct FeatureRow {
    QString chooserItem;  // the chooser's item, e.g. "上停-额"
    QString heading;      // the feature's name in a report heading, e.g. "额头"
    // Constructs the row's dialog, owned by the returned scope and referred to by its
    // module's global pointer until the scope ends.
    forms::ScopedWindow<dialogs::FeatureDialog> (*open)();
};

const std::vector<FeatureRow> &faceFeatures();
const std::vector<FeatureRow> &palmFeatures();

}  // namespace readings
