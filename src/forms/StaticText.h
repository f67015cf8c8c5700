// A static text box: a caption drawn inside an optional single-line border, broken into
// lines at the width of the box (no automatic sizing). Lines follow one another at the
// font's em height, as the windows are designed, so a column one character wide holds as
// many characters as its height allows em by em.
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>
#include <QStringList>

namespace forms {

class StaticText : public QFrame {
    Q_OBJECT
public:
    enum class BorderStyle { None, Single };

    StaticText(QWidget *parent, const QString &caption);

    void setCaption(const QString &caption);
    void setColor(const QColor &color);
    void setBorderStyle(BorderStyle style);

    // The caption as the box breaks it into lines.
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int lineStep() const;

    QString caption_;
    BorderStyle borderStyle_ = BorderStyle::None;
};

}  // namespace forms
