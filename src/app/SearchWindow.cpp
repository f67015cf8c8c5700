/*
 * Shows a live search over the program's texts. Each change of the field runs the index's search.
 * The result model turns the hits into heading, hit and not-found rows, and the delegate draws
 * them with the matches marked. Activating a hit row, pressing Enter in the field or calling
 * openHit goes to the hit's place through a handler chosen by the hit's kind, and windows opened
 * modally hand the focus back here afterwards. The model keeps the hits and a row table pointing
 * into them, rebuilt whole on each search, so a hit's number and its row differ by the headings
 * above it.
 */
#include "SearchWindow.h"

#include "charts/AnnualChart.h"
#include "charts/PalaceChart.h"
#include "charts/PeopleGuide.h"
#include "content/ReadingText.h"
#include "dialogs/FeatureDialog.h"
#include "forms/Contrast.h"
#include "forms/Controls.h"
#include "forms/MessageBox.h"
#include "forms/ScopedWindow.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace app {

namespace {

// The roles start above Qt::UserRole so they cannot clash with Qt's own. PartsRole carries three
// HTML strings, RowTypeRole the RowType as an int, and HitRole the index into the hits.
enum Role { PartsRole = Qt::UserRole + 1, RowTypeRole, HitRole };
enum class RowType { Group, Hit, Nothing };

// The text with its matches marked, as HTML; the marks take their colours where the row is
// drawn (class "hit").
QString marked(const QString &text, const QList<text::TextSpan> &spans)
{
    // Each piece starts where the previous span ended, so the spans must come in ascending order
    // and must not overlap. For example, "abcdef" with a span at 2 of length 2 gives "ab", then
    // "cd" wrapped in the hit span, then "ef" from the span's end.
    QString html;
    int at = 0;
    for (const text::TextSpan &s : spans) {
        // Every piece is HTML-escaped, so characters such as < in the text show as themselves and
        // not as markup.
        html += text.mid(at, s.start - at).toHtmlEscaped();
        html += QStringLiteral("<span class=\"hit\">") + text.mid(s.start, s.length).toHtmlEscaped() + QStringLiteral("</span>");
        at = s.end();
    }
    return html + text.mid(at).toHtmlEscaped();
}

}  // namespace

// The results as rows: a heading row for each kind, then its hits; or the one row that
// says nothing was found.
class SearchResultModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setHits(std::vector<readings::SearchHit> hits, bool searched)
    {
        // The reset brackets tell attached views to drop every index and row they hold before the
        // vectors change.
        beginResetModel();
        hits_ = std::move(hits);
        rows_.clear();
        int group = -1;
        for (int i = 0; i < int(hits_.size()); ++i) {
            const auto kind = hits_[size_t(i)].entry->kind;
            // A heading is added whenever the kind differs from the previous hit's, so hits must
            // arrive grouped by kind. Kinds A, A, B give Group(0), Hit(0), Hit(1), Group(2),
            // Hit(2); a kind that came back later would get a second heading.
            if (int(kind) != group) {
                group = int(kind);
                rows_.push_back({RowType::Group, i});
            }
            rows_.push_back({RowType::Hit, i});
        }
        // The not-found row appears only when the query had words and none matched; an empty query
        // leaves the list empty.
        if (searched && hits_.empty())
            rows_.push_back({RowType::Nothing, -1});
        endResetModel();
    }

    const std::vector<readings::SearchHit> &hits() const { return hits_; }

    // The row of hit i, or -1.
    int rowOfHit(int i) const
    {
        // A linear scan over the rows. For the first hit, with its heading above it, this returns
        // row 1.
        for (int r = 0; r < int(rows_.size()); ++r)
            if (rows_[size_t(r)].type == RowType::Hit && rows_[size_t(r)].hit == i)
                return r;
        return -1;
    }

    // A flat list: only the invisible root has children.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Only hit rows are enabled and selectable; headings and the not-found row return no
        // flags.
        if (index.isValid() && rows_[size_t(index.row())].type == RowType::Hit)
            return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        return Qt::NoItemFlags;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(rows_.size()))
            return {};
        const Row &row = rows_[size_t(index.row())];
        // RowTypeRole and HitRole are answered for every row type, because the delegate and
        // openIndex read them before they know the row's kind.
        if (role == RowTypeRole)
            return int(row.type);
        if (role == HitRole)
            return row.hit;
        if (row.type == RowType::Nothing)
            return role == Qt::DisplayRole ? QVariant(QStringLiteral("没有找到")) : QVariant();
        if (row.type == RowType::Group) {
            if (role != Qt::DisplayRole)
                return {};
            // The count walks forward from the group's first hit while the kind stays the same. A
            // group starting at hit 2 with hits 2 and 3 of its kind shows the title followed by 2
            // in full-width brackets.
            int count = 0;
            const auto kind = hits_[size_t(row.hit)].entry->kind;
            for (size_t i = size_t(row.hit); i < hits_.size() && hits_[i].entry->kind == kind; ++i)
                ++count;
            return QStringLiteral("%1（%2）").arg(readings::searchKindTitle(kind)).arg(count);
        }
        const readings::SearchHit &hit = hits_[size_t(row.hit)];
        const readings::SearchEntry &e = *hit.entry;
        if (role == Qt::DisplayRole)  // what a screen reader speaks
            return QStringLiteral("%1，%2：%3").arg(e.label, e.where, hit.excerpt.text);
        if (role == PartsRole)
            return QStringList{marked(e.label, hit.labelSpans), marked(e.where, hit.whereSpans),
                               marked(hit.excerpt.text, hit.excerpt.spans)};
        return {};
    }

private:
    struct Row {
        RowType type;
        int hit;  // the hit, or a group's first hit
    };
    // rows_ holds indexes into hits_, so the two are only replaced together, in setHits.
    std::vector<readings::SearchHit> hits_;
    std::vector<Row> rows_;
};

namespace {

// Draws a hit as two lines, its label and window, then the words around the match, with
// the matches marked; a group heading on the alternate base colour.
class ResultDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Unknown rows read as 0 here; the type decides which of the three drawings follows.
        const auto type = RowType(index.data(RowTypeRole).toInt());
        // Headings and the "not found" line are not selectable, which the style would show
        // greyed as disabled: they are drawn in the active colours.
        QPalette pal = option.palette;
        pal.setCurrentColorGroup(QPalette::Active);
        painter->save();
        QRect r = option.rect;
        // A heading row is drawn in bold on the alternate base colour, indented 6 px, and restored
        // before returning.
        if (type == RowType::Group) {
            painter->fillRect(r, pal.color(QPalette::AlternateBase));
            QFont bold = option.font;
            bold.setBold(true);
            painter->setFont(bold);
            painter->setPen(pal.color(QPalette::Text));
            painter->drawText(r.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
            painter->restore();
            return;
        }
        if (type == RowType::Nothing) {
            painter->setPen(pal.color(QPalette::Text));
            painter->drawText(r.adjusted(12, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
            painter->restore();
            return;
        }
        const bool selected = option.state & QStyle::State_Selected;
        // A selected hit is filled with the highlight colour, and its text then uses the
        // highlighted-text colour.
        if (selected)
            painter->fillRect(r, pal.color(QPalette::Highlight));
        const QColor ink = pal.color(selected ? QPalette::HighlightedText : QPalette::Text);
        // The place of a hit, fainter than its text but still readable on the list's base.
        const QColor faint =
            selected ? ink : forms::readableColor(pal.color(QPalette::PlaceholderText), pal.color(QPalette::Base), ink);
        const QStringList parts = index.data(PartsRole).toStringList();
        QTextDocument doc;
        doc.setDefaultFont(option.font);
        doc.setDocumentMargin(0);
        // The matches in the palette's selection colours; in the selected row, which has
        // those already, in the list's own.
        const QColor markBack = pal.color(selected ? QPalette::Base : QPalette::Highlight);
        const QColor markText = pal.color(selected ? QPalette::Text : QPalette::HighlightedText);
        doc.setDefaultStyleSheet(
            QStringLiteral(".hit { background-color: %1; color: %2; }").arg(markBack.name(), markText.name()));
        // The first line holds the bold label, two non-breaking spaces and the place in the faint
        // colour; the second line holds the excerpt. parts.value gives an empty string for a
        // missing part, so the row still draws.
        doc.setHtml(QStringLiteral("<div style=\"color:%1\"><b>%2</b>&nbsp;&nbsp;<span style=\"color:%3\">%4</span></div>"
                                   "<div style=\"color:%1\">%5</div>")
                        .arg(ink.name(), parts.value(0), faint.name(), parts.value(1), parts.value(2)));
        // The document is drawn 12 px in from the left and 4 px down. The clip is r.width() - 16
        // wide, which leaves 4 px free on the right.
        painter->translate(r.left() + 12, r.top() + 4);
        painter->setClipRect(QRect(0, 0, r.width() - 16, r.height() - 4));
        doc.drawContents(painter);
        // The painter is restored before the focus frame, so the frame is drawn in the row's own
        // coordinates and without the document's clip.
        painter->restore();
        if (option.state & QStyle::State_HasFocus) {
            painter->save();
            painter->setPen(QPen(pal.color(QPalette::Highlight).darker(130), 1, Qt::DotLine));
            painter->drawRect(r.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QFontMetrics fm(option.font);
        const auto type = RowType(index.data(RowTypeRole).toInt());
        // Hit rows take two lines plus 10 px, and the other rows one line plus 8. With a line
        // spacing of 16 that gives 42 and 24.
        return {200, type == RowType::Hit ? 2 * fm.lineSpacing() + 10 : fm.lineSpacing() + 8};
    }
};

// Brings the search window back once a window it opened has closed.
void comeBack(QWidget *window, QWidget *focus)
{
    // The window is raised before it is activated, so it comes to the front and then takes the
    // keyboard. A null focus, for example a widget deleted meanwhile, leaves the focus where
    // activation puts it.
    window->raise();
    window->activateWindow();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace

const readings::SearchIndex &programSearchIndex(const QString &helpPage)
{
    // A function-local static, built once on the first call. The helpPage of that first call is
    // the one indexed; later arguments are ignored.
    static const readings::SearchIndex index = [&helpPage] {
        std::vector<readings::SearchEntry> entries = readings::programSearchEntries();
        QFile page(helpPage);
        // An absent or unreadable help page leaves the index with the program's entries only.
        if (page.open(QIODevice::ReadOnly)) {
            std::vector<readings::SearchEntry> help = readings::helpSearchEntries(QString::fromUtf8(page.readAll()));
            entries.insert(entries.end(), std::make_move_iterator(help.begin()), std::make_move_iterator(help.end()));
        }
        return readings::SearchIndex(std::move(entries));
    }();
    return index;
}

// index_ is a reference, so the index must outlive the window, as the static from
// programSearchIndex does.
SearchWindow::SearchWindow(const readings::SearchIndex &index, QWidget *parent) : QDialog(parent), index_(index)
{
    setObjectName(QStringLiteral("SearchWindow"));
    setWindowTitle(QStringLiteral("查找"));
    // Closing the window deletes it.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *prompt = new QLabel(QStringLiteral("查找(&F)："), this);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("SearchEdit"));
    field_->setClearButtonEnabled(true);
    field_->setPlaceholderText(QStringLiteral("输入字词，多个字词以空格分开"));
    // The label's mnemonic moves the focus to the field.
    prompt->setBuddy(field_);
    auto *row = new QHBoxLayout;
    row->addWidget(prompt);
    row->addWidget(field_, 1);

    model_ = new SearchResultModel(this);
    results_ = new QListView(this);
    results_->setObjectName(QStringLiteral("ResultList"));
    results_->setAccessibleName(QStringLiteral("查找结果"));
    results_->setModel(model_);
    results_->setItemDelegate(new ResultDelegate(results_));
    // Heading and hit rows differ in height (see sizeHint), so uniform item sizes cannot be used.
    results_->setUniformItemSizes(false);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("CountLabel"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(results_, 1);
    layout->addWidget(count_);

    // Every change to the text reruns the whole search.
    connect(field_, &QLineEdit::textChanged, this, &SearchWindow::search);
    // activated fires for every row, and openIndex ignores the rows that are not hits.
    connect(results_, &QListView::activated, this, &SearchWindow::openIndex);
    // The filters let the arrow keys and Enter move between the field and the list (see
    // eventFilter).
    field_->installEventFilter(this);
    results_->installEventFilter(this);
    // Ctrl+F here goes back to the field, as it opened the window.
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, &SearchWindow::focusField);

    resize(660, 540);
    // The first run has an empty query, which gives an empty list without the not-found row.
    search();
    field_->setFocus();
}

SearchWindow::~SearchWindow() = default;

const std::vector<readings::SearchHit> &SearchWindow::hits() const
{
    return model_->hits();
}

void SearchWindow::focusField()
{
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
}

void SearchWindow::search()
{
    const QString query = field_->text();
    std::vector<readings::SearchHit> hits = index_.search(query);
    // A query of spaces alone has no words, so it counts as not searched.
    const bool searched = !text::searchWords(query).isEmpty();
    const int found = int(hits.size());
    model_->setHits(std::move(hits), searched);
    // The count stays blank when nothing is found, because the not-found row already says so.
    count_->setText(searched && found > 0 ? QStringLiteral("找到 %1 条").arg(found) : QString());
    results_->scrollToTop();
}

void SearchWindow::openIndex(const QModelIndex &index)
{
    // Headings and the not-found row carry no usable hit, so only hit rows are opened.
    if (index.isValid() && RowType(index.data(RowTypeRole).toInt()) == RowType::Hit)
        openHit(index.data(HitRole).toInt());
}

void SearchWindow::openHit(int i)
{
    const std::vector<readings::SearchHit> &all = hits();
    // An out-of-range number does nothing; this is what Enter in the field gets when there are no
    // hits.
    if (i < 0 || i >= int(all.size()))
        return;
    const readings::SearchEntry &entry = *all[size_t(i)].entry;
    // A QPointer becomes null if the widget is deleted while the opened window runs. A focus in
    // another window, such as the help, is replaced by the field.
    QPointer<QWidget> focus = QApplication::focusWidget();
    if (focus && focus->window() != this)
        focus = field_;
    const int row = model_->rowOfHit(i);
    // The opened hit becomes the current row, including when it was reached with Enter from the
    // field.
    if (row >= 0)
        results_->setCurrentIndex(model_->index(row));

    bool modal = true;  // the window it opens returns here when it closes
    forms::runHandler([&] {
        switch (entry.kind) {
        case readings::SearchKind::Reading:
            if (entry.feature) {
                // The dialog as the lookup opens it, with the form already chosen.
                auto dialog = entry.feature->open();
                dialog->setGuidedMode(false);
                dialog->selectReading(entry.readingId);
                dialog.exec();
            } else if (entry.readingId > charts::PalaceChart::kReadingBase &&
                       entry.readingId <= charts::PalaceChart::kReadingBase + 12) {
                // A palace: the chart, with the palace's diagram in focus and its reading shown.
                const int n = entry.readingId - charts::PalaceChart::kReadingBase;
                auto chart = forms::ScopedWindow<charts::PalaceChart>::open(charts::FrmGong12);
                charts::PalaceChart *shown = chart.get();
                // With the chart as context, readPalace runs once exec's event loop is turning,
                // that is after the chart has been shown. It does not run if the chart is gone
                // first.
                QTimer::singleShot(0, shown, [shown, n] { shown->readPalace(n); });
                chart.exec();
            } else {
                forms::messageBox(this, content::ReadingText(entry.readingId).toUnicode(), QStringLiteral("解释"),
                                  forms::MsgIcon::Information, forms::MsgButtons::Ok);
            }
            break;
        case readings::SearchKind::Help:
            modal = false;  // the help window stays beside this one, in front
            emit helpSectionRequested(entry.label);
            break;
        default:
            openWindowOf(entry);
        }
    });
    // The window is brought back only while it is still visible.
    if (modal && isVisible())
        comeBack(this, focus);
}

void SearchWindow::openWindowOf(const readings::SearchEntry &entry)
{
    // A feature opens its dialog in non-guided mode. A guide entry shows its heading in the people
    // guide. Anything else opens the annual chart.
    if (entry.feature) {
        auto dialog = entry.feature->open();
        dialog->setGuidedMode(false);
        dialog.exec();
    } else if (entry.kind == readings::SearchKind::Guide) {
        auto guide = forms::ScopedWindow<charts::PeopleGuide>::open(charts::Frmo_yong);
        charts::PeopleGuide *shown = guide.get();
        const QString heading = entry.label;
        QTimer::singleShot(0, shown, [shown, heading] { shown->showHeading(heading); });
        guide.exec();
    } else {
        auto chart = forms::ScopedWindow<charts::AnnualChart>::open(charts::FrmLiuNian);
        charts::AnnualChart *shown = chart.get();
        // An age of 0 or less opens the chart without searching for an age.
        if (entry.age > 0) {
            const int age = entry.age;
            QTimer::singleShot(0, shown, [shown, age] { shown->findAge(age); });
        }
        chart.exec();
    }
}

// Down goes from the field to the results, and Up from the first result back; Enter on the
// field opens the first result.
bool SearchWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Plain means no modifier besides the keypad one, so the keypad's arrows and Enter count,
        // while Shift+Down and similar keys pass on.
        const bool plain = !(key->modifiers() & ~Qt::KeypadModifier);
        if (watched == field_ && plain) {
            if (key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown) {
                // The first hit's row sits below its heading. With no hits the key is still
                // consumed and the focus stays in the field.
                const int row = model_->rowOfHit(0);
                if (row >= 0) {
                    results_->setFocus(Qt::TabFocusReason);
                    results_->setCurrentIndex(model_->index(row));
                }
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Enter opens the first hit, whichever row is current.
                openHit(0);
                return true;
            }
        }
        // Up on the first hit's row goes back to the field, since only a heading lies above it.
        if (watched == results_ && plain && key->key() == Qt::Key_Up && results_->currentIndex().row() == model_->rowOfHit(0)) {
            field_->setFocus(Qt::BacktabFocusReason);
            return true;
        }
    }
    // All other events take the dialog's usual path.
    return QDialog::eventFilter(watched, event);
}

}  // namespace app
