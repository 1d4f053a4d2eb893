#pragma once
// The one shape of the result of every file operation that can fail: the
// value it gives, or why it failed, worded for the user (the file and the
// system's reason). Tested as a bool, it is true on success.

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace gly {

struct Failure {
    std::string reason;
};

template <class T = std::monostate>
class Outcome {
  public:
    // Success without a value, for operations that give none.
    Outcome() requires std::is_same_v<T, std::monostate>
    = default;
    Outcome(T value) : result_(std::move(value)) {}
    Outcome(Failure failure) : result_(std::move(failure)) {}

    explicit operator bool() const { return result_.index() == 0; }
    const T& operator*() const& { return std::get<0>(result_); }
    T&& operator*() && { return std::get<0>(std::move(result_)); }
    const T* operator->() const { return &std::get<0>(result_); }
    // Why the operation failed; only for a failed outcome.
    const std::string& reason() const { return std::get<1>(result_).reason; }

  private:
    std::variant<T, Failure> result_;
};

// The outcome of an operation that gives no value.
using Done = Outcome<>;

}  // namespace gly
