// What a keyboard user and a screen reader get: the check lists as lists of checkable items,
// the links and the palace pictures reached and opened from the keyboard, Shift+F10 on the
// result panes, and the names of pictures, panes, memos and choosers.
#include "DialogKit.h"

#include "app/MainWindow.h"
#include "charts/AnnualChart.h"
#include "charts/PalaceChart.h"
#include "charts/PeopleGuide.h"
#include "content/ReadingText.h"
#include "dialogs/face/EyebrowDialog.h"
#include "dialogs/face/FacialLineDialog.h"
#include "dialogs/face/MoleDialog.h"
#include "forms/LinkLabel.h"
#include "panes/ResultPane.h"
#include "readings/FeatureTable.h"

#include <QAccessible>
#include <QComboBox>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <memory>

namespace {

// The events that the widgets send to a screen reader, as (event, child) pairs; a state
// change keeps which states changed.
struct Heard {
    QObject *object;
    QAccessible::Event type;
    int child;
    QAccessible::State changed;
};
QList<Heard> heard;

void listen(QAccessibleEvent *event)
{
    QAccessible::State changed;
    if (event->type() == QAccessible::StateChanged)
        changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
    heard.append({event->object(), event->type(), event->child(), changed});
}

bool wasHeard(QObject *object, QAccessible::Event type, int child)
{
    for (const Heard &h : std::as_const(heard))
        if (h.object == object && h.type == type && h.child == child)
            return true;
    return false;
}

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QAccessibleActionInterface *actions(QAccessibleInterface *iface)
{
    return iface ? iface->actionInterface() : nullptr;
}

// Shows a window and gives it the keyboard, as the user's click on it would.
bool showActive(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w);
}

text::GbText joined(const QList<int> &ids)
{
    text::GbText text;
    for (int id : ids)
        text += content::ReadingText(id) + text::GbText::fromBytes("\n  ");
    return text;
}

struct MainWindowScope {
    QTemporaryDir tmp;
    std::unique_ptr<MainWindow> window;
    MainWindowScope()
    {
        QDir(tmp.path()).mkpath(QStringLiteral("dat"));
        FrmMain = new MainWindow;
        window.reset(FrmMain);
        AppDir = tmp.path() + QLatin1Char('/');
    }
    ~MainWindowScope()
    {
        window.reset();
        FrmMain = nullptr;
    }
    MainWindow *operator->() const { return window.get(); }
};

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Offscreen there is no screen reader: a handler of our own takes the events, and
        // the widgets send them as they would to one once accessibility is switched on.
        QAccessible::installUpdateHandler(listen);
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
    }
    void init() { heard.clear(); }

    // The moles check list is a list of its 24 places, each a check box with the line's text
    // and place; ticking a line by mouse is heard and read as checked.
    void moleListItems()
    {
        MoleDialog d;
        QVERIFY(showActive(&d));
        forms::CheckList *list = child<forms::CheckList>(&d, "Chk1");
        QAccessibleInterface *iface = accessible(list);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::List);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("痣的位置"));  // its caption
        QCOMPARE(iface->childCount(), 24);
        for (int i = 0; i < 24; ++i) {
            QAccessibleInterface *item = iface->child(i);
            QVERIFY(item && item->isValid());
            QCOMPARE(item, iface->child(i));  // the same item every time
            QCOMPARE(item->role(), QAccessible::CheckBox);
            QCOMPARE(item->text(QAccessible::Name), list->lines().at(i));
            QCOMPARE(item->parent(), iface);
            QCOMPARE(iface->indexOfChild(item), i);
            const QAccessible::State s = item->state();
            QVERIFY(s.checkable && s.focusable && s.selectable);
            QVERIFY(!s.checked && !s.selected && !s.invisible);
            const QRect line(list->mapToGlobal(list->lineRect(i).topLeft()), list->lineRect(i).size());
            QCOMPARE(item->rect(), line);
            QCOMPARE(iface->childAt(line.center().x(), line.center().y()), item);
        }
        QCOMPARE(iface->child(0)->text(QAccessible::Name), QStringLiteral("眉毛上方"));
        QCOMPARE(iface->child(23)->text(QAccessible::Name), QStringLiteral("承浆有墨"));
        QVERIFY(!iface->child(24));

        // A click on the box of 山根有墨 ticks it: the item reads checked, and the change of
        // tick and of highlight are heard.
        QTest::mouseClick(list, Qt::LeftButton, {}, list->boxRect(2).center());
        QVERIFY(list->isChecked(2));
        QVERIFY(iface->child(2)->state().checked);
        QVERIFY(iface->child(2)->state().selected);
        QVERIFY(iface->child(2)->state().focused);
        QCOMPARE(iface->focusChild(), iface->child(2));
        bool tickHeard = false;
        for (const Heard &h : std::as_const(heard))
            tickHeard |= h.object == list && h.type == QAccessible::StateChanged && h.child == 2 && h.changed.checked;
        QVERIFY(tickHeard);
        QVERIFY(wasHeard(list, QAccessible::SelectionAdd, 2));
        QVERIFY(wasHeard(list, QAccessible::Focus, 2));

        // The arrow keys move the highlight, which is heard as the focus moving on.
        heard.clear();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), 3);
        QVERIFY(iface->child(3)->state().focused && !iface->child(2)->state().selected);
        QVERIFY(wasHeard(list, QAccessible::SelectionRemove, 2));
        QVERIFY(wasHeard(list, QAccessible::Focus, 3));
        QVERIFY(iface->child(2)->state().checked);

        // Ticking with the space bar is heard too.
        heard.clear();
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(list->isChecked(3));
        QVERIFY(iface->child(3)->state().checked);
        QVERIFY(wasHeard(list, QAccessible::StateChanged, 3));

        // Coming back to the list, the reader lands on the highlighted line after the list.
        child<QPushButton>(&d, "BitBtn1")->setFocus();
        heard.clear();
        QTest::keyClick(child<QPushButton>(&d, "BitBtn1"), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(list->hasFocus());
        QTRY_VERIFY(wasHeard(list, QAccessible::Focus, 3));
        QVERIFY(wasHeard(list, QAccessible::Focus, -1));
        QCOMPARE(heard.last().child, 3);
        QCOMPARE(iface->focusChild(), iface->child(3));
    }

    // The toggle action ticks and unticks a line as the space bar does: the highlight stays
    // and no click is raised; OK then reads the ticked places in list order.
    void toggleActionTicks()
    {
        MoleDialog d;
        QVERIFY(showActive(&d));
        forms::CheckList *list = child<forms::CheckList>(&d, "Chk1");
        int clicks = 0;
        QObject::connect(list, &forms::CheckList::highlighted, [&] { ++clicks; });
        QAccessibleInterface *iface = accessible(list);
        QAccessibleActionInterface *item9 = actions(iface->child(9));
        QVERIFY(item9);
        QVERIFY(item9->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        item9->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(list->isChecked(9));
        QVERIFY(iface->child(9)->state().checked);
        actions(iface->child(2))->doAction(QAccessibleActionInterface::toggleAction());
        actions(iface->child(5))->doAction(QAccessibleActionInterface::toggleAction());
        actions(iface->child(5))->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!list->isChecked(5));
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(clicks, 0);

        d.setGuidedMode(true);
        child<QPushButton>(&d, "BitBtn1")->click();
        QCOMPARE(d.resultText(), joined({403, 410}));
    }

    // In the facial line dialog, the item's focus action highlights its line as a click on
    // its text does: the picture follows and is named after the line.
    void focusActionHighlights()
    {
        FacialLineDialog d;
        QVERIFY(showActive(&d));
        QAccessibleInterface *picture = accessible(child<forms::PictureBox>(&d, "Image1"));
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("示意图"));
        QCOMPARE(accessible(child<forms::CheckList>(&d, "Chk1"))->text(QAccessible::Name), QStringLiteral("面上纹线"));
        QAccessibleInterface *item = accessible(child<forms::CheckList>(&d, "Chk1"))->child(3);
        actions(item)->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(child<forms::CheckList>(&d, "Chk1")->currentIndex(), 3);
        QVERIFY(!child<forms::CheckList>(&d, "Chk1")->isChecked(3));
        QVERIFY(child<forms::CheckList>(&d, "Chk1")->hasFocus());
        QCOMPARE(child<forms::PictureBox>(&d, "Image1")->picture(), illustration("FO_4"));
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("示意图：川字纹"));
        QVERIFY(wasHeard(child<forms::PictureBox>(&d, "Image1"), QAccessible::NameChanged, -1));
        QTest::keyClick(child<forms::CheckList>(&d, "Chk1"), Qt::Key_End);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("示意图：双法令"));
    }

    // The links follow the face tab's controls in the tab order, are links to a screen
    // reader, and Enter or Space opens their chart, as does the link's press action.
    void linksTakeTheKeyboard_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("chart");
        QTest::newRow("知人善用 Enter") << "Label3" << int(Qt::Key_Return) << "TFrmo_yong";
        QTest::newRow("十二命宫 Enter") << "Label1" << int(Qt::Key_Enter) << "TFrmGong12";
        QTest::newRow("流年部位 Space") << "Label2" << int(Qt::Key_Space) << "TFrmLiuNian";
        QTest::newRow("十二命宫 press") << "Label1" << 0 << "TFrmGong12";
    }
    void linksTakeTheKeyboard()
    {
        QFETCH(QString, link);
        QFETCH(int, key);
        QFETCH(QString, chart);
        MainWindowScope w;
        QVERIFY(showActive(w.window.get()));

        // Tab from the pane walks 知人善用, 十二命宫, 流年部位, in that order.
        child<panes::ResultPane>(w, "RedtMian")->setFocus();
        QStringList walked;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, QStringList({"Label3", "Label1", "Label2"}));
        walked.clear();
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, QStringList({"Label1", "Label3", "RedtMian", "BtnStart"}));

        auto *label = w->findChild<forms::LinkLabel *>(link);
        QVERIFY(label);
        QVERIFY(label->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface *iface = accessible(label);
        QCOMPARE(iface->role(), QAccessible::Link);
        QCOMPARE(iface->text(QAccessible::Name), label->text());
        QVERIFY(iface->state().focusable);
        label->setFocus();
        QVERIFY(iface->state().focused);

        QString opened;
        ModalDriver driver;
        driver.then<forms::Dialog>([&](forms::Dialog *window) {
            opened = window->objectName();
            QTest::keyClick(window, Qt::Key_Escape);
        });
        if (key) {
            QTest::keyClick(label, Qt::Key(key));
        } else {
            actions(iface)->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(opened, QString());  // opened after the screen reader's call returned
        }
        QTRY_VERIFY2(driver.done(), driver.report());
        QCOMPARE(opened, chart);
        QVERIFY(!FrmGong12 && !FrmLiuNian && !Frmo_yong);
    }

    // The palace pictures: buttons named after their palace, reached by Tab and the arrow
    // keys from 命宫 on, opened with Enter or Space; the large diagram is only a picture.
    void palacePicturesTakeTheKeyboard()
    {
        const QList<int> palaces{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        QStringList names;
        QString readings[3];
        QList<int> order;
        ModalDriver driver;
        driver.then<PalaceChart>([&](PalaceChart *chart) {
            QList<forms::PictureBox *> images;
            for (int n = 1; n <= 12; ++n)
                images << child<forms::PictureBox>(chart, QStringLiteral("Image%1").arg(n));
            for (forms::PictureBox *image : images) {
                QAccessibleInterface *iface = accessible(image);
                QCOMPARE(iface->role(), QAccessible::Button);
                QVERIFY(iface->state().focusable);
                QVERIFY(actions(iface)->actionNames().contains(QAccessibleActionInterface::pressAction()));
                names << iface->text(QAccessible::Name);
            }
            QAccessibleInterface *large = accessible(child<forms::PictureBox>(chart, "Imagea"));
            QCOMPARE(large->role(), QAccessible::Graphic);
            QCOMPARE(large->text(QAccessible::Name), QStringLiteral("十二命宫图"));
            QCOMPARE(child<forms::PictureBox>(chart, "Imagea")->focusPolicy(), Qt::NoFocus);

            // 命宫 has the focus at opening; Tab walks all twelve and comes back.
            QCOMPARE(chart->focusWidget(), images[0]);
            for (int i = 0; i < 12; ++i) {
                order << int(images.indexOf(qobject_cast<forms::PictureBox *>(chart->focusWidget()))) + 1;
                QTest::keyClick(chart->focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(chart->focusWidget(), images[0]);
            // The arrow keys go round: left from 命宫 is 父母宫.
            QTest::keyClick(chart->focusWidget(), Qt::Key_Right);
            QTest::keyClick(chart->focusWidget(), Qt::Key_Down);
            QCOMPARE(chart->focusWidget(), images[2]);
            QTest::keyClick(chart->focusWidget(), Qt::Key_Up);
            QTest::keyClick(chart->focusWidget(), Qt::Key_Left);
            QTest::keyClick(chart->focusWidget(), Qt::Key_Left);
            QCOMPARE(chart->focusWidget(), images[11]);
            // Enter opens 父母宫; then 官禄宫 with Space.
            QTest::keyClick(chart->focusWidget(), Qt::Key_Return);
        });
        driver.acceptMessage(&readings[0])
            .then<PalaceChart>([](PalaceChart *chart) {
                auto *image10 = child<forms::PictureBox>(chart, "Image10");
                image10->setFocus();
                QTest::keyClick(image10, Qt::Key_Space);
            })
            .acceptMessage(&readings[1])
            .then<PalaceChart>([](PalaceChart *chart) {
                actions(accessible(child<forms::PictureBox>(chart, "Image1")))
                    ->doAction(QAccessibleActionInterface::pressAction());
            })
            .acceptMessage(&readings[2])
            .then<PalaceChart>([](PalaceChart *chart) { QTest::keyClick(chart, Qt::Key_Escape); });
        openPalaceChart();
        QVERIFY2(driver.done(), driver.report());
        QCOMPARE(names, QStringList({"命宫", "财帛宫", "兄弟宫", "田宅宫", "子女宫", "奴仆宫", "妻妾宫", "迁移宫", "疾厄宫",
                                     "官禄宫", "福德宫", "父母宫"}));
        QCOMPARE(order, palaces);
        QCOMPARE(readings[0], content::ReadingText(132).toUnicode());
        QCOMPARE(readings[1], content::ReadingText(130).toUnicode());
        QCOMPARE(readings[2], content::ReadingText(121).toUnicode());
        QCOMPARE(driver.unexpectedMessages(), QStringList());
    }

    // The eyebrow dialog's picture is named after the option it shows, and "示意图" alone
    // when it shows none; every change is heard.
    void pictureNamedAfterOption()
    {
        EyebrowDialog d;
        QVERIFY(showActive(&d));
        QAccessibleInterface *picture = accessible(child<forms::PictureBox>(&d, "Image1"));
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("示意图：眉长而秀色润"));
        pick(&d, 5);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("示意图：柳叶眉"));
        QVERIFY(wasHeard(child<forms::PictureBox>(&d, "Image1"), QAccessible::NameChanged, -1));
        QCOMPARE(picture->imageInterface()->imageDescription(), QStringLiteral("示意图：柳叶眉"));
        pick(&d, 0);
        QVERIFY(child<forms::PictureBox>(&d, "Image1")->isEmpty());
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("示意图"));
        pick(&d, 11);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("示意图：高低眉"));
    }

    // Shift+F10 opens a result pane's own menu at the caret, as the Menu key does.
    void shiftF10OpensPaneMenu_data()
    {
        QTest::addColumn<bool>("face");
        QTest::newRow("face") << true;
        QTest::newRow("palm") << false;
    }
    void shiftF10OpensPaneMenu()
    {
        QFETCH(bool, face);
        MainWindowScope w;
        child<QTabWidget>(w, "PageControl1")->setCurrentIndex(face ? 0 : 1);
        QVERIFY(showActive(w.window.get()));
        panes::ResultPane *pane = face ? child<panes::ResultPane>(w, "RedtMian") : child<panes::ResultPane>(w, "RedtPalm");
        pane->setReport(QStringLiteral("第一行\n第二行的文字\n第三行"));
        pane->setFocus();
        pane->setSelStart(10);
        const QPoint caret = pane->viewport()->mapToGlobal(pane->cursorRect().center());
        QWidget *shown = nullptr;
        QPoint at;
        QTimer::singleShot(0, [&] {
            shown = QApplication::activePopupWidget();
            if (shown) {
                at = shown->pos();
                shown->close();
            }
        });
        QTest::keyClick(pane, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(shown, pane->popupMenu());
        QCOMPARE(shown->objectName(), face ? QStringLiteral("PopMian") : QStringLiteral("PopPalm"));
        QCOMPARE(at, caret);
        // F10 alone opens nothing, and Shift with other keys selects as before.
        QTest::keyClick(pane, Qt::Key_F10);
        QTest::keyClick(pane, Qt::Key_Home, Qt::ShiftModifier);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(pane->textCursor().selectedText(), QStringLiteral("第二行的文字"));
    }

    // The main window: the diagrams are named pictures, the panes are named after their
    // reading, and each chooser is labelled by its caption.
    void mainWindowNames()
    {
        MainWindowScope w;
        QCOMPARE(accessible(child<forms::PictureBox>(w, "Image1"))->text(QAccessible::Name), QStringLiteral("面相部位图"));
        QCOMPARE(accessible(child<forms::PictureBox>(w, "Image2"))->text(QAccessible::Name), QStringLiteral("图解手相术"));
        QCOMPARE(accessible(child<forms::PictureBox>(w, "Image1"))->role(), QAccessible::Graphic);
        QCOMPARE(accessible(child<panes::ResultPane>(w, "RedtMian"))->text(QAccessible::Name), QStringLiteral("面相鉴别结果"));
        QCOMPARE(accessible(child<panes::ResultPane>(w, "RedtPalm"))->text(QAccessible::Name), QStringLiteral("手相鉴别结果"));
        QVERIFY(accessible(child<panes::ResultPane>(w, "RedtMian"))->state().editable);
        const std::pair<QComboBox *, QLabel *> choosers[] = {{child<QComboBox>(w, "CboSel"), child<QLabel>(w, "StaticText1")},
                                                             {child<QComboBox>(w, "CbohSel"), child<QLabel>(w, "StaticText2")}};
        for (const auto &[chooser, caption] : choosers) {
            QCOMPARE(caption->buddy(), chooser);
            bool labelled = false;
            for (const auto &relation : accessible(chooser)->relations(QAccessible::Label))
                labelled |= relation.first == accessible(caption);
            QVERIFY2(labelled, qPrintable(caption->text()));
        }
        QCOMPARE(child<QLabel>(w, "StaticText1")->text(), QStringLiteral("面相部位"));
        QCOMPARE(child<QLabel>(w, "StaticText2")->text(), QStringLiteral("手相部位"));
    }

    // Every feature dialog: each picture has a name, each description memo is named after
    // the window and says whether it can be edited.
    void dialogNames_data()
    {
        QTest::addColumn<bool>("face");
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(faceFeatures().size()); ++i)
            QTest::newRow(qPrintable(faceFeatures()[size_t(i)].chooserItem)) << true << i;
        for (int i = 0; i < int(palmFeatures().size()); ++i)
            QTest::newRow(qPrintable(palmFeatures()[size_t(i)].chooserItem)) << false << i;
    }
    void dialogNames()
    {
        QFETCH(bool, face);
        QFETCH(int, row);
        const auto d = (face ? faceFeatures() : palmFeatures())[size_t(row)].open();
        const auto pictures = d->findChildren<forms::PictureBox *>();
        QVERIFY(!pictures.isEmpty());
        for (forms::PictureBox *picture : pictures) {
            QAccessibleInterface *iface = accessible(picture);
            QCOMPARE(iface->role(), QAccessible::Graphic);
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(picture->objectName()));
            QVERIFY(!iface->state().focusable);
        }
        for (QPlainTextEdit *memo : d->findChildren<QPlainTextEdit *>()) {
            QAccessibleInterface *iface = accessible(memo);
            const QString name = iface->text(QAccessible::Name);
            QVERIFY2(name == d->windowTitle() + QStringLiteral(" 说明") ||
                         (memo->objectName() == QStringLiteral("Memo2") && name.startsWith(d->windowTitle() + ' ')),
                     qPrintable(name));
            QCOMPARE(iface->state().readOnly, memo->isReadOnly());
            QCOMPARE(iface->state().editable, !memo->isReadOnly());
        }
    }

    void nameExamples()
    {
        EyebrowDialog eyebrow;
        QCOMPARE(accessible(child<forms::Memo>(&eyebrow, "Memo1"))->text(QAccessible::Name), QStringLiteral("中停-眉 说明"));
        MoleDialog mole;
        QCOMPARE(accessible(child<forms::Memo>(&mole, "Memo1"))->text(QAccessible::Name), QStringLiteral("面上的痣与墨 说明"));
        QCOMPARE(accessible(child<forms::PictureBox>(&mole, "Image1"))->text(QAccessible::Name), QStringLiteral("痣的位置图"));
        AnnualChart annual;
        QCOMPARE(accessible(child<forms::PictureBox>(&annual, "Image1"))->text(QAccessible::Name), QStringLiteral("流年运气图"));
        QCOMPARE(accessible(child<forms::Memo>(&annual, "Memo1"))->text(QAccessible::Name), QStringLiteral("面相流年图 说明"));
        QVERIFY(accessible(child<forms::Memo>(&annual, "Memo2"))->state().readOnly);
        PeopleGuide guide;
        QCOMPARE(accessible(child<forms::Memo>(&guide, "Memo1"))->text(QAccessible::Name), QStringLiteral("知人善用 说明"));
    }
};

QOVARI_TEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
