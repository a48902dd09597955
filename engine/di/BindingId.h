#pragma once
// The id of an id binding: a number (enum values convert to their number) or a text.
//
//   container.BindInstance(uiCamera).WithId(LocationCameraType::UI);
//   container.ResolveId<Camera>(LocationCameraType::UI);
//   container.Bind<ColonistAiFactory>().As<IAIControllerFactory>().WithId("colonistAI");
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace eng::di {

class BindingId {
public:
    BindingId(std::string text) : _value(std::move(text)) {}
    BindingId(const char* text) : _value(std::string(text)) {}
    BindingId(std::string_view text) : _value(std::string(text)) {}
    template <typename T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) BindingId(T value)
        : _value(static_cast<long long>(value)) {}

    bool operator==(const BindingId&) const = default;
    // For error lines: the number, or the text in quotes.
    [[nodiscard]] std::string ToString() const {
        if (const auto* number = std::get_if<long long>(&_value)) return std::to_string(*number);
        return "\"" + std::get<std::string>(_value) + "\"";
    }

private:
    std::variant<long long, std::string> _value;
};

} // namespace eng::di
