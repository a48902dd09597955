#pragma once
// What an animator plays: its parameters with their types and defaults, and its states with their
// lengths. Templates build one and share it between the animators of their instances.
//
//   auto controller = std::make_shared<eng::AnimatorController>();
//   controller->AddState("Idle", 1.0f, true).AddState("merge", 0.4f);
//   controller->AddParameter("merge_item", eng::AnimatorParameterType::Trigger);
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorState {
    std::string name;
    float length = 1; // seconds of one run of the state at speed 1
    bool loop = false;
    float speed = 1;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    // The first state is where an animator starts.
    std::vector<AnimatorState> states;

    AnimatorController& AddState(std::string stateName, float length, bool loop = false) {
        states.push_back({std::move(stateName), length, loop, 1});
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

} // namespace eng
