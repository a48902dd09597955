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

} // namespace eng::json
