/*
 * Stores a date as a JSON string and parses it back; Serializer::ReadDefault returns on null
 * before it gets here.
 */
#include "engine/json/DateTimeCodec.h"

#include "engine/json/Serializer.h"

namespace eng::json {

void Codec<DateTime>::Write(const DateTime& value, Json& out, const Serializer&) {
    out = value.ToIsoString();
}

void Codec<DateTime>::Read(const Json& in, DateTime& value, const Serializer&) {
    if (!in.is_string()) detail::ThrowMismatch("a date string", in);
    const auto& text = in.get_ref<const std::string&>();
    const std::optional<DateTime> parsed = DateTime::Parse(text);
    if (!parsed) Serializer::Fail("not a date: '" + text + "'");
    // Reached only after a successful parse, so bad text leaves the old date.
    value = *parsed;
}

} // namespace eng::json
