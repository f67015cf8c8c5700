// The small form shown before a report is exported ("导出图文报告"): the optional lines of
// the report's head (name, sex, 虚岁, a note), all empty when it opens. OK goes on to the
// file chooser, Cancel stops the export.
#pragma once

#include "ReportExport.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace panes {

class ReportDetailsForm : public QDialog {
    Q_OBJECT
public:
    explicit ReportDetailsForm(QWidget *owner);

    // What the user filled in; fields left empty stay empty.
    ReportDetails details() const;

private:
    QLineEdit *name_ = nullptr;
    QComboBox *sex_ = nullptr;
    QLineEdit *age_ = nullptr;
    QPlainTextEdit *note_ = nullptr;
};

}  // namespace panes
