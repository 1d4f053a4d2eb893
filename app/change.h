#pragma once
// The nested change handling of the main window: a control value whose setter
// runs the control's change handler at once, nested, when and only when the
// value really changes.

#include <functional>
#include <utility>

namespace gly {

template <class T>
class Watched {
  public:
    using Handler = std::function<void()>;

    Watched() = default;
    explicit Watched(T initial) : value_(std::move(initial)) {}

    void onChange(Handler handler) { handler_ = std::move(handler); }

    const T& get() const { return value_; }
    operator const T&() const { return value_; }

    // Stores the value; runs the change handler, nested, when it differs.
    // Returns whether the value changed.
    bool set(T value) {
        if (value == value_)
            return false;
        value_ = std::move(value);
        if (handler_)
            handler_();
        return true;
    }

    // Stores the value without running the change handler, as a control's
    // value set before the window runs any handler.
    void setQuietly(T value) { value_ = std::move(value); }

  private:
    T value_{};
    Handler handler_;
};

}  // namespace gly
