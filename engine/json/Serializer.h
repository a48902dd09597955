#pragma once
// Reading and writing C++ values as JSON with the codecs of engine/json/Codec.h and the converters
// of a SerializerSettings.
//
// Writing: record fields in declaration order; empty optionals and pointers as null (or left out
// with WhenEmpty::Omit); floats as the shortest text that reads back the same float; enumerations
// as integers unless their codec names them.
// Reading: members the JSON does not mention keep the value they had (a fresh value's defaults);
// a null member leaves a value type as it was and empties an optional or pointer; members the
// codec does not know are ignored; a value of the wrong shape is an error naming its path.
//
// The entry points (ToJson, FromJson, Serialize, Deserialize) never throw: every failure comes back
// as an error Result. Inside them, and inside converters, Serializer::Fail reports bad input.
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/json/Codec.h"
#include "engine/json/Converter.h"
#include "engine/json/DateTimeCodec.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonFwd.h"
#include "engine/json/MathCodecs.h"
#include "engine/json/Result.h"
#include "engine/json/SerializerSettings.h"

namespace eng::json {

namespace detail {

template <typename T> struct IsVector : std::false_type {};
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T> struct IsSet : std::false_type {};
template <typename T, typename C, typename A> struct IsSet<std::set<T, C, A>> : std::true_type {};
template <typename T> struct IsStringMap : std::false_type {};
template <typename V, typename C, typename A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T> struct IsSharedPtr : std::false_type {};
template <typename T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <typename T>
concept RecordCodec = requires {
    Codec<T>::Fields;
};
// A record whose codec also checks the values read (bounds of designer numbers, say):
//   static void Check(const T& value);   // Serializer::FailMember on a bad value
template <typename T>
concept CheckedRecord = RecordCodec<T> && requires(const T& value) {
    Codec<T>::Check(value);
};
template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires {
    Codec<T>::Names;
};
template <typename T>
concept CustomCodec = requires(const T& value, T& target, Json& out, const Json& in, const Serializer& s) {
    Codec<T>::Write(value, out, s);
    Codec<T>::Read(in, target, s);
};
template <typename T>
concept Nullable = IsOptional<T>::value || IsSharedPtr<T>::value;

// Whether T has a form of its own. A shared_ptr always has one: to a type without a codec (an
// abstract base, say) it fails at run time unless a converter handles it.
template <typename T> constexpr bool HasCodec() {
    if constexpr (std::is_same_v<T, Json> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                  std::is_enum_v<T> || CustomCodec<T> || RecordCodec<T> || IsSharedPtr<T>::value)
        return true;
    else if constexpr (IsOptional<T>::value || IsVector<T>::value || IsSet<T>::value)
        return HasCodec<typename T::value_type>();
    else if constexpr (IsStringMap<T>::value)
        return HasCodec<typename T::mapped_type>();
    else
        return false;
}

// A shared_ptr<T> is written through T's own codec when T can be made and has one.
template <typename T> constexpr bool PointeeHasCodec() {
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>)
        return false;
    else
        return HasCodec<T>();
}

[[nodiscard]] std::string TypeName(const std::type_info& type);
// The double nearest to the shortest decimal text of the float (0.1f -> 0.1).
[[nodiscard]] double ShortestFloat(float value);
[[noreturn]] void ThrowMismatch(std::string_view expected, const Json& found);
// The text of a failure for an error Result (a JsonError with its path, or what()).
[[nodiscard]] std::string DescribeFailure(const std::exception& e);
// The value as compact text (json.dump()), for failure messages.
[[nodiscard]] std::string Dump(const Json& json);

// Runs fn and adds a step (prepend(error)) to the path of any failure it raises.
template <typename Prepend, typename Fn> void WithPath(Prepend&& prepend, Fn&& fn) {
    try {
        fn();
    } catch (JsonError& e) {
        prepend(e);
        throw;
    } catch (const std::exception& e) {
        JsonError error(e.what());
        prepend(error);
        throw error;
    }
}
template <typename Fn> void AtMember(std::string_view member, Fn&& fn) {
    WithPath([member](JsonError& e) { e.PrependMember(member); }, std::forward<Fn>(fn));
}
template <typename Fn> void AtIndex(size_t index, Fn&& fn) {
    WithPath([index](JsonError& e) { e.PrependIndex(index); }, std::forward<Fn>(fn));
}

} // namespace detail

class Serializer {
public:
    explicit Serializer(const SerializerSettings& settings = SerializerSettings::Default())
        : _settings(&settings) {}

    [[nodiscard]] const SerializerSettings& Settings() const { return *_settings; }

    // Through a converter that accepts T, else T's codec.
    template <typename T> void Write(const T& value, Json& out) const;
    template <typename T> [[nodiscard]] Json Write(const T& value) const {
        Json out;
        Write(value, out);
        return out;
    }
    // Into an existing value: what the JSON does not mention stays as it is.
    template <typename T> void Read(const Json& in, T& value) const;
    template <typename T> [[nodiscard]] T Read(const Json& in) const {
        T value{};
        Read(in, value);
        return value;
    }

    // T's own codec, skipping the converters (for a converter that wraps the default form).
    template <typename T> void WriteDefault(const T& value, Json& out) const;
    template <typename T> void ReadDefault(const Json& in, T& value) const;

    // Reports bad input from a codec or converter.
    [[noreturn]] static void Fail(std::string message);
    // As Fail, for the value of one member of the record being read (its path names the member).
    [[noreturn]] static void FailMember(std::string_view member, std::string message) {
        detail::AtMember(member, [&] { Fail(std::move(message)); });
        Fail("unreachable");
    }

private:
    template <typename T, typename C, typename M>
    void WriteField(const T& record, const FieldDef<C, M>& field, Json& out) const;
    template <typename T, typename C, typename M>
    void ReadField(const Json& in, const FieldDef<C, M>& field, T& record) const;
    template <typename T> static T ReadInteger(const Json& in);

    const SerializerSettings* _settings;
};

// ---------------------------------------------------------------------------------------------

template <typename T> void Serializer::Write(const T& value, Json& out) const {
    static_assert(detail::HasCodec<T>(), "no JSON form for this type: declare eng::json::Codec<T>");
    if (!_settings->Converters.empty())
        if (const IConverter* converter = _settings->FindWriter(typeid(T))) {
            converter->Write(&value, typeid(T), out, *this);
            return;
        }
    WriteDefault(value, out);
}

template <typename T> void Serializer::Read(const Json& in, T& value) const {
    static_assert(detail::HasCodec<T>(), "no JSON form for this type: declare eng::json::Codec<T>");
    if (!_settings->Converters.empty())
        if (const IConverter* converter = _settings->FindReader(typeid(T))) {
            converter->Read(in, &value, typeid(T), *this);
            return;
        }
    ReadDefault(in, value);
}

template <typename T> void Serializer::WriteDefault(const T& value, Json& out) const {
    if constexpr (std::is_same_v<T, Json>) {
        out = value;
    } else if constexpr (detail::CustomCodec<T>) {
        Codec<T>::Write(value, out, *this);
    } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, double> ||
                         std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (std::is_same_v<T, float>) {
        out = detail::ShortestFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<double>(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (detail::NamedEnum<T>) {
            for (const auto& entry : Codec<T>::Names)
                if (entry.value == value) {
                    out = std::string(entry.name);
                    return;
                }
        }
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (detail::RecordCodec<T>) {
        Json object = Json::object();
        std::apply([&](const auto&... field) { (WriteField(value, field, object), ...); }, Codec<T>::Fields);
        out = std::move(object);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (!value)
            out = nullptr;
        else
            Write(*value, out);
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using Pointee = typename T::element_type;
        if (!value) {
            out = nullptr;
        } else if constexpr (detail::PointeeHasCodec<Pointee>()) {
            Write(*value, out);
        } else {
            Fail("no converter writes " + detail::TypeName(typeid(T)));
        }
    } else if constexpr (detail::IsVector<T>::value || detail::IsSet<T>::value) {
        Json array = Json::array();
        size_t index = 0;
        for (const auto& item : value) {
            Json element;
            detail::AtIndex(index++, [&] { Write<typename T::value_type>(item, element); });
            array.push_back(std::move(element));
        }
        out = std::move(array);
    } else if constexpr (detail::IsStringMap<T>::value) {
        Json object = Json::object();
        for (const auto& entry : value) {
            const auto& key = entry.first;
            detail::AtMember(key, [&] { Write(entry.second, object[key]); });
        }
        out = std::move(object);
    }
}

template <typename T> void Serializer::ReadDefault(const Json& in, T& value) const {
    if constexpr (std::is_same_v<T, Json>) {
        value = in;
        return;
    } else {
        if (in.is_null()) {
            if constexpr (detail::Nullable<T>) value = T{};
            return;
        }
        if constexpr (detail::CustomCodec<T>) {
            Codec<T>::Read(in, value, *this);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!in.is_boolean()) detail::ThrowMismatch("a boolean", in);
            value = in.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            value = ReadInteger<T>(in);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!in.is_number()) detail::ThrowMismatch("a number", in);
            const double number = in.get<double>();
            if constexpr (std::is_same_v<T, float>) {
                if (number > std::numeric_limits<float>::max() || number < -std::numeric_limits<float>::max())
                    Fail("number out of range for a float: " + detail::Dump(in));
            }
            value = static_cast<T>(number);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!in.is_string()) detail::ThrowMismatch("a string", in);
            value = in.get_ref<const std::string&>();
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (detail::NamedEnum<T>) {
                if (in.is_string()) {
                    const auto& name = in.get_ref<const std::string&>();
                    for (const auto& entry : Codec<T>::Names)
                        if (entry.name == name) {
                            value = entry.value;
                            return;
                        }
                    Fail("unknown name '" + name + "' for " + detail::TypeName(typeid(T)));
                }
            }
            value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(in));
        } else if constexpr (detail::RecordCodec<T>) {
            if (!in.is_object()) detail::ThrowMismatch("an object", in);
            std::apply([&](const auto&... field) { (ReadField(in, field, value), ...); }, Codec<T>::Fields);
            if constexpr (detail::CheckedRecord<T>) Codec<T>::Check(value);
        } else if constexpr (detail::IsOptional<T>::value) {
            typename T::value_type item{};
            Read(in, item);
            value = std::move(item);
        } else if constexpr (detail::IsSharedPtr<T>::value) {
            using Pointee = typename T::element_type;
            if constexpr (detail::PointeeHasCodec<Pointee>()) {
                auto item = std::make_shared<Pointee>();
                Read(in, *item);
                value = std::move(item);
            } else {
                Fail("no converter reads " + detail::TypeName(typeid(T)));
            }
        } else if constexpr (detail::IsVector<T>::value || detail::IsSet<T>::value) {
            if (!in.is_array()) detail::ThrowMismatch("an array", in);
            T items;
            if constexpr (detail::IsVector<T>::value) items.reserve(in.size());
            size_t index = 0;
            for (const Json& element : in) {
                typename T::value_type item{};
                detail::AtIndex(index++, [&] { Read(element, item); });
                items.insert(items.end(), std::move(item));
            }
            value = std::move(items);
        } else if constexpr (detail::IsStringMap<T>::value) {
            if (!in.is_object()) detail::ThrowMismatch("an object", in);
            T items;
            for (auto it = in.begin(); it != in.end(); ++it) {
                typename T::mapped_type item{};
                detail::AtMember(it.key(), [&] { Read(it.value(), item); });
                items.insert_or_assign(it.key(), std::move(item));
            }
            value = std::move(items);
        }
    }
}

template <typename T, typename C, typename M>
void Serializer::WriteField(const T& record, const FieldDef<C, M>& field, Json& out) const {
    static_assert(std::is_base_of_v<C, T>, "a field of another type in this record's codec");
    const M& member = record.*(field.member);
    if constexpr (detail::Nullable<M>) {
        if (!member && field.whenEmpty == WhenEmpty::Omit) return;
    }
    Json& slot = out[std::string(field.name)];
    detail::AtMember(field.name, [&] { Write(member, slot); });
}

template <typename T, typename C, typename M>
void Serializer::ReadField(const Json& in, const FieldDef<C, M>& field, T& record) const {
    static_assert(std::is_base_of_v<C, T>, "a field of another type in this record's codec");
    const auto it = in.find(field.name);
    if (it == in.end()) return;
    detail::AtMember(field.name, [&] { Read(*it, record.*(field.member)); });
}

template <typename T> T Serializer::ReadInteger(const Json& in) {
    if (in.is_number_unsigned()) {
        const auto number = in.get<uint64_t>();
        if (!std::in_range<T>(number)) Fail("number out of range: " + detail::Dump(in));
        return static_cast<T>(number);
    }
    if (in.is_number_integer()) {
        const auto number = in.get<int64_t>();
        if (!std::in_range<T>(number)) Fail("number out of range: " + detail::Dump(in));
        return static_cast<T>(number);
    }
    if (in.is_number_float()) {
        // 3.0 reads as 3; 2.5 is not an integer.
        const double number = in.get<double>();
        constexpr double limit = 9223372036854775808.0; // 2^63
        if (!(number >= -limit && number < limit) ||
            static_cast<double>(static_cast<int64_t>(number)) != number)
            detail::ThrowMismatch("an integer", in);
        const auto whole = static_cast<int64_t>(number);
        if (!std::in_range<T>(whole)) Fail("number out of range: " + detail::Dump(in));
        return static_cast<T>(whole);
    }
    detail::ThrowMismatch("an integer", in);
}

// ---------------------------------------------------------------------------------------------
// JSON text as a value; bad text throws the JSON library's parse error. The parser and the writer
// are compiled once, in Serializer.cpp, rather than in every file that reads or writes a record.
[[nodiscard]] Json ParseText(std::string_view text);
// Compact text; text that is not valid UTF-8 is written with replacement characters.
[[nodiscard]] std::string CompactText(const Json& json);

// Entry points. Without settings they use SerializerSettings::Default() as it is at the call.

template <typename T>
[[nodiscard]] Result<Json> ToJson(const T& value,
                                  const SerializerSettings& settings = SerializerSettings::Default()) {
    try {
        return Result<Json>::Success(Serializer(settings).Write(value));
    } catch (const std::exception& e) {
        return Result<Json>::Failure(detail::DescribeFailure(e));
    }
}

// A fresh T{} read from the JSON.
template <typename T>
[[nodiscard]] Result<T> FromJson(const Json& json,
                                 const SerializerSettings& settings = SerializerSettings::Default()) {
    try {
        return Result<T>::Success(Serializer(settings).Read<T>(json));
    } catch (const std::exception& e) {
        return Result<T>::Failure(detail::DescribeFailure(e));
    }
}

// Compact text. Text that is not valid UTF-8 is written with replacement characters.
template <typename T>
[[nodiscard]] Result<std::string>
Serialize(const T& value, const SerializerSettings& settings = SerializerSettings::Default()) {
    Result<Json> json = ToJson(value, settings);
    if (!json) return Result<std::string>::Failure(json.Error());
    try {
        return Result<std::string>::Success(CompactText(json.Value()));
    } catch (const std::exception& e) {
        return Result<std::string>::Failure(detail::DescribeFailure(e));
    }
}

// Deserialize<Json>(text) parses text into a generic value.
template <typename T>
[[nodiscard]] Result<T> Deserialize(std::string_view text,
                                    const SerializerSettings& settings = SerializerSettings::Default()) {
    Json json;
    try {
        json = ParseText(text);
    } catch (const std::exception& e) {
        return Result<T>::Failure("invalid JSON: " + Excerpt(e.what()));
    }
    return FromJson<T>(json, settings);
}

template <typename T> struct Io {
    [[nodiscard]] static Result<T>
    FromJson(const Json& json, const SerializerSettings& settings = SerializerSettings::Default()) {
        return json::FromJson<T>(json, settings);
    }
    [[nodiscard]] static Result<T>
    Deserialize(std::string_view text, const SerializerSettings& settings = SerializerSettings::Default()) {
        return json::Deserialize<T>(text, settings);
    }
    [[nodiscard]] static Result<std::string>
    Serialize(const T& value, const SerializerSettings& settings = SerializerSettings::Default()) {
        return json::Serialize(value, settings);
    }
};

} // namespace eng::json
