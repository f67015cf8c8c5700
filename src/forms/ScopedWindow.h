// The one way the program opens its modal windows: a fresh window is constructed, its
// module's pointer refers to it while it exists, and it is destroyed (and the pointer
// cleared) when the scope ends, also when it ends by an error. So every opening starts from
// the window's initial state, and at most one window of a kind exists at a time.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace forms {

template <typename Base>
class ScopedWindow {
public:
    // Constructs a `Window` (without owner) and points `current` at it until the scope ends.
    template <typename Window>
    static ScopedWindow open(Window *&current)
    {
        ScopedWindow scoped;
        auto window = std::make_unique<Window>();
        current = window.get();
        scoped.clear_ = [&current] { current = nullptr; };
        scoped.window_ = std::move(window);
        return scoped;
    }

    ScopedWindow(ScopedWindow &&other) noexcept : window_(std::move(other.window_)), clear_(std::exchange(other.clear_, {})) {}
    ScopedWindow &operator=(ScopedWindow &&) = delete;
    ~ScopedWindow() { reset(); }

    // Destroys the window now and clears the pointer that referred to it.
    void reset()
    {
        window_.reset();
        if (clear_)
            std::exchange(clear_, {})();
    }

    Base *get() const { return window_.get(); }
    Base *operator->() const { return window_.get(); }
    // Runs the window modally (QDialog::exec) and returns its result.
    int exec() const { return window_->exec(); }

private:
    ScopedWindow() = default;

    std::unique_ptr<Base> window_;
    std::function<void()> clear_;
};

// Opens a fresh `Window` modally through `current` and returns its result (QDialog's
// Accepted or Rejected) when it has closed and been destroyed.
template <typename Window>
int execScoped(Window *&current)
{
    return ScopedWindow<Window>::open(current).exec();
}

}  // namespace forms
