#pragma once
// What an animator plays: its parameters with their types and defaults, its states with their
// lengths and clips, and the transitions between the states. Controllers are designer data
// (content/animators/, read through AnimatorControllerCodec.h); tests build them by hand:
//
//   auto controller = std::make_shared<eng::AnimatorController>();
//   controller->AddState("Idle", 1.0f, true).AddState("merge", 0.4f);
//   controller->AddParameter("merge_item", eng::AnimatorParameterType::Trigger);
//   controller->transitions.push_back({"", "merge", "merge_item"});
//
// A clip's curves run over the state's normalised time (0 at its start, 1 at its end) and are
// relative to what the object had when the state began: positions and rotations are offsets (world
// units or pixels, degrees), scales and colours are factors. So a punch of the scale is 1 -> 1.2 -> 1
// on whatever size the object has.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/AnimationCurve.h"

namespace eng {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatedProperty {
    PositionX,
    PositionY,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,
    ColorR,
    ColorG,
    ColorB,
    Alpha
};

struct AnimationCurveBinding {
    std::string path; // child of the animator's object by names joined with '/'; "" the object itself
    AnimatedProperty property = AnimatedProperty::Scale;
    AnimationCurve curve; // over normalised time
};

// Sent to the object's AnimationEventReceiver components when the state's time passes `time`.
struct AnimationEvent {
    float time = 0; // normalised
    std::string function;
    std::string stringParameter;
};

struct AnimationClip {
    std::vector<AnimationCurveBinding> curves;
    std::vector<AnimationEvent> events;
};

struct AnimatorState {
    std::string name;
    float length = 1; // seconds of one run of the state at speed 1
    bool loop = false;
    float speed = 1;
    AnimationClip clip;
};

// From a state ("" any state) to another, when the parameter says so: a trigger that is set (and
// is then used up), a bool equal to `value`. With exitTime >= 0 the state's normalised time must
// also have reached it; a transition without a parameter goes on its exit time alone.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string parameter;
    bool value = true;
    float exitTime = -1;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    // The first state is where an animator starts.
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    AnimatorController& AddState(std::string stateName, float length, bool loop = false) {
        states.push_back({std::move(stateName), length, loop, 1, {}});
        return *this;
    }
    AnimatorController& AddParameter(std::string parameterName, AnimatorParameterType type) {
        parameters.push_back({std::move(parameterName), type, 0, 0, false});
        return *this;
    }
    [[nodiscard]] const AnimatorState* FindState(std::string_view stateName) const {
        for (const auto& s : states)
            if (s.name == stateName) return &s;
        return nullptr;
    }
};

// A component that hears the animation events of the animator on its object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

// A component whose colour a clip can move (a sprite renderer, an interface graphic).
class AnimatedColorTarget {
public:
    virtual ~AnimatedColorTarget() = default;
    [[nodiscard]] virtual Color AnimatedColor() const = 0;
    virtual void SetAnimatedColor(Color color) = 0;
};

} // namespace eng
