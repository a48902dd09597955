#pragma once
// Polymorphic records by a discriminator member: each concrete class of a base is registered under
// a string key with its codec. Writing puts the discriminator first ({"_l_":"draggable", ...});
// reading picks the class by the key. One registry per base and discriminator name ("_l_" for
// element components, "$type" for queue items, ...).
//
// Read results tell apart an unknown key, a missing discriminator and malformed input, so the
// caller decides what to log. A registry must outlive the converters it makes.
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Serializer.h"

namespace eng::json {

template <typename Base> class TypeRegistry {
    static_assert(std::is_polymorphic_v<Base>, "a type registry needs a polymorphic base");

public:
    enum class ReadStatus { Ok, UnknownKey, MissingKey, Malformed };

    struct ReadResult {
        std::shared_ptr<Base> value; // set only when Ok
        ReadStatus status = ReadStatus::Ok;
        std::string key;   // the discriminator read, when there was one
        std::string error; // a line for the log, unless Ok

        [[nodiscard]] bool Ok() const { return status == ReadStatus::Ok; }
    };

    explicit TypeRegistry(std::string discriminator) : _discriminator(std::move(discriminator)) {}

    // Registers a concrete Derived with a codec under key. A key or class registered twice is an
    // error line; the first registration stays.
    template <typename Derived> bool Register(std::string key);

    [[nodiscard]] const std::string& Discriminator() const { return _discriminator; }
    // The key of the value's run-time class, or nullptr when that class is not registered.
    [[nodiscard]] const std::string* KeyOf(const Base& value) const;

    // Never throws: every failure is in the result.
    [[nodiscard]] ReadResult Read(const Json& in, const Serializer& serializer) const;
    [[nodiscard]] ReadResult Read(const Json& in,
                                  const SerializerSettings& settings = SerializerSettings::Default()) const {
        return Read(in, Serializer(settings));
    }

    // The discriminator, then the members of the value's run-time class. A class that is not
    // registered fails (Serializer::Fail).
    void Write(const Base& value, Json& out, const Serializer& serializer) const;
    [[nodiscard]] Result<Json>
    Write(const Base& value, const SerializerSettings& settings = SerializerSettings::Default()) const;

    // A converter for std::shared_ptr<Base>: null stays null; anything but an Ok read is an error.
    [[nodiscard]] std::shared_ptr<IConverter> MakeConverter() const;

private:
    struct Entry {
        std::string key;
        std::type_index type;
        std::shared_ptr<Base> (*create)();
        void (*read)(const Json&, Base&, const Serializer&);
        void (*write)(const Base&, Json&, const Serializer&);
    };

    class RegistryConverter final : public Converter<std::shared_ptr<Base>> {
    public:
        explicit RegistryConverter(const TypeRegistry& registry) : _registry(registry) {}
        void WriteValue(const std::shared_ptr<Base>& value, Json& out,
                        const Serializer& serializer) const override {
            if (!value)
                out = nullptr;
            else
                _registry.Write(*value, out, serializer);
        }
        void ReadValue(const Json& in, std::shared_ptr<Base>& value,
                       const Serializer& serializer) const override {
            if (in.is_null()) {
                value.reset();
                return;
            }
            ReadResult result = _registry.ReadOrFail(in, serializer);
            if (!result.Ok()) Serializer::Fail(std::move(result.error));
            value = std::move(result.value);
        }

    private:
        const TypeRegistry& _registry;
    };

    // Unknown and missing keys come back in the result; malformed input throws.
    ReadResult ReadOrFail(const Json& in, const Serializer& serializer) const;

    std::string _discriminator;
    std::vector<Entry> _entries;
    std::unordered_map<std::string, size_t> _byKey;
    std::unordered_map<std::type_index, size_t> _byType;
};

// ---------------------------------------------------------------------------------------------

template <typename Base> template <typename Derived> bool TypeRegistry<Base>::Register(std::string key) {
    static_assert(std::is_base_of_v<Base, Derived>, "a registered class derives from the registry's base");
    static_assert(!std::is_abstract_v<Derived> && std::is_default_constructible_v<Derived>,
                  "a registered class can be made with its default constructor");
    static_assert(detail::RecordCodec<Derived> || detail::CustomCodec<Derived>,
                  "a registered class needs an eng::json::Codec (Fields = std::make_tuple() for none)");
    const std::type_index type(typeid(Derived));
    if (_byKey.contains(key) || _byType.contains(type)) {
        Log::Error("Type registry \"{0}\": {1} or key '{2}' registered twice", _discriminator,
                   detail::TypeName(typeid(Derived)), key);
        return false;
    }
    _byKey.emplace(key, _entries.size());
    _byType.emplace(type, _entries.size());
    _entries.push_back(Entry{
        std::move(key),
        type,
        []() -> std::shared_ptr<Base> { return std::make_shared<Derived>(); },
        [](const Json& in, Base& value, const Serializer& s) { s.Read(in, static_cast<Derived&>(value)); },
        [](const Base& value, Json& out, const Serializer& s) {
            s.Write(static_cast<const Derived&>(value), out);
        },
    });
    return true;
}

template <typename Base> const std::string* TypeRegistry<Base>::KeyOf(const Base& value) const {
    const auto it = _byType.find(std::type_index(typeid(value)));
    return it == _byType.end() ? nullptr : &_entries[it->second].key;
}

template <typename Base>
typename TypeRegistry<Base>::ReadResult TypeRegistry<Base>::ReadOrFail(const Json& in,
                                                                       const Serializer& serializer) const {
    if (!in.is_object()) detail::ThrowMismatch("an object with \"" + _discriminator + "\"", in);
    const auto member = in.find(_discriminator);
    if (member == in.end())
        return ReadResult{nullptr, ReadStatus::MissingKey, {}, "missing \"" + _discriminator + "\" member"};
    if (!member->is_string()) {
        JsonError error("expected a string, found " + std::string(member->type_name()));
        error.PrependMember(_discriminator);
        throw error;
    }
    const auto& key = member->get_ref<const std::string&>();
    const auto entry = _byKey.find(key);
    if (entry == _byKey.end())
        return ReadResult{nullptr, ReadStatus::UnknownKey, key,
                          "unknown \"" + _discriminator + "\" '" + key + "'"};
    const Entry& type = _entries[entry->second];
    std::shared_ptr<Base> value = type.create();
    type.read(in, *value, serializer);
    return ReadResult{std::move(value), ReadStatus::Ok, key, {}};
}

template <typename Base>
typename TypeRegistry<Base>::ReadResult TypeRegistry<Base>::Read(const Json& in,
                                                                 const Serializer& serializer) const {
    try {
        return ReadOrFail(in, serializer);
    } catch (const std::exception& e) {
        std::string key;
        if (in.is_object())
            if (const auto member = in.find(_discriminator); member != in.end() && member->is_string())
                key = member->get<std::string>();
        return ReadResult{nullptr, ReadStatus::Malformed, std::move(key), detail::DescribeFailure(e)};
    }
}

template <typename Base>
void TypeRegistry<Base>::Write(const Base& value, Json& out, const Serializer& serializer) const {
    const auto it = _byType.find(std::type_index(typeid(value)));
    if (it == _byType.end())
        Serializer::Fail(detail::TypeName(typeid(value)) + " has no \"" + _discriminator + "\" key");
    const Entry& type = _entries[it->second];
    Json body;
    type.write(value, body, serializer);
    if (!body.is_object()) Serializer::Fail(detail::TypeName(typeid(value)) + " is not written as an object");
    Json object = Json::object();
    object[_discriminator] = type.key;
    for (auto member = body.begin(); member != body.end(); ++member)
        if (member.key() != _discriminator) object[member.key()] = std::move(member.value());
    out = std::move(object);
}

template <typename Base>
Result<Json> TypeRegistry<Base>::Write(const Base& value, const SerializerSettings& settings) const {
    try {
        Json out;
        Write(value, out, Serializer(settings));
        return Result<Json>::Success(std::move(out));
    } catch (const std::exception& e) {
        return Result<Json>::Failure(detail::DescribeFailure(e));
    }
}

template <typename Base> std::shared_ptr<IConverter> TypeRegistry<Base>::MakeConverter() const {
    return std::make_shared<RegistryConverter>(*this);
}

} // namespace eng::json
