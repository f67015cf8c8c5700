// The search window (查找): a field, and below it every text of the program that holds all
// the words typed, grouped by kind, each with the match highlighted. The results follow the
// field as the user types. A result leads to its place: a reading to its dialog with its form
// chosen, a description to its window, an annual entry to the chart with that age found, a
// help section to the help page at its heading. Those windows return here when they close.
#pragma once

#include "readings/SearchIndex.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;

namespace app {

class SearchResultModel;

// The index of the program's texts and of the help page at `helpPage` (when there is one),
// built at the first call and kept.
const readings::SearchIndex &programSearchIndex(const QString &helpPage);

class SearchWindow : public QDialog {
    Q_OBJECT
public:
    explicit SearchWindow(const readings::SearchIndex &index, QWidget *parent = nullptr);
    ~SearchWindow() override;

    // The results of the field's query, in the order shown.
    const std::vector<readings::SearchHit> &hits() const;
    // Goes where result i leads; a window it opens returns here when it closes.
    void openHit(int i);
    // Puts the keyboard focus in the field with its text selected.
    void focusField();

signals:
    // A help section was chosen: the help is to show its page at this heading.
    void helpSectionRequested(const QString &heading);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search();
    void openIndex(const QModelIndex &index);
    // The window a description or an entry of the guide or the annual table leads to.
    void openWindowOf(const readings::SearchEntry &entry);

    const readings::SearchIndex &index_;
    QLineEdit *field_ = nullptr;
    QListView *results_ = nullptr;
    QLabel *count_ = nullptr;
    SearchResultModel *model_ = nullptr;
};

}  // namespace app
