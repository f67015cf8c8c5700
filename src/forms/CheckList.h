// A check list: lines of text, each with a box that is ticked or not, and one highlighted
// line (or none). Lines are of a fixed height and the window sizes the list so that all of
// them are visible; there is no scrolling.
//
// The user highlights a line by clicking it (its text or its box) or with the arrow keys;
// a click on a line's box also toggles its tick, and the space bar toggles the tick of the
// highlighted line. highlighted() is emitted when the user highlights a line, with the mouse
// or the arrow keys, never when the space bar ticks nor when the code changes the list;
// toggled() whenever a line's tick changes.
//
// A screen reader sees a list whose items are the lines, each a check box with a toggle
// action; it hears when the highlight moves and when a tick changes (Accessible.h).
#pragma once

#include <QFrame>
#include <QStringList>

#include <vector>

namespace forms {

class CheckList : public QFrame {
    Q_OBJECT
public:
    explicit CheckList(QWidget *parent);

    void setLines(const QStringList &lines);
    const QStringList &lines() const { return lines_; }
    int count() const { return int(lines_.size()); }

    bool isChecked(int line) const;
    void setChecked(int line, bool on);

    // The highlighted line, -1 when none is.
    int currentIndex() const { return index_; }
    void setCurrentIndex(int line);

    void setLineHeight(int height);
    int lineHeight() const { return lineHeight_; }
    // Where a line and its box are drawn, in the list's own coordinates.
    QRect lineRect(int line) const;
    QRect boxRect(int line) const;

signals:
    // The user highlighted `line` (-1: clicked below the last line, highlighting nothing new).
    void highlighted(int line);
    // The tick of `line` changed to `on`.
    void toggled(int line, bool on);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class CheckListItemAccessible;

    int lineAt(const QPoint &pos) const;
    void highlightByUser(int line);

    QStringList lines_;
    std::vector<bool> checked_;
    int index_ = -1;
    int lineHeight_ = 12;
};

}  // namespace forms
