#pragma once
// An animator: a store of named parameters and the state being played.
//
// Parameters are floats, ints, bools and triggers, addressed by name or by StringToHash(name).
// With a controller, only its parameters exist (with its types and defaults): writing another
// name, or with another type, is a warning and no change. Without a controller the store takes
// any name, typed by its first write. A trigger stays set until ResetTrigger; GetBool reads it.
//
// States come from the controller. Play(name) switches at once and restarts the state; the
// animator then advances the state's normalised time (seconds played / length) every Update by
// the scaled frame time times Speed, or by hand with Advance(dt). Normalised time keeps growing
// past 1: its whole part counts the runs.
//
// Each Update first takes the first transition of the current state (or of any state) whose
// condition holds, then advances; the transitions are looked at again only once a parameter is
// written or the state changes, unless one of them waits for an exit time. While a state plays, its clip's
// curves set their objects' values (a state that does not loop holds its last keys once it is done) and its
// events go to the AnimationEventReceiver components of the animator's object, once per run of the state (a
// state that does not loop runs once), also when one step passes over several.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimatorController.h"
#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

namespace eng {

struct AnimatorStateInfo {
    std::string name; // "" when no state is playing
    int shortNameHash = 0;
    float normalizedTime = 0;
    float length = 0; // seconds
    bool loop = false;

    [[nodiscard]] bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

class alignas(detail::CacheLine) Animator : public Component {
public:
    [[nodiscard]] static int StringToHash(std::string_view name);

    // Resets the parameters to the controller's defaults and starts its first state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    [[nodiscard]] float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    [[nodiscard]] int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    [[nodiscard]] bool GetBool(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    // An unknown state (or no controller) is a warning and no change.
    void Play(std::string_view stateName, float normalizedTime = 0);
    void Play(int stateHash, float normalizedTime = 0);
    [[nodiscard]] bool HasState(int stateHash) const { return FindState(stateHash) != nullptr; }
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    [[nodiscard]] float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // Moves the current state on by dt seconds (times Speed), as a frame does.
    void Advance(float dt);

protected:
    void Update() override;

private:
    struct Value {
        int id = 0; // StringToHash(name)
        AnimatorParameterType type = AnimatorParameterType::Float;
        std::string name;
        float f = 0;
        int i = 0;
        bool b = false;
    };

    // A controller's transition with its states and parameter looked up once: indices into the
    // controller's states and into _values.
    struct ResolvedTransition {
        static constexpr int AnyState = -1;
        static constexpr int NoState = -2; // names a state the controller does not have
        static constexpr int NoParameter = -1;
        static constexpr int UnknownParameter = -2;
        int from = AnyState;
        int to = NoState;
        int parameter = NoParameter;
        bool value = true;
        float exitTime = -1;
    };

    // Null with a warning (naming the operation) when the parameter cannot take the type; adds it
    // when there is no controller.
    Value* Writable(int id, std::string_view name, AnimatorParameterType type, const char* operation);
    [[nodiscard]] const Value* Readable(int id) const;
    [[nodiscard]] int FindValue(int id) const; // index into _values, -1 when absent
    [[nodiscard]] const AnimatorState* FindState(int hash) const;
    [[nodiscard]] int StateIndex(std::string_view stateName) const;
    // Looks the controller's transitions and state names up again when it has grown.
    void ResolveTransitions();
    void SetBoolLike(int id, std::string_view name, AnimatorParameterType type, bool value,
                     const char* operation);

    [[nodiscard]] const AnimatorState* CurrentState() const;
    void Enter(const AnimatorState& state, float normalizedTime);
    void TakeTransition();
    // Events of the current state whose times lie in (from, to] of normalised time; `from`
    // included when the state has just begun.
    void FireEvents(float from, float to);
    void ApplyClip();

    // The value a target's property had when the state began: its object's position, scale or
    // rotation, or its colour, as the property is (a target animates one property, so one value is
    // kept, in its four floats).
    class StartValue {
    public:
        void Set(Vector3 v) { _v = {v.x, v.y, v.z, 0}; }
        void Set(Quaternion q) { _v = {q.x, q.y, q.z, q.w}; }
        void Set(Color c) { _v = {c.r, c.g, c.b, c.a}; }
        [[nodiscard]] Vector3 Vector() const { return {_v[0], _v[1], _v[2]}; }
        [[nodiscard]] Quaternion Rotation() const { return {_v[0], _v[1], _v[2], _v[3]}; }
        [[nodiscard]] Color Tint() const { return {_v[0], _v[1], _v[2], _v[3]}; }

    private:
        std::array<float, 4> _v{};
    };
    // What a curve binds to, with the value it had when the state began. What a frame reads of a
    // target comes first: with the animator's state it lies in the animator's first two lines.
    struct Target {
        Transform* transform = nullptr;
        AnimatedProperty property = AnimatedProperty::Scale;
        StartValue from;
        AnimatedColorTarget* color = nullptr;
    };
    // The value the target's property has now.
    [[nodiscard]] static StartValue Current(const Target& target);
    static void Restore(const Target& target);

    // One target per curve of the current state's clip. A clip mostly moves one or two things:
    // those are kept in the animator itself, so that a frame reads them along with it.
    class Targets {
    public:
        [[nodiscard]] size_t size() const { return _count; }
        [[nodiscard]] bool empty() const { return _count == 0; }
        [[nodiscard]] Target& operator[](size_t i) { return i < Kept ? _first[i] : _more[i - Kept]; }
        [[nodiscard]] const Target& operator[](size_t i) const {
            return i < Kept ? _first[i] : _more[i - Kept];
        }
        void push_back(const Target& target);
        void clear();

    private:
        static constexpr size_t Kept = 2;
        uint32_t _count = 0;
        std::array<Target, Kept> _first;
        std::vector<Target> _more;
    };

    // What every frame reads comes first, together, in the animator's first two lines (it is
    // aligned to a line): the state and its time, the flags, the controller and the first targets;
    // the parameters and the looked-up transitions are read only when something changed.
    bool _transitionsSettled = false; // the last look took no transition, and nothing it reads has
                                      // changed since: no bool or trigger changed, the state is the
                                      // same, and none of the transitions it looked at waits for a time
    bool _justEntered = false;
    bool _clipDone = true; // the current state has run its clip to the end (it does not loop)
    // Index into the controller's states (the controller may grow while it is shared); -1: none.
    int _state = -1;
    float _stateTime = 0; // seconds played in the current state
    float _speed = 1;
    // How many of the controller's transitions and states were looked up.
    uint32_t _resolvedTransitionCount = 0;
    uint32_t _resolvedStateCount = 0;
    std::shared_ptr<const AnimatorController> _controller;
    Targets _targets;

    std::vector<Value> _values;
    std::vector<ResolvedTransition> _transitions;
    std::vector<int> _stateHashes; // StringToHash of each of the controller's states
};

} // namespace eng
