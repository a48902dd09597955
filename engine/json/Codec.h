#pragma once
// How a type is written to and read from JSON, declared next to the type without pulling in the
// JSON library. Specialise Codec<T> in one of three shapes:
//
//   Records, fields in declaration order under their JSON names:
//     template <> struct eng::json::Codec<BoardKey> {
//         static constexpr auto Fields = std::make_tuple(eng::json::Field("Key", &BoardKey::Key),
//                                                        eng::json::Field("Id", &BoardKey::Id));
//     };
//   Enumerations written as names (without a specialisation they are written as integers):
//     template <> struct eng::json::Codec<Side> {
//         static constexpr std::array Names = {eng::json::EnumName{Side::Left, "left"}, ...};
//     };
//   Hand-written forms (see engine/json/Serializer.h for the Serializer):
//     static void Write(const T& value, Json& out, const Serializer& serializer);
//     static void Read(const Json& in, T& value, const Serializer& serializer);
#include <string_view>
#include <tuple>
#include <type_traits>

namespace eng::json {

template <typename T> struct Codec {};

// What a field writes when its optional or pointer value is empty.
enum class WhenEmpty { WriteNull, Omit };

template <typename Class, typename Member> struct FieldDef {
    std::string_view name;
    Member Class::*member;
    WhenEmpty whenEmpty;
};

// One saved field: its JSON name and the member it maps to. A member inherited from a base class
// may be named through the derived class (&Derived::BaseMember).
template <typename Class, typename Member>
constexpr FieldDef<Class, Member> Field(std::string_view name, Member Class::*member,
                                        WhenEmpty whenEmpty = WhenEmpty::WriteNull) {
    return FieldDef<Class, Member>{name, member, whenEmpty};
}

template <typename E>
requires std::is_enum_v<E>
struct EnumName {
    E value;
    std::string_view name;
};
// Spelled out for compilers without deduction for aggregates (clang 14).
template <typename E> EnumName(E, std::string_view) -> EnumName<E>;

} // namespace eng::json
