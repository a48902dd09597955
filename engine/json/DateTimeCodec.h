#pragma once
// Dates as ISO 8601 text that keeps the kind: "2023-01-01T09:00:00" (unspecified), "...Z" (UTC),
// "...+03:00" (local, with the offset it was read with).
#include "engine/core/DateTime.h"
#include "engine/json/Codec.h"
#include "engine/json/JsonFwd.h"

namespace eng::json {

template <> struct Codec<DateTime> {
    static void Write(const DateTime& value, Json& out, const Serializer& serializer);
    static void Read(const Json& in, DateTime& value, const Serializer& serializer);
};

} // namespace eng::json
