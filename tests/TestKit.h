// Shared helpers of the GUI tests: a main() that runs a QtTest object under the program's
// own application object, and a driver that acts on modal windows while the test is
// blocked in their modal loops.
#pragma once

#include "app/DataPaths.h"
#include "forms/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <deque>
#include <functional>

// Runs queued steps, each on the next visible modal window of its type. Drive a dialog by
// queueing its steps, then calling its showModal(): the steps run inside the modal loops.
class ModalDriver {
public:
    explicit ModalDriver(int timeoutMs = 10000) : timeoutMs_(timeoutMs)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        clock_.start();
        timer_.start();
    }
    ~ModalDriver() { timer_.stop(); }

    template <typename T>
    ModalDriver &then(std::function<void(T *)> action)
    {
        if (steps_.empty())
            clock_.restart();
        steps_.push_back({[](QWidget *w) { return qobject_cast<T *>(w) != nullptr; },
                          [action](QWidget *w) { action(qobject_cast<T *>(w)); }});
        return *this;
    }

    // Dismisses the next message box with its first button, remembering its text and title.
    ModalDriver &acceptMessage(QString *text = nullptr, QString *title = nullptr)
    {
        return then<QMessageBox>([text, title](QMessageBox *box) {
            if (text)
                *text = box->text();
            if (title)
                *title = box->windowTitle();
            box->buttons().first()->click();
        });
    }

    // All steps ran, and no step waited in vain.
    bool done() const { return steps_.empty() && !failed_; }
    // Message boxes that appeared when no step expected one; each was closed at once.
    const QStringList &unexpectedMessages() const { return unexpected_; }

private:
    struct Step {
        std::function<bool(QWidget *)> matches;
        std::function<void(QWidget *)> run;
    };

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
                    if (target)
                        step.run(target);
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
        if (!steps_.empty() && clock_.elapsed() > timeoutMs_) {
            // A step never found its window: close every modal window so the test ends.
            failed_ = true;
            steps_.clear();
            for (int i = 0; i < 20 && QApplication::activeModalWidget(); ++i)
                QApplication::activeModalWidget()->close();
        }
    }

    std::deque<Step> steps_;
    QTimer timer_;
    QElapsedTimer clock_;
    int timeoutMs_;
    bool failed_ = false;
    QStringList unexpected_;
    QPointer<QWidget> lastTarget_;
    bool lastDone_ = true;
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

#define QOVARI_TEST_MAIN(TestObject)                                                  \
    int main(int argc, char **argv)                                                   \
    {                                                                                 \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||                         \
            qgetenv("QT_QPA_PLATFORM") == "offscreen")                                \
            qputenv("QT_QPA_PLATFORM", QOVARI_TEST_PLATFORM);                         \
        forms::Application app(argc, argv);                                           \
        forms::Application::setTitle(QStringLiteral("Qovari面相手相V1.0"));           \
        app::setIdentity();                                                           \
        TestObject tc;                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                    \
        return QTest::qExec(&tc, argc, argv);                                         \
    }
