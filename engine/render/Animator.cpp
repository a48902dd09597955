/*
 * Plays one state of a controller at a time. Each frame Update first looks for a transition to
 * take, then moves the state's clock, fires the events passed on the way and writes the clip's
 * curves to the objects they are bound to. Enter is the way into a state, for Play, transitions
 * and a new controller alike: it binds the curves and records the start values that ApplyClip adds
 * to or multiplies. Parameters live in _values, and the resolved transitions refer to them by
 * index, so the values must be in place before ResolveTransitions runs.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

std::string_view TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

// Calls made by id have no name to show, so the log gets the hash, as in "#42".
std::string Label(int id, std::string_view name) {
    return name.empty() ? "#" + std::to_string(id) : std::string(name);
}

bool IsColor(AnimatedProperty property) {
    return property == AnimatedProperty::ColorR || property == AnimatedProperty::ColorG ||
           property == AnimatedProperty::ColorB || property == AnimatedProperty::Alpha;
}

// The object below `root` at a path of child names joined with '/'; root for "".
Transform* FindChild(Transform& root, std::string_view path) {
    // Goes down one name per turn: "Body/Arm" looks for Body below root, then for Arm below Body.
    // Among children of the same name the first wins, and one missing name ends the search with
    // null.
    Transform* at = &root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Transform* next = nullptr;
        for (size_t i = 0; i < at->ChildCount() && !next; ++i)
            if (at->GetChild(i).gameObject().Name() == name) next = &at->GetChild(i);
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

// Seconds played over the state's length; a state without length is done at once.
float Normalized(const AnimatorState& state, float seconds) {
    // Not limited to 1: three seconds into a looping state of two seconds give 1.5, halfway
    // through the second pass.
    return state.length > 0 ? seconds / state.length : 1.0f;
}

} // namespace

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u; // FNV-1a
    for (const char c : name) {
        // The cast to an unsigned byte gives the same hash whether char is signed or not. The
        // result may be a negative int, so the sign says nothing about whether an id is valid.
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Starts from nothing: parameter values set earlier are dropped, and the objects stay as the old
// clip left them, because its targets are cleared without being restored. A null controller leaves
// the animator without a state.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _values.clear();
    _transitions.clear();
    _stateHashes.clear();
    _resolvedTransitionCount = 0;
    _resolvedStateCount = 0;
    _state = -1;
    _stateTime = 0;
    _targets.clear();
    _clipDone = true;
    if (!_controller) return;
    for (const auto& p : _controller->parameters) {
        Value value{StringToHash(p.name), p.type, p.name, p.defaultFloat, p.defaultInt, p.defaultBool};
        // A parameter listed twice keeps its first place in the list but takes the later type and
        // defaults.
        const int at = FindValue(value.id);
        if (at >= 0)
            _values[static_cast<size_t>(at)] = std::move(value);
        else
            _values.push_back(std::move(value));
    }
    ResolveTransitions();
    if (!_controller->states.empty()) Enter(_controller->states.front(), 0);
}

// Finds the parameter for a setter, or logs and returns null when the setter must not write.
// Without a controller there is no list to check against, so the first write creates the parameter
// and fixes its type. The pointer goes into _values and holds only until that vector grows, so
// callers use it at once.
Animator::Value* Animator::Writable(int id, std::string_view name, AnimatorParameterType type,
                                    const char* operation) {
    const int at = FindValue(id);
    if (at < 0) {
        if (_controller) {
            Log::Warning("Animator.{0}: parameter '{1}' does not exist on '{2}'", operation, Label(id, name),
                         gameObject().Name());
            return nullptr;
        }
        _values.push_back(Value{id, type, std::string(name)});
        return &_values.back();
    }
    Value& value = _values[static_cast<size_t>(at)];
    if (value.type != type) {
        Log::Warning("Animator.{0}: parameter '{1}' of '{2}' is a {3}, not a {4}", operation,
                     Label(id, value.name.empty() ? name : std::string_view(value.name)), gameObject().Name(),
                     TypeName(value.type), TypeName(type));
        return nullptr;
    }
    return &value;
}

int Animator::FindValue(int id) const {
    for (size_t i = 0; i < _values.size(); ++i)
        if (_values[i].id == id) return static_cast<int>(i);
    return -1;
}

// Getters use this and log nothing: a missing parameter or one of another type reads as 0 or
// false.
const Animator::Value* Animator::Readable(int id) const {
    const int at = FindValue(id);
    return at < 0 ? nullptr : &_values[static_cast<size_t>(at)];
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Writable(StringToHash(name), name, AnimatorParameterType::Float, "SetFloat")) v->f = value;
}

void Animator::SetFloat(int id, float value) {
    if (Value* v = Writable(id, {}, AnimatorParameterType::Float, "SetFloat")) v->f = value;
}

float Animator::GetFloat(int id) const {
    const Value* v = Readable(id);
    return v && v->type == AnimatorParameterType::Float ? v->f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Writable(StringToHash(name), name, AnimatorParameterType::Int, "SetInteger")) v->i = value;
}

void Animator::SetInteger(int id, int value) {
    if (Value* v = Writable(id, {}, AnimatorParameterType::Int, "SetInteger")) v->i = value;
}

int Animator::GetInteger(int id) const {
    const Value* v = Readable(id);
    return v && v->type == AnimatorParameterType::Int ? v->i : 0;
}

// Transitions read only bools and triggers: a float or an int written leaves them settled, and so
// does a bool or trigger written as it was.
void Animator::SetBoolLike(int id, std::string_view name, AnimatorParameterType type, bool value,
                           const char* operation) {
    Value* v = Writable(id, name, type, operation);
    if (!v || v->b == value) return;
    v->b = value;
    _transitionsSettled = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    SetBoolLike(StringToHash(name), name, AnimatorParameterType::Bool, value, "SetBool");
}

void Animator::SetBool(int id, bool value) {
    SetBoolLike(id, {}, AnimatorParameterType::Bool, value, "SetBool");
}

// Triggers can be read here too: true from SetTrigger until a transition uses the trigger up or
// ResetTrigger clears it.
bool Animator::GetBool(int id) const {
    const Value* v = Readable(id);
    return v && (v->type == AnimatorParameterType::Bool || v->type == AnimatorParameterType::Trigger) && v->b;
}

void Animator::SetTrigger(std::string_view name) {
    SetBoolLike(StringToHash(name), name, AnimatorParameterType::Trigger, true, "SetTrigger");
}

void Animator::SetTrigger(int id) { SetBoolLike(id, {}, AnimatorParameterType::Trigger, true, "SetTrigger"); }

void Animator::ResetTrigger(std::string_view name) {
    SetBoolLike(StringToHash(name), name, AnimatorParameterType::Trigger, false, "ResetTrigger");
}

void Animator::ResetTrigger(int id) {
    SetBoolLike(id, {}, AnimatorParameterType::Trigger, false, "ResetTrigger");
}

const AnimatorState* Animator::FindState(int hash) const {
    if (!_controller) return nullptr;
    const auto& states = _controller->states;
    // The stored hashes are used only while there is one for each state; otherwise the names are
    // hashed on the spot.
    const bool known = _stateHashes.size() == states.size();
    for (size_t i = 0; i < states.size(); ++i)
        if ((known ? _stateHashes[i] : StringToHash(states[i].name)) == hash) return &states[i];
    return nullptr;
}

// Turns the found state's address into its index, which works because the states lie in one
// contiguous vector.
int Animator::StateIndex(std::string_view stateName) const {
    const AnimatorState* state = _controller->FindState(stateName);
    return state ? static_cast<int>(state - _controller->states.data()) : ResolvedTransition::NoState;
}

// Replaces the names in the controller's transitions with indices, so that TakeTransition compares
// integers instead of strings every frame. The two counts stored along the way let it notice that
// the controller's lists have grown or shrunk and resolve them again.
void Animator::ResolveTransitions() {
    _transitionsSettled = false;
    _transitions.clear();
    _stateHashes.clear();
    _resolvedTransitionCount = 0;
    _resolvedStateCount = 0;
    if (!_controller) return;
    for (const AnimatorState& state : _controller->states)
        _stateHashes.push_back(StringToHash(state.name));
    _resolvedStateCount = static_cast<uint32_t>(_stateHashes.size());
    for (const AnimatorTransition& transition : _controller->transitions) {
        ResolvedTransition resolved;
        resolved.from = transition.from.empty() ? ResolvedTransition::AnyState : StateIndex(transition.from);
        resolved.to = StateIndex(transition.to);
        if (!transition.parameter.empty()) {
            const int at = FindValue(StringToHash(transition.parameter));
            // Kept apart from NoParameter: a condition on a missing parameter must never hold,
            // whereas having no condition leaves the decision to the exit time.
            resolved.parameter = at >= 0 ? at : ResolvedTransition::UnknownParameter;
        }
        resolved.value = transition.value;
        resolved.exitTime = transition.exitTime;
        _transitions.push_back(resolved);
    }
    _resolvedTransitionCount = static_cast<uint32_t>(_controller->transitions.size());
}

const AnimatorState* Animator::CurrentState() const {
    // The index is -1 until a state is entered, and could lie past the end if the list of states
    // became shorter.
    if (!_controller || _state < 0 || static_cast<size_t>(_state) >= _controller->states.size())
        return nullptr;
    return &_controller->states[static_cast<size_t>(_state)];
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    // Looked up here first so that the warning can show the name, where the overload below knows
    // only the hash.
    if (!FindState(StringToHash(stateName))) {
        Log::Warning("Animator.Play: '{0}' has no state '{1}'", gameObject().Name(), stateName);
        return;
    }
    Play(StringToHash(stateName), normalizedTime);
}

void Animator::Play(int stateHash, float normalizedTime) {
    const AnimatorState* state = FindState(stateHash);
    if (!state) {
        Log::Warning("Animator.Play: '{0}' has no state #{1}", gameObject().Name(), stateHash);
        return;
    }
    Enter(*state, normalizedTime);
}

// Makes a state current and shows its first frame. The state must be an element of the
// controller's own list, since its index is computed from its address. Entering the state that is
// already playing restarts it.
void Animator::Enter(const AnimatorState& state, float normalizedTime) {
    // False once a clip that does not loop has reached its end: its final values then stay and the
    // next clip builds on them. A looping clip never counts as done, so leaving it always takes
    // back what it changed.
    const bool midClip = !_clipDone;
    _transitionsSettled = false;
    Targets previous = std::move(_targets);
    // Moving from the list need not reset its count, so it is emptied explicitly before the new
    // targets go in.
    _targets.clear();
    _state = static_cast<int>(&state - _controller->states.data());
    _stateTime = normalizedTime * state.length;
    _justEntered = true;
    // A state without curves has nothing to restore or carry over when it is left.
    _clipDone = state.clip.curves.empty();
    for (const AnimationCurveBinding& binding : state.clip.curves) {
        Target target;
        target.property = binding.property;
        target.transform = FindChild(transform(), binding.path);
        if (target.transform && IsColor(binding.property))
            target.color = target.transform->gameObject().GetComponent<AnimatedColorTarget>();
        // A state that cuts into another's clip goes on from the values that clip started from.
        Target* same = nullptr;
        for (size_t i = 0; i < previous.size() && !same; ++i)
            if (previous[i].transform == target.transform && previous[i].property == target.property)
                same = &previous[i];
        if (midClip && same) {
            // Say a clip started at scale 1 and is cut at 1.2: the next clip also scales from 1.
            // Taking 1.2 instead would make the object grow with every interruption.
            target = *same;
            // Marks the old target as carried over, so that the restore loop below leaves it
            // alone.
            same->transform = nullptr;
        } else if (target.transform) {
            target.from = Current(target);
        }
        // Added even when no object was found at the path, because ApplyClip pairs targets and
        // curves by index.
        _targets.push_back(target);
    }
    // What the clip cut short goes back to where it started.
    if (midClip)
        for (size_t i = 0; i < previous.size(); ++i)
            if (previous[i].transform) Restore(previous[i]);
    // Must follow the restoring, which writes whole vectors and would overwrite the new clip's
    // first values.
    ApplyClip();
}

// The first Kept targets go into the fixed array and only further ones into the vector, so short
// clips need no allocation here. _count covers both, and old entries beyond it in the array are
// ignored.
void Animator::Targets::push_back(const Target& target) {
    if (_count < Kept)
        _first[_count] = target;
    else
        _more.push_back(target);
    ++_count;
}

void Animator::Targets::clear() {
    _count = 0;
    _more.clear();
}

// Reads the value a curve will build on. A single axis still records the whole vector, and a
// colour without a component to read it from leaves the value at its default.
Animator::StartValue Animator::Current(const Target& t) {
    StartValue value;
    switch (t.property) {
    case AnimatedProperty::PositionX:
    case AnimatedProperty::PositionY:
        value.Set(t.transform->LocalPosition());
        break;
    case AnimatedProperty::Scale:
    case AnimatedProperty::ScaleX:
    case AnimatedProperty::ScaleY:
        value.Set(t.transform->LocalScale());
        break;
    case AnimatedProperty::Rotation:
        value.Set(t.transform->LocalRotation());
        break;
    default:
        if (t.color) value.Set(t.color->AnimatedColor());
        break;
    }
    return value;
}

// The counterpart of Current: both must group the properties alike, so that a value is read back
// as the kind it was stored as. It writes the whole vector, the other axes included.
void Animator::Restore(const Target& t) {
    switch (t.property) {
    case AnimatedProperty::PositionX:
    case AnimatedProperty::PositionY:
        t.transform->SetLocalPosition(t.from.Vector());
        break;
    case AnimatedProperty::Scale:
    case AnimatedProperty::ScaleX:
    case AnimatedProperty::ScaleY:
        t.transform->SetLocalScale(t.from.Vector());
        break;
    case AnimatedProperty::Rotation:
        t.transform->SetLocalRotation(t.from.Rotation());
        break;
    default:
        if (t.color) t.color->SetAnimatedColor(t.from.Tint());
        break;
    }
}

// Takes at most one transition per call, the first in the controller's order whose conditions
// hold. A trigger that no transition uses stays set and can still fire from a later state.
void Animator::TakeTransition() {
    const AnimatorState* current = CurrentState();
    if (!current || _controller->transitions.empty()) return;
    if (_resolvedTransitionCount != _controller->transitions.size() ||
        _resolvedStateCount != _controller->states.size())
        ResolveTransitions();
    // Nothing that could change the outcome has happened since the last fruitless pass. Entering a
    // state, changing a bool or trigger, or resolving again clears the flag.
    if (_transitionsSettled) return;
    const float normalized = Normalized(*current, _stateTime);
    bool timed = false;
    for (const ResolvedTransition& transition : _transitions) {
        if (transition.from != ResolvedTransition::AnyState && transition.from != _state) continue;
        // Noted before the conditions are checked: a transition with an exit time can come true
        // merely because time passes, so the search has to go on every frame.
        timed = timed || transition.exitTime >= 0;
        // With neither a parameter nor an exit time there is nothing to wait for, and such a
        // transition is never taken.
        if (transition.parameter == ResolvedTransition::NoParameter && transition.exitTime < 0) continue;
        // An exit time of 0.9 in a state of two seconds opens the transition from 1.8 seconds on.
        // Normalized time keeps growing in a loop, so 1.5 means the middle of the second pass.
        if (transition.exitTime >= 0 && normalized < transition.exitTime) continue;
        Value* value = nullptr;
        if (transition.parameter != ResolvedTransition::NoParameter) {
            if (transition.parameter == ResolvedTransition::UnknownParameter) continue;
            value = &_values[static_cast<size_t>(transition.parameter)];
            // A trigger only has to be set, whatever value the transition asks for; a bool has to
            // equal that value. Conditions on floats and ints never hold.
            const bool holds = value->type == AnimatorParameterType::Trigger ? value->b
                               : value->type == AnimatorParameterType::Bool  ? value->b == transition.value
                                                                             : false;
            if (!holds) continue;
        }
        // Checked before the trigger is cleared, so a transition to an unknown state does not use
        // it up.
        if (transition.to < 0) continue;
        const AnimatorState* next = &_controller->states[static_cast<size_t>(transition.to)];
        // A bool that still holds moves only once, not again every frame from the state it led to.
        if (value && value->type == AnimatorParameterType::Bool && next == current) continue;
        if (value && value->type == AnimatorParameterType::Trigger) value->b = false;
        Enter(*next, 0);
        return;
    }
    _transitionsSettled = !timed;
}

// Fires what lies after from and up to and including to, both in normalized time. Leaving out from
// keeps an event on the border of two steps from firing twice; only the first step after entering
// includes it, so that an event at 0 is not lost. When the state plays backwards, nothing is due.
void Animator::FireEvents(float from, float to) {
    const AnimatorState* state = CurrentState();
    if (!state || state->clip.events.empty()) return;
    const bool includeFrom = _justEntered;
    std::vector<const AnimationEvent*> due;
    // A step can cross the end of a loop: from 0.9 to 1.2 covers passes 0 and 1, and an event at
    // 0.1 is due in pass 1, at 1.1. A state that does not loop has only pass 0.
    const int firstPass = state->loop ? static_cast<int>(std::floor(from)) : 0;
    const int lastPass = state->loop ? static_cast<int>(std::floor(to)) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass)
        for (const AnimationEvent& event : state->clip.events) {
            const float at = static_cast<float>(pass) + event.time;
            if ((at > from || (includeFrom && at >= from)) && at <= to) due.push_back(&event);
        }
    if (due.empty()) return;
    const int playing = _state;
    // Receivers may play another state: the rest of this step's events belong to the old one.
    const std::vector<AnimationEventReceiver*> receivers =
        gameObject().GetComponents<AnimationEventReceiver>();
    for (const AnimationEvent* event : due) {
        for (AnimationEventReceiver* receiver : receivers)
            receiver->OnAnimationEvent(*event);
        // Every receiver gets the event during which the state changed; only the events after it
        // are dropped.
        if (_state != playing) return;
    }
}

// Samples each curve at the clip's fraction and combines it with the start value: positions add
// it, scales and colours multiply by it. A curve at 0 thus leaves a position as it was, and one at
// 1 leaves a scale or colour as it was.
void Animator::ApplyClip() {
    const AnimatorState* state = CurrentState();
    if (!state || _targets.empty()) return;
    const float normalized = Normalized(*state, _stateTime);
    // A loop keeps only the fraction, so 2.25 samples at 0.25; otherwise time stops at 1 and the
    // final values are written exactly.
    const float t = state->loop ? normalized - std::floor(normalized) : std::min(normalized, 1.0f);
    for (size_t i = 0; i < _targets.size() && i < state->clip.curves.size(); ++i) {
        const Target& target = _targets[i];
        if (!target.transform) continue;
        const float v = state->clip.curves[i].curve.Evaluate(t);
        Transform& tr = *target.transform;
        switch (target.property) {
        case AnimatedProperty::PositionX:
            // The other axes are read as they are now, not from the start value, so that separate
            // curves for x and y can move the same object.
            tr.SetLocalPosition({target.from.Vector().x + v, tr.LocalPosition().y, tr.LocalPosition().z});
            break;
        case AnimatedProperty::PositionY:
            tr.SetLocalPosition({tr.LocalPosition().x, target.from.Vector().y + v, tr.LocalPosition().z});
            break;
        case AnimatedProperty::Scale:
            tr.SetLocalScale(
                {target.from.Vector().x * v, target.from.Vector().y * v, target.from.Vector().z});
            break;
        case AnimatedProperty::ScaleX:
            tr.SetLocalScale({target.from.Vector().x * v, tr.LocalScale().y, tr.LocalScale().z});
            break;
        case AnimatedProperty::ScaleY:
            tr.SetLocalScale({tr.LocalScale().x, target.from.Vector().y * v, tr.LocalScale().z});
            break;
        case AnimatedProperty::Rotation:
            // A turn about the view axis alone (Euler(0, 0, v) without its two turns by nothing).
            tr.SetLocalRotation(target.from.Rotation() * Quaternion::AngleAxis(v, Vector3::Forward()));
            break;
        case AnimatedProperty::ColorR:
        case AnimatedProperty::ColorG:
        case AnimatedProperty::ColorB:
        case AnimatedProperty::Alpha: {
            if (!target.color) break;
            // Starts from the present colour for the same reason: each curve replaces just its own
            // channel.
            Color c = target.color->AnimatedColor();
            const Color tint = target.from.Tint();
            if (target.property == AnimatedProperty::ColorR) c.r = tint.r * v;
            if (target.property == AnimatedProperty::ColorG) c.g = tint.g * v;
            if (target.property == AnimatedProperty::ColorB) c.b = tint.b * v;
            if (target.property == AnimatedProperty::Alpha) c.a = tint.a * v;
            target.color->SetAnimatedColor(c);
            break;
        }
        }
    }
    // Set after the final values have been written, so that Advance can stop applying the clip and
    // leave the object free for others to move.
    if (!state->loop && normalized >= 1) _clipDone = true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    const AnimatorState* state = CurrentState();
    if (!state) return {};
    // Reported without wrapping, so a looping state can show more than 1, the whole part being the
    // passes completed.
    const float normalized = Normalized(*state, _stateTime);
    const auto index = static_cast<size_t>(_state);
    const int hash = index < _stateHashes.size() ? _stateHashes[index] : StringToHash(state->name);
    return {state->name, hash, normalized, state->length, state->loop};
}

// Moves the clock by dt times both the animator's and the state's speed. With a length of two
// seconds and speeds of 1, a dt of 0.1 goes from 0.5 to 0.55. A dt of zero or less changes
// nothing.
void Animator::Advance(float dt) {
    const AnimatorState* state = CurrentState();
    if (!state || dt <= 0) return;
    const float from = Normalized(*state, _stateTime);
    _stateTime += dt * _speed * state->speed;
    const float to = Normalized(*state, _stateTime);
    const int playing = _state;
    FireEvents(from, to);
    _justEntered = false;
    // If a receiver switched to another state, Enter has already applied that state's first frame.
    if (_state == playing && (!_clipDone || state->loop)) ApplyClip();
}

void Animator::Update() {
    // Comes first, so a state entered now also gets this frame's time.
    TakeTransition();
    Advance(static_cast<float>(App::Current().Time().deltaTime));
}

} // namespace eng
