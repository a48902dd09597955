#pragma once
// The outcome of a JSON read or write: a value, or an error message the caller can log.
#include <optional>
#include <string>
#include <utility>

namespace eng::json {

template <typename T> class Result {
public:
    static Result Success(T value) {
        Result r;
        r._value.emplace(std::move(value));
        return r;
    }
    static Result Failure(std::string error) {
        Result r;
        r._error = std::move(error);
        return r;
    }

    [[nodiscard]] bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }

    // The value; only valid when Ok().
    [[nodiscard]] const T& Value() const& { return *_value; }
    [[nodiscard]] T& Value() & { return *_value; }
    [[nodiscard]] T&& Value() && { return std::move(*_value); }
    [[nodiscard]] T ValueOr(T fallback) const& { return _value ? *_value : std::move(fallback); }
    [[nodiscard]] T ValueOr(T fallback) && { return _value ? std::move(*_value) : std::move(fallback); }

    // Empty when Ok().
    [[nodiscard]] const std::string& Error() const { return _error; }

private:
    Result() = default;

    std::optional<T> _value;
    std::string _error;
};

} // namespace eng::json
