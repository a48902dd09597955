/*
 * Converts curves, random ranges and gradients between their types and compact JSON, and checks
 * loaded effects and animator controllers for values that could not work. Each Read accepts what
 * its Write produces, and the shorter form is used where a value is constant. The MinMaxCurve
 * codec hands its curve to the AnimationCurve codec. Bad input is reported through
 * Serializer::Fail or FailMember, and the code after each shape check relies on that shape.
 */
#include "engine/render/RenderCodecs.h"

#include <string>
#include <vector>

#include "engine/json/Serializer.h"

namespace eng::json {

void Codec<AnimationCurve>::Write(const AnimationCurve& value, Json& out, const Serializer&) {
    out = Json::array();
    for (const Keyframe& key : value.Keys())
        out.push_back(Json::array({key.time, key.value}));
}

void Codec<AnimationCurve>::Read(const Json& in, AnimationCurve& value, const Serializer&) {
    if (!in.is_array()) Serializer::Fail("a curve is a list of [time, value] pairs");
    // Starting from an empty curve makes the read replace the old keys instead of adding to them.
    value = AnimationCurve();
    for (const Json& key : in) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
            Serializer::Fail("a curve key is [time, value]");
        value.AddKey(key[0].get<float>(), key[1].get<float>());
    }
}

void Codec<RandomRange>::Write(const RandomRange& value, Json& out, const Serializer&) {
    // A range with equal ends becomes a plain number, so 5 is written as 5 and 1 to 3 as [1, 3].
    // Read turns a single number back into equal ends.
    if (value.min == value.max)
        out = value.min;
    else
        out = Json::array({value.min, value.max});
}

void Codec<RandomRange>::Read(const Json& in, RandomRange& value, const Serializer&) {
    if (in.is_number()) {
        value = RandomRange(in.get<float>());
        return;
    }
    if (!in.is_array() || in.size() != 2 || !in[0].is_number() || !in[1].is_number())
        Serializer::Fail("a random range is a number or [min, max]");
    // The order of the two numbers is not checked. [3, 1] is kept as it stands, and
    // ParticleSystem::Random then picks from 3 down towards 1.
    value = RandomRange(in[0].get<float>(), in[1].get<float>());
}

void Codec<MinMaxCurve>::Write(const MinMaxCurve& value, Json& out, const Serializer& serializer) {
    if (value.mode == MinMaxCurveMode::Constant) {
        out = value.constant;
        return;
    }
    out = Json::object();
    out["multiplier"] = value.curveMultiplier;
    // Indexing with "curve" creates the member, and the curve codec fills it in place with its
    // list of pairs.
    Codec<AnimationCurve>::Write(value.curve, out["curve"], serializer);
}

void Codec<MinMaxCurve>::Read(const Json& in, MinMaxCurve& value, const Serializer& serializer) {
    if (in.is_number()) {
        value = MinMaxCurve(in.get<float>());
        return;
    }
    if (!in.is_object() || !in.contains("curve"))
        Serializer::Fail("a setting over time is a number or {\"multiplier\", \"curve\"}");
    AnimationCurve curve;
    Codec<AnimationCurve>::Read(in["curve"], curve, serializer);
    // The multiplier is optional and defaults to 1, which leaves the curve's values as they are.
    // With 20, a curve value of 0.5 evaluates to 10.
    float multiplier = 1;
    if (in.contains("multiplier")) serializer.Read(in["multiplier"], multiplier);
    value = MinMaxCurve(multiplier, std::move(curve));
}

void Codec<Gradient>::Write(const Gradient& value, Json& out, const Serializer&) {
    out = Json::object();
    out["colors"] = Json::array();
    // Only red, green and blue are written, because a colour key's alpha plays no part in the
    // gradient.
    for (const GradientColorKey& key : value.ColorKeys())
        out["colors"].push_back(
            {{"time", key.time}, {"color", {{"r", key.color.r}, {"g", key.color.g}, {"b", key.color.b}}}});
    out["alphas"] = Json::array();
    for (const GradientAlphaKey& key : value.AlphaKeys())
        out["alphas"].push_back(Json::array({key.time, key.alpha}));
}

void Codec<Gradient>::Read(const Json& in, Gradient& value, const Serializer& serializer) {
    if (!in.is_object()) Serializer::Fail("a gradient is {\"colors\": [...], \"alphas\": [...]}");
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    // Either list may be absent. It then stays empty, and SetKeys reads that as one opaque white
    // key.
    if (in.contains("colors"))
        for (const Json& key : in["colors"]) {
            GradientColorKey read;
            if (!key.is_object()) Serializer::Fail("a colour key is {\"time\", \"color\"}");
            if (key.contains("time")) serializer.Read(key["time"], read.time);
            if (key.contains("color")) serializer.Read(key["color"], read.color);
            colors.push_back(read);
        }
    if (in.contains("alphas"))
        for (const Json& key : in["alphas"]) {
            if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
                Serializer::Fail("an alpha key is [time, alpha]");
            // The JSON pair is time first while the struct is alpha first, so the indices are
            // swapped: [0.5, 1] becomes alpha 1 at time 0.5.
            alphas.push_back({key[1].get<float>(), key[0].get<float>()});
        }
    value.SetKeys(std::move(colors), std::move(alphas));
}

void Codec<ParticleEffect>::Check(const ParticleEffect& value) {
    if (value.systems.empty()) Serializer::FailMember("systems", "an effect has at least one system");
    // The lifetime must be above zero, but maxParticles may be 0, in which case Spawn never adds a
    // particle.
    for (const ParticleSystemSettings& s : value.systems)
        if (s.main.startLifetime <= 0 || s.main.maxParticles < 0)
            Serializer::FailMember("systems", "'" + s.name + "': a particle lives more than 0 s");
}

void Codec<AnimatorController>::Check(const AnimatorController& value) {
    if (value.states.empty()) Serializer::FailMember("states", "a controller has at least one state");
    // Both ends are looked up by name, so a misspelt state is reported here. An empty from is
    // accepted without a lookup.
    for (const AnimatorTransition& t : value.transitions) {
        if (!value.FindState(t.to)) Serializer::FailMember("transitions", "no state '" + t.to + "' to go to");
        if (!t.from.empty() && !value.FindState(t.from))
            Serializer::FailMember("transitions", "no state '" + t.from + "' to come from");
        // A negative exitTime counts as having none. Without a parameter, 0 passes and -1 fails,
        // since nothing could then trigger the transition.
        if (t.parameter.empty() && t.exitTime < 0)
            Serializer::FailMember("transitions", "a transition needs a parameter or an exit time");
    }
}

} // namespace eng::json
