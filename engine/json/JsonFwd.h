#pragma once
// The JSON value type by name only, for headers that pass JSON around without reading it.
// Include engine/json/Serializer.h where values are built, read or written.
#include <nlohmann/json_fwd.hpp>

namespace eng::json {

// Objects keep their members in insertion order, as the saved forms are written.
using Json = nlohmann::ordered_json;

class Serializer;
class SerializerSettings;
class IConverter;

// The serializer's entry points for one type (FromJson, Deserialize, Serialize), complete only where
// engine/json/Serializer.h is included. Templates in headers that name JSON by declaration alone
// read and write through it, so a file that uses one of them without the serializer fails to
// compile, naming Io<T>, instead of pulling the JSON library into every file that includes them.
template <typename T> struct Io;

} // namespace eng::json
