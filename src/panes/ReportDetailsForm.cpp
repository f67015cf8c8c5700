/*
 * Builds the dialog that collects a report's optional head details: a hint, four fields in a form
 * layout, and OK and Cancel buttons wired to accept() and reject(). Every visible string passes
 * through exportText, the same function the report's own text goes through. details() reads the
 * fields back, trimmed, once the dialog has closed.
 */
#include "ReportDetailsForm.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace panes {

namespace {

// Turns a UTF-8 literal into the text the dialog shows, through exportText.
QString shown(const char *text)
{
    return exportText(QString::fromUtf8(text));
}

}  // namespace

ReportDetailsForm::ReportDetailsForm(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TFrmExport"));
    setWindowTitle(shown("导出图文报告"));

    auto *hint = new QLabel(shown("以下各项可以不填，填写的内容写在报告的开头。"), this);
    hint->setWordWrap(true);

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("EdtName"));
    name_->setMaxLength(40);
    sex_ = new QComboBox(this);
    sex_->setObjectName(QStringLiteral("CboSex"));
    // The empty first item is selected when the form opens, so sex stays blank unless chosen, and
    // details() then returns an empty string.
    sex_->addItems({QString(), shown("男"), shown("女")});
    age_ = new QLineEdit(this);
    age_->setObjectName(QStringLiteral("EdtAge"));
    // The validator and the three-character limit restrict typing to values up to 150. details()
    // reads the raw text, so a field left empty comes back empty.
    age_->setValidator(new QIntValidator(1, 150, age_));
    age_->setMaxLength(3);
    note_ = new QPlainTextEdit(this);
    note_->setObjectName(QStringLiteral("MemoNote"));
    note_->setTabChangesFocus(true);
    const int lineHeight = note_->fontMetrics().lineSpacing();
    // Four lines of the memo's font plus 12 pixels for frame and margins: at a line spacing of 17
    // pixels that is 80 pixels.
    note_->setFixedHeight(lineHeight * 4 + 12);

    auto *form = new QFormLayout;
    form->addRow(shown("姓名："), name_);
    form->addRow(shown("性别："), sex_);
    form->addRow(shown("虚岁："), age_);
    form->addRow(shown("备注："), note_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(shown("确定"));
    ok->setObjectName(QStringLiteral("BtnOk"));
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setText(shown("取消"));
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Thirty-six widths of "M" in the dialog's font, so the hint and fields have room: with an
    // 8-pixel "M" that is 288 pixels.
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 36);
}

ReportDetails ReportDetailsForm::details() const
{
    // Trims the text fields so that whitespace-only input counts as empty; the sex box's text is
    // taken as shown.
    return {name_->text().trimmed(), sex_->currentText(), age_->text().trimmed(), note_->toPlainText().trimmed()};
}

}  // namespace panes
