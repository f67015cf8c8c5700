// Helpers for driving option dialogs through their real widgets.
#pragma once

#include "TestKit.h"

#include "content/Illustrations.h"
#include "dialogs/OptionDialog.h"

#include <QAbstractButton>
#include <QRadioButton>

#include <functional>

// Clicks option k of the dialog's radio group with the mouse (on its round indicator).
inline void pick(OptionDialog *dialog, int k)
{
    QRadioButton *b = child<forms::RadioGroup>(dialog, "Rdo")->button(k);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    QCOMPARE(child<forms::RadioGroup>(dialog, "Rdo")->currentIndex(), k);
}

inline void clickButton(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// What to do in one dialog of a guided reading, and the two plain answers.
using Action = std::function<void(FeatureDialog *)>;

inline void ok(FeatureDialog *d)
{
    clickButton(d->findChild<QAbstractButton *>(QStringLiteral("BitBtn1")));
}

inline void cancel(FeatureDialog *d)
{
    clickButton(d->findChild<QAbstractButton *>(QStringLiteral("BitBtn2")));
}

// A key pressed where the keyboard focus is.
inline void pressKey(QWidget *window, Qt::Key key)
{
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key);
}

// The illustration stored under a name, or a null image.
inline QImage illustration(const char *name)
{
    QImage img;
    content::LoadIllustration(img, text::GbText::fromBytes(name));
    return img;
}
