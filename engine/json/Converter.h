#pragma once
// A converter takes over reading and writing of the C++ types it accepts, before the type's own
// codec. Converters sit in SerializerSettings and are consulted for every value, nested or not.
#include <functional>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/json/JsonFwd.h"

namespace eng::json {

class IConverter {
public:
    virtual ~IConverter() = default;

    [[nodiscard]] virtual bool CanConvert(std::type_index type) const = 0;
    // A converter that cannot read (or write) leaves that direction to the type's codec.
    [[nodiscard]] virtual bool CanRead() const { return true; }
    [[nodiscard]] virtual bool CanWrite() const { return true; }

    // `value` points at an object of `type`, a type this converter accepted. Bad input is reported
    // with Serializer::Fail (or any exception), which the serializer turns into an error result.
    virtual void Write(const void* value, std::type_index type, Json& out,
                       const Serializer& serializer) const = 0;
    virtual void Read(const Json& in, void* value, std::type_index type,
                      const Serializer& serializer) const = 0;
};

// A converter for exactly one type T.
template <typename T> class Converter : public IConverter {
public:
    [[nodiscard]] bool CanConvert(std::type_index type) const final {
        return type == std::type_index(typeid(T));
    }

    virtual void WriteValue(const T& value, Json& out, const Serializer& serializer) const = 0;
    virtual void ReadValue(const Json& in, T& value, const Serializer& serializer) const = 0;

    void Write(const void* value, std::type_index, Json& out, const Serializer& serializer) const final {
        WriteValue(*static_cast<const T*>(value), out, serializer);
    }
    void Read(const Json& in, void* value, std::type_index, const Serializer& serializer) const final {
        ReadValue(in, *static_cast<T*>(value), serializer);
    }
};

// A converter for T from two functions; an empty function leaves that direction to T's codec.
template <typename T> class FunctionConverter final : public Converter<T> {
public:
    using WriteFn = std::function<void(const T&, Json&, const Serializer&)>;
    using ReadFn = std::function<void(const Json&, T&, const Serializer&)>;

    FunctionConverter(WriteFn write, ReadFn read) : _write(std::move(write)), _read(std::move(read)) {}

    [[nodiscard]] bool CanRead() const override { return static_cast<bool>(_read); }
    [[nodiscard]] bool CanWrite() const override { return static_cast<bool>(_write); }
    void WriteValue(const T& value, Json& out, const Serializer& serializer) const override {
        _write(value, out, serializer);
    }
    void ReadValue(const Json& in, T& value, const Serializer& serializer) const override {
        _read(in, value, serializer);
    }

private:
    WriteFn _write;
    ReadFn _read;
};

} // namespace eng::json
