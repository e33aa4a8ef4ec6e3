#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace quorvel {

// Why something the user or the system can cause did not work. When `path`
// is set, `message` is only the reason and the face names the file; else the
// message says it all. Text in UTF-8, in English or already translated.
struct Failure {
    explicit Failure(std::string message, std::string path = {})
        : message(std::move(message)), path(std::move(path))
    {
    }

    std::string message;
    std::string path;
    // A part of the installed program (a module) could not be loaded; the
    // message is the system's reason.
    bool missingPart = false;
    // The system's error number, where it gives one (SQLite's primary result
    // code for the record), else 0.
    int code = 0;
};

inline Failure missingPart(std::string reason)
{
    Failure failure(std::move(reason));
    failure.missingPart = true;
    return failure;
}

// A value, or the failure that stands in its place. Asking a result for what
// it does not hold is a programming fault and throws std::logic_error.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool has_value() const { return state_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T& value() & { return std::get<0>(checked()); }
    const T& value() const& { return std::get<0>(checked()); }
    T&& value() && { return std::get<0>(std::move(checked())); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const Failure& error() const
    {
        if (has_value()) throw std::logic_error("the result holds no failure");
        return std::get<1>(state_);
    }

private:
    std::variant<T, Failure>& checked()
    {
        if (!has_value()) throw std::logic_error("the result holds a failure");
        return state_;
    }
    const std::variant<T, Failure>& checked() const
    {
        if (!has_value()) throw std::logic_error("the result holds a failure");
        return state_;
    }

    std::variant<T, Failure> state_;
};

// Done, or the failure; `return {};` is done.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)) {}

    bool has_value() const { return !failure_; }
    explicit operator bool() const { return has_value(); }

    const Failure& error() const
    {
        if (!failure_) throw std::logic_error("the result holds no failure");
        return *failure_;
    }

private:
    std::optional<Failure> failure_;
};

}  // namespace quorvel
