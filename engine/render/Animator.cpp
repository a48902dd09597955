#include "engine/render/Animator.h"

#include <cstdint>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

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

std::string Label(int id, std::string_view name) {
    return name.empty() ? "#" + std::to_string(id) : std::string(name);
}

} // namespace

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u; // FNV-1a
    for (const char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _values.clear();
    _state = -1;
    _stateTime = 0;
    if (!_controller) return;
    for (const auto& p : _controller->parameters)
        _values[StringToHash(p.name)] = Value{p.type, p.name, p.defaultFloat, p.defaultInt, p.defaultBool};
    if (!_controller->states.empty()) _state = 0;
}

Animator::Value* Animator::Writable(int id, std::string_view name, AnimatorParameterType type,
                                    const char* operation) {
    const auto it = _values.find(id);
    if (it == _values.end()) {
        if (_controller) {
            Log::Warning("Animator.{0}: parameter '{1}' does not exist on '{2}'", operation, Label(id, name),
                         gameObject().Name());
            return nullptr;
        }
        return &_values.emplace(id, Value{type, std::string(name)}).first->second;
    }
    if (it->second.type != type) {
        Log::Warning("Animator.{0}: parameter '{1}' of '{2}' is a {3}, not a {4}", operation,
                     Label(id, it->second.name.empty() ? name : std::string_view(it->second.name)),
                     gameObject().Name(), TypeName(it->second.type), TypeName(type));
        return nullptr;
    }
    return &it->second;
}

const Animator::Value* Animator::Readable(int id) const {
    const auto it = _values.find(id);
    return it == _values.end() ? nullptr : &it->second;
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

void Animator::SetBoolLike(int id, std::string_view name, AnimatorParameterType type, bool value,
                           const char* operation) {
    if (Value* v = Writable(id, name, type, operation)) v->b = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    SetBoolLike(StringToHash(name), name, AnimatorParameterType::Bool, value, "SetBool");
}

void Animator::SetBool(int id, bool value) {
    SetBoolLike(id, {}, AnimatorParameterType::Bool, value, "SetBool");
}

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
    for (const auto& s : _controller->states)
        if (StringToHash(s.name) == hash) return &s;
    return nullptr;
}

const AnimatorState* Animator::CurrentState() const {
    if (!_controller || _state < 0 || static_cast<size_t>(_state) >= _controller->states.size())
        return nullptr;
    return &_controller->states[static_cast<size_t>(_state)];
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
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
    _state = static_cast<int>(state - _controller->states.data());
    _stateTime = normalizedTime * state->length;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    const AnimatorState* state = CurrentState();
    if (!state) return {};
    const float normalized = state->length > 0 ? _stateTime / state->length : 1.0f;
    return {state->name, StringToHash(state->name), normalized, state->length, state->loop};
}

void Animator::Advance(float dt) {
    const AnimatorState* state = CurrentState();
    if (!state || dt <= 0) return;
    _stateTime += dt * _speed * state->speed;
}

void Animator::Update() { Advance(static_cast<float>(App::Current().Time().deltaTime)); }

} // namespace eng
