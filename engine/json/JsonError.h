#pragma once
// The failure of a read or write inside the serializer. It carries the path of the member where it
// happened ("Elements[2].Id"); the serializer's entry points turn it into an error Result, so it
// never leaves them. Converters throw it (through Serializer::Fail) to report bad input.
#include <stdexcept>
#include <string>
#include <string_view>

namespace eng::json {

class JsonError : public std::runtime_error {
public:
    explicit JsonError(std::string message) : std::runtime_error(message), _message(std::move(message)) {}

    // Adds an outer step to the path as the error travels up: a member name or an array index.
    void PrependMember(std::string_view name);
    void PrependIndex(size_t index);

    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] const std::string& Message() const { return _message; }
    // "at 'Elements[2].Id': expected a string, found number" (no path: the message alone).
    [[nodiscard]] std::string Describe() const;

private:
    std::string _message;
    std::string _path;
};

} // namespace eng::json
