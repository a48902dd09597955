/*
 * Converts a gradient colour key to and from JSON, with the colour as a nested object of four
 * channels. Reading overwrites only the members that are present, so the others keep what the
 * caller's value already held. An error picks up one member name at each level on its way out.
 */
#include "game/foundation/contracts/LocationTimeConfig.h"

#include "engine/json/Serializer.h"

namespace {

// Leaves the channel untouched when the member is missing; a member that can't be read throws.
void ReadChannel(const eng::json::Json& in, const char* name, float& channel,
                 const eng::json::Serializer& s) {
    const auto it = in.find(name);
    if (it == in.end()) return;
    try {
        s.Read(*it, channel);
    } catch (eng::json::JsonError& e) {
        e.PrependMember(name);
        throw;
    }
}

} // namespace

void eng::json::Codec<game::GradientColorKey>::Write(const game::GradientColorKey& value, Json& out,
                                                     const Serializer& serializer) {
    Json color = Json::object();
    color["r"] = serializer.Write(value.color.r);
    color["g"] = serializer.Write(value.color.g);
    color["b"] = serializer.Write(value.color.b);
    color["a"] = serializer.Write(value.color.a);
    out = Json::object();
    out["time"] = serializer.Write(value.time);
    out["color"] = std::move(color);
}

void eng::json::Codec<game::GradientColorKey>::Read(const Json& in, game::GradientColorKey& value,
                                                    const Serializer& serializer) {
    if (!in.is_object()) Serializer::Fail("expected a gradient key object");
    ReadChannel(in, "time", value.time, serializer);
    const auto color = in.find("color");
    if (color == in.end()) return;
    try {
        // Checked inside the try, so that this failure is also reported under the colour member.
        if (!color->is_object()) Serializer::Fail("expected a colour object");
        ReadChannel(*color, "r", value.color.r, serializer);
        ReadChannel(*color, "g", value.color.g, serializer);
        ReadChannel(*color, "b", value.color.b, serializer);
        ReadChannel(*color, "a", value.color.a, serializer);
    } catch (eng::json::JsonError& e) {
        // The channel's name is already in front, so a bad green value is located as color, then
        // g.
        e.PrependMember("color");
        throw;
    }
}
