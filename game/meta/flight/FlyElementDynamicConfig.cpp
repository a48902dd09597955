/*
 * Converts a flight configuration to and from JSON, with curves as lists of [time, value] pairs
 * and the easing stored by name. Write and Read use the same field names. Each field is optional
 * when reading, so an absent one keeps the value the object already had, while a curve, easing or
 * root of the wrong form is reported through Serializer::Fail.
 */
#include "game/meta/flight/FlyElementDynamicConfig.h"

#include <string>

#include "engine/json/Serializer.h"

namespace eng::json {
namespace {

// Only time and value are stored, so a line from (0, 0) to (1, 1) becomes two pairs and nothing
// else about a key is written.
Json WriteCurve(const AnimationCurve& curve) {
    Json keys = Json::array();
    for (const Keyframe& key : curve.Keys())
        keys.push_back(Json::array({key.time, key.value}));
    return keys;
}

AnimationCurve ReadCurve(const Json& in) {
    // An empty list passes this check and gives a curve without keys.
    if (!in.is_array()) Serializer::Fail("a curve is a list of [time, value] pairs");
    AnimationCurve curve;
    for (const Json& key : in) {
        // The size is tested before the elements, so a pair that is too short is never indexed.
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
            Serializer::Fail("a curve key is [time, value]");
        curve.AddKey(key[0].get<float>(), key[1].get<float>());
    }
    return curve;
}

tween::Ease ReadEase(const Json& in) {
    const std::string name = in.is_string() ? in.get<std::string>() : std::string();
    // The scan relies on easing values running without gaps from 0 to InOutSine; one added after
    // InOutSine would be written by name but not recognised here.
    for (int i = 0; i <= static_cast<int>(tween::Ease::InOutSine); ++i)
        if (tween::ToString(static_cast<tween::Ease>(i)) == name) return static_cast<tween::Ease>(i);
    Serializer::Fail("unknown easing " + name);
    return tween::DefaultEase;
}

} // namespace

void Codec<game::FlyElementDynamicConfig>::Write(const game::FlyElementDynamicConfig& value, Json& out,
                                                 const Serializer&) {
    out = Json::object();
    out["xCurve"] = WriteCurve(value.xCurve);
    out["yCurve"] = WriteCurve(value.yCurve);
    out["flyDuration"] = value.flyDuration;
    out["flyDelay"] = value.flyDelay;
    out["endScale"] = value.endScale;
    out["scaleCurve"] = std::string(tween::ToString(value.scaleCurve));
    out["scaleDuration"] = value.scaleDuration;
    out["scaleDelay"] = value.scaleDelay;
    out["particlePlayDelay"] = value.particlePlayDelay;
}

void Codec<game::FlyElementDynamicConfig>::Read(const Json& in, game::FlyElementDynamicConfig& value,
                                                const Serializer& serializer) {
    if (!in.is_object()) Serializer::Fail("a flight is a JSON object");
    // Example: {"flyDuration": 2} changes the duration alone and leaves both curves and the easing
    // untouched.
    if (const auto it = in.find("xCurve"); it != in.end()) value.xCurve = ReadCurve(*it);
    if (const auto it = in.find("yCurve"); it != in.end()) value.yCurve = ReadCurve(*it);
    if (const auto it = in.find("scaleCurve"); it != in.end()) value.scaleCurve = ReadEase(*it);
    // Each name is paired with the address of its field, so a single loop reads them all; a new
    // number needs an entry here and a matching line in Write.
    const std::pair<const char*, float*> numbers[] = {
        {"flyDuration", &value.flyDuration}, {"flyDelay", &value.flyDelay},
        {"endScale", &value.endScale},       {"scaleDuration", &value.scaleDuration},
        {"scaleDelay", &value.scaleDelay},   {"particlePlayDelay", &value.particlePlayDelay}};
    for (const auto& [name, field] : numbers)
        if (const auto it = in.find(name); it != in.end()) serializer.Read(*it, *field);
}

} // namespace eng::json
