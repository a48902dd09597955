#pragma once
// Values and value maps as JSON, for the code that writes them out (the JSON-lines sink).
#include <nlohmann/json.hpp>

#include "engine/json/JsonFwd.h"
#include "engine/sdk/Value.h"

namespace eng::sdk {

[[nodiscard]] json::Json ToJson(const Value& value);
// An object with the entries in the map's order.
[[nodiscard]] json::Json ToJson(const ValueMap& map);

} // namespace eng::sdk
