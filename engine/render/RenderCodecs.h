/*
 * Maps the animator and particle types to JSON through specialisations of Codec, each in one of
 * three forms. A Names table pairs enumerators with strings, a Fields tuple pairs JSON keys with
 * member pointers, and a Write and Read pair serves the types whose JSON needs a shape of its own.
 * The tables nest: an effect lists systems, whose settings hold modules; a controller lists
 * states, which carry clips. The strings are the data format, so a C++ member can be renamed
 * without touching the content as long as its key string stays.
 */
#pragma once
// How the designer data of motion and effects reads from JSON: animator controllers (content/
// animators/) and particle effects (content/effects/).
//
// A curve is a list of [time, value] keys with flat tangents: [[0, 1], [0.5, 1.2], [1, 1]].
// A random range is a number or [min, max]; an emission rate a number or {"multiplier", "curve"}
// over the cycle; a gradient {"colors": [{"time", "color": {"r", "g", "b"}}], "alphas": [[time,
// alpha]]}. Shapes are "point", "circle" or "box".
// Enumerations are names: parameter types "float", "int", "bool", "trigger"; animated properties
// "positionX", "positionY", "scale", "scaleX", "scaleY", "rotation", "colorR", "colorG", "colorB",
// "alpha".
#include <array>
#include <tuple>

#include "engine/json/Codec.h"
#include "engine/json/JsonFwd.h"
#include "engine/json/MathCodecs.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleEffect.h"

namespace eng::json {

// A declaration is enough here, since the signatures below take the serializer only by reference.
class Serializer;

// Hand-written because the JSON is a bare array of pairs, with no keys for a Fields table to
// match. Read fills an object supplied by the caller instead of returning one.
template <> struct Codec<AnimationCurve> {
    static void Write(const AnimationCurve& value, Json& out, const Serializer& serializer);
    static void Read(const Json& in, AnimationCurve& value, const Serializer& serializer);
};

// One type with two spellings, so Read has to tell a number such as 2 from an array such as [1,
// 3]; a Fields table has no place for that choice.
template <> struct Codec<RandomRange> {
    static void Write(const RandomRange& value, Json& out, const Serializer& serializer);
    static void Read(const Json& in, RandomRange& value, const Serializer& serializer);
};

template <> struct Codec<MinMaxCurve> {
    static void Write(const MinMaxCurve& value, Json& out, const Serializer& serializer);
    static void Read(const Json& in, MinMaxCurve& value, const Serializer& serializer);
};

// Colour keys hold only r, g and b, and alpha has a list of its own, so the two can have keys at
// different times: colours at 0 and 1, say, with an alpha key at 0.8.
template <> struct Codec<Gradient> {
    static void Write(const Gradient& value, Json& out, const Serializer& serializer);
    static void Read(const Json& in, Gradient& value, const Serializer& serializer);
};

// The array length is deduced from the entries, so the table still compiles when a new enumerator
// is left out; its name has to be added by hand.
template <> struct Codec<ParticleShapeType> {
    static constexpr std::array Names = {EnumName{ParticleShapeType::Point, "point"},
                                         EnumName{ParticleShapeType::Circle, "circle"},
                                         EnumName{ParticleShapeType::Box, "box"}};
};

// A member of the struct takes part in this table only if it is listed, so a new setting needs its
// own Field entry.
template <> struct Codec<ParticleMainModule> {
    static constexpr auto Fields = std::make_tuple(
        Field("duration", &ParticleMainModule::duration), Field("loop", &ParticleMainModule::loop),
        Field("startLifetime", &ParticleMainModule::startLifetime),
        Field("lifetimeSpread", &ParticleMainModule::lifetimeSpread),
        Field("startSpeed", &ParticleMainModule::startSpeed),
        Field("startSize", &ParticleMainModule::startSize),
        Field("startRotation", &ParticleMainModule::startRotation),
        Field("angularVelocity", &ParticleMainModule::angularVelocity),
        Field("startColor", &ParticleMainModule::startColor), Field("gravity", &ParticleMainModule::gravity),
        Field("playOnAwake", &ParticleMainModule::playOnAwake),
        Field("maxParticles", &ParticleMainModule::maxParticles));
};

template <> struct Codec<ParticleBurst> {
    static constexpr auto Fields =
        std::make_tuple(Field("time", &ParticleBurst::time), Field("count", &ParticleBurst::count));
};

template <> struct Codec<ParticleEmissionModule> {
    static constexpr auto Fields =
        std::make_tuple(Field("enabled", &ParticleEmissionModule::enabled),
                        Field("rateOverTime", &ParticleEmissionModule::rateOverTime),
                        Field("bursts", &ParticleEmissionModule::bursts));
};

// The keys of all shapes stand side by side: nothing in the table ties radius to "circle", or
// boxWidth and boxHeight to "box".
template <> struct Codec<ParticleShapeModule> {
    static constexpr auto Fields = std::make_tuple(
        Field("type", &ParticleShapeModule::type), Field("radius", &ParticleShapeModule::radius),
        Field("boxWidth", &ParticleShapeModule::boxWidth),
        Field("boxHeight", &ParticleShapeModule::boxHeight), Field("radial", &ParticleShapeModule::radial),
        Field("angle", &ParticleShapeModule::angle), Field("spread", &ParticleShapeModule::spread));
};

// The modules stay nested under their own keys, so "duration" belongs inside "main", not beside
// "name".
template <> struct Codec<ParticleSystemSettings> {
    static constexpr auto Fields = std::make_tuple(
        Field("name", &ParticleSystemSettings::name), Field("position", &ParticleSystemSettings::position),
        Field("main", &ParticleSystemSettings::main), Field("emission", &ParticleSystemSettings::emission),
        Field("shape", &ParticleSystemSettings::shape),
        Field("sizeOverLifetime", &ParticleSystemSettings::sizeOverLifetime),
        Field("colorOverLifetime", &ParticleSystemSettings::colorOverLifetime),
        Field("glyph", &ParticleSystemSettings::glyph),
        Field("sortingLayer", &ParticleSystemSettings::sortingLayer),
        Field("sortingOrder", &ParticleSystemSettings::sortingOrder));
};

template <> struct Codec<ParticleEffect> {
    static constexpr auto Fields = std::make_tuple(Field("systems", &ParticleEffect::systems));
    // Fields describes members one at a time; Check takes the whole effect, and by const
    // reference, so it is no place to adjust values.
    static void Check(const ParticleEffect& value);
};

template <> struct Codec<AnimatorParameterType> {
    static constexpr std::array Names = {
        EnumName{AnimatorParameterType::Float, "float"}, EnumName{AnimatorParameterType::Int, "int"},
        EnumName{AnimatorParameterType::Bool, "bool"}, EnumName{AnimatorParameterType::Trigger, "trigger"}};
};

// "scale" is an entry of its own beside "scaleX" and "scaleY". The strings are also listed at the
// top of the file, so change both together.
template <> struct Codec<AnimatedProperty> {
    static constexpr std::array Names = {EnumName{AnimatedProperty::PositionX, "positionX"},
                                         EnumName{AnimatedProperty::PositionY, "positionY"},
                                         EnumName{AnimatedProperty::Scale, "scale"},
                                         EnumName{AnimatedProperty::ScaleX, "scaleX"},
                                         EnumName{AnimatedProperty::ScaleY, "scaleY"},
                                         EnumName{AnimatedProperty::Rotation, "rotation"},
                                         EnumName{AnimatedProperty::ColorR, "colorR"},
                                         EnumName{AnimatedProperty::ColorG, "colorG"},
                                         EnumName{AnimatedProperty::ColorB, "colorB"},
                                         EnumName{AnimatedProperty::Alpha, "alpha"}};
};

// Each default has its own key whatever the type says; the table has them for float, int and bool,
// and none named for a trigger.
template <> struct Codec<AnimatorParameter> {
    static constexpr auto Fields =
        std::make_tuple(Field("name", &AnimatorParameter::name), Field("type", &AnimatorParameter::type),
                        Field("defaultFloat", &AnimatorParameter::defaultFloat),
                        Field("defaultInt", &AnimatorParameter::defaultInt),
                        Field("defaultBool", &AnimatorParameter::defaultBool));
};

template <> struct Codec<AnimationCurveBinding> {
    static constexpr auto Fields = std::make_tuple(Field("path", &AnimationCurveBinding::path),
                                                   Field("property", &AnimationCurveBinding::property),
                                                   Field("curve", &AnimationCurveBinding::curve));
};

template <> struct Codec<AnimationEvent> {
    static constexpr auto Fields =
        std::make_tuple(Field("time", &AnimationEvent::time), Field("function", &AnimationEvent::function),
                        Field("stringParameter", &AnimationEvent::stringParameter));
};

template <> struct Codec<AnimationClip> {
    static constexpr auto Fields =
        std::make_tuple(Field("curves", &AnimationClip::curves), Field("events", &AnimationClip::events));
};

// The clip's table has no length or loop; these are keys of the state that holds the clip.
template <> struct Codec<AnimatorState> {
    static constexpr auto Fields =
        std::make_tuple(Field("name", &AnimatorState::name), Field("length", &AnimatorState::length),
                        Field("loop", &AnimatorState::loop), Field("speed", &AnimatorState::speed),
                        Field("clip", &AnimatorState::clip));
};

// One parameter and one value per transition, with no key for a comparison operator or a second
// condition.
template <> struct Codec<AnimatorTransition> {
    static constexpr auto Fields = std::make_tuple(
        Field("from", &AnimatorTransition::from), Field("to", &AnimatorTransition::to),
        Field("parameter", &AnimatorTransition::parameter), Field("value", &AnimatorTransition::value),
        Field("exitTime", &AnimatorTransition::exitTime));
};

template <> struct Codec<AnimatorController> {
    static constexpr auto Fields = std::make_tuple(
        Field("name", &AnimatorController::name), Field("parameters", &AnimatorController::parameters),
        Field("states", &AnimatorController::states), Field("transitions", &AnimatorController::transitions));
    // Gets the controller as a whole, so states, parameters and transitions are at hand together,
    // which no single Field offers.
    static void Check(const AnimatorController& value);
};

} // namespace eng::json
