// Shared helpers of the GUI tests: a main() that runs a QtTest object under the program's
// own application object, and a driver that acts on modal windows while the test is
// blocked in their modal loops.
#pragma once

#include "app/DataPaths.h"
#include "base/Error.h"
#include "forms/Application.h"
#include "forms/PictureSource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <deque>
#include <functional>

// The program's layers above the forms, named plainly in the tests.
namespace dialogs {}
namespace charts {}
namespace readings {}
using namespace app;
using namespace charts;
using namespace dialogs;
using namespace readings;

// Finds a window's control by its object name (the design identifier, e.g. "Rdo"); warns
// with the names when there is none, so that a test that then fails says what it missed.
template <typename T = QWidget>
T *child(const QObject *window, const QString &name)
{
    T *found = window ? window->findChild<T *>(name) : nullptr;
    if (!found)
        qWarning("no %s named \"%s\" in %s", T::staticMetaObject.className(), qPrintable(name),
                 window ? qPrintable(window->objectName()) : "(no window)");
    return found;
}

// The same for a window held by a scope or smart pointer (anything with operator->).
template <typename T = QWidget, typename Holder>
auto child(const Holder &holder, const QString &name) -> decltype(holder.operator->(), static_cast<T *>(nullptr))
{
    return child<T>(static_cast<const QObject *>(holder.operator->()), name);
}

// Runs queued steps, each on the next visible modal window of its type. Drive a dialog by
// queueing its steps, then calling its exec(): the steps run inside the modal loops.
//
// Every step has a label (given, or "step N" with the window's type) and a time-out (the
// driver's, or its own set by within()). A step whose window does not come within its
// time-out fails: the driver closes every modal window so that the test goes on to its
// checks. A step that fails a check closes the window it was given, for the same reason.
// Check the driver with QVERIFY2(driver.done(), driver.report()).
class ModalDriver {
public:
    explicit ModalDriver(int timeoutMs = 30000) : timeoutMs_(timeoutMs)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        clock_.start();
        timer_.start();
    }
    ~ModalDriver() { timer_.stop(); }

    template <typename T>
    ModalDriver &then(const QString &label, std::function<void(T *)> action)
    {
        if (steps_.empty())
            clock_.restart();
        ++queued_;
        const QString name = label.isEmpty() ? QStringLiteral("step %1").arg(queued_) : label;
        steps_.push_back({name, QString::fromLatin1(T::staticMetaObject.className()), timeoutMs_,
                          [](QWidget *w) { return qobject_cast<T *>(w) != nullptr; },
                          [action](QWidget *w) { action(qobject_cast<T *>(w)); }});
        return *this;
    }
    template <typename T>
    ModalDriver &then(std::function<void(T *)> action)
    {
        return then<T>(QString(), std::move(action));
    }

    // The time-out of the step queued last, e.g. short for a window that should come at once.
    ModalDriver &within(int timeoutMs)
    {
        if (!steps_.empty())
            steps_.back().timeoutMs = timeoutMs;
        return *this;
    }

    // Dismisses the next message box with its first button, remembering its text and title.
    ModalDriver &acceptMessage(QString *text = nullptr, QString *title = nullptr)
    {
        return then<QMessageBox>(QStringLiteral("message box %1").arg(queued_ + 1), [text, title](QMessageBox *box) {
            if (text)
                *text = box->text();
            if (title)
                *title = box->windowTitle();
            box->buttons().first()->click();
        });
    }

    // All steps ran, and none waited in vain or failed.
    bool done() const { return steps_.empty() && failures_.isEmpty(); }
    // What went wrong, for QVERIFY2: the steps that failed or never ran, and what they waited for.
    const char *report()
    {
        QStringList lines = failures_;
        for (const Step &step : steps_)
            lines << QStringLiteral("%1: never ran (waits for a %2)").arg(step.label, step.windowType);
        report_ = lines.join(QStringLiteral("; ")).toLocal8Bit();
        return report_.constData();
    }
    // Message boxes that appeared when no step expected one; each was closed at once.
    const QStringList &unexpectedMessages() const { return unexpected_; }

private:
    struct Step {
        QString label;
        QString windowType;
        int timeoutMs;
        std::function<bool(QWidget *)> matches;
        std::function<void(QWidget *)> run;
    };

    static QString describe(QWidget *w)
    {
        if (!w)
            return QStringLiteral("no modal window");
        return QStringLiteral("%1 \"%2\" (%3)")
            .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), w->windowTitle());
    }

    // Ends the modal loops of `w` and of every modal window, so that the test goes on.
    static void closeModal(QWidget *w)
    {
        if (w)
            w->close();
        for (int i = 0; i < 20 && QApplication::activeModalWidget(); ++i)
            QApplication::activeModalWidget()->close();
    }

    void tick()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (w && w->isVisible()) {
            // Steps run from a fresh timer event: a step that opens a modal window blocks
            // until it closes, and Qt does not fire a timer again while its slot runs.
            // A window that a step is still busy with is not handed to the next step.
            const bool fresh = w != lastTarget_ || lastDone_;
            if (!steps_.empty() && fresh && steps_.front().matches(w)) {
                Step step = steps_.front();
                steps_.pop_front();
                clock_.restart();
                QPointer<QWidget> target(w);
                lastTarget_ = w;
                lastDone_ = false;
                QTimer::singleShot(0, [this, step, target] {
                    const bool failedBefore = QTest::currentTestFailed();
                    if (target)
                        step.run(target);
                    if (QTest::currentTestFailed() && !failedBefore) {
                        failures_ << QStringLiteral("%1: a check failed in %2").arg(step.label, describe(target));
                        steps_.clear();
                        closeModal(target);
                    }
                    if (lastTarget_ == target)
                        lastDone_ = true;
                });
                return;
            }
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                unexpected_ << box->text();
                QPointer<QMessageBox> b(box);
                QTimer::singleShot(0, [b] {
                    if (b)
                        b->buttons().first()->click();
                });
                return;
            }
        }
        if (!steps_.empty() && clock_.elapsed() > steps_.front().timeoutMs) {
            // A step never found its window: close every modal window so the test ends.
            const Step &step = steps_.front();
            failures_ << QStringLiteral("%1: no %2 came within %3 ms (showing: %4)")
                             .arg(step.label, step.windowType)
                             .arg(step.timeoutMs)
                             .arg(describe(w));
            qWarning("%s", qPrintable(failures_.last()));
            steps_.clear();
            closeModal(nullptr);
        }
    }

    std::deque<Step> steps_;
    QTimer timer_;
    QElapsedTimer clock_;
    int timeoutMs_;
    int queued_ = 0;
    QStringList failures_;
    QByteArray report_;
    QStringList unexpected_;
    QPointer<QWidget> lastTarget_;
    bool lastDone_ = true;
};

// The names of the illustrations built into the program, in capitals, without extension.
inline QStringList storedIllustrations()
{
    QStringList names;
    for (const QString &f :
         QDir(QStringLiteral(":/illustrations/")).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        names << f.chopped(4);
    return names;
}

// A picture box's source that gives `image`, or throws when it `fails`, and counts how often
// it is read.
class CountingSource : public forms::PictureSource {
public:
    CountingSource(const QImage &image, int *reads, bool fails = false) : image_(image), reads_(reads), fails_(fails) {}
    QImage read() const override
    {
        ++*reads_;
        if (fails_)
            throw base::Error(QStringLiteral("坏图"));
        return image_;
    }

private:
    QImage image_;
    int *reads_;
    bool fails_;
};

// Types text into a widget as an input method commits it, so that Chinese can be typed
// too (QTest::keyClicks takes Latin-1 only).
inline void typeText(QWidget *widget, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

// The platform a test runs on unless another is asked for: offscreen, with the screens a
// test's build may give it (see tests/CMakeLists.txt).
#ifndef QOVARI_TEST_PLATFORM
#define QOVARI_TEST_PLATFORM "offscreen"
#endif

// Records what the desktop was asked to open, in place of a real browser.
class OpenRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

#define QOVARI_TEST_MAIN(TestObject)                                                                                             \
    int main(int argc, char **argv)                                                                                              \
    {                                                                                                                            \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")                         \
            qputenv("QT_QPA_PLATFORM", QOVARI_TEST_PLATFORM);                                                                    \
        forms::Application app(argc, argv);                                                                                      \
        forms::Application::setTitle(QStringLiteral("Qovari面相手相V1.0"));                                                      \
        app::setIdentity();                                                                                                      \
        TestObject tc;                                                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                               \
        return QTest::qExec(&tc, argc, argv);                                                                                    \
    }
