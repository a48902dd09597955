#pragma once
// A visual-state member that drives an engine animation controller: on PrepareEmulate it may play
// a state and write parameters, then advances the controller by hand to the start time. While the
// game plays, the engine runs the animation itself and the visual state does not wait for it
// (Emulate is done at once); immediate mode has no effect on it.
#include <string>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/gui/visual/TweenUIComponent.h"

namespace eng {
class Animator;
}

namespace game {

struct AnimatorUITweenSettings : UiTweenSettings {
    struct BoolParam {
        std::string title;
        bool value = false;
    };
    struct IntParam {
        std::string title;
        int value = 0;
    };
    struct FloatParam {
        std::string title;
        float value = 0;
    };
    struct Params {
        std::vector<std::string> setTriggers;
        std::vector<std::string> resetTriggers;
        std::vector<BoolParam> setBool;
        std::vector<IntParam> setInt;
        std::vector<FloatParam> setFloat;
    };

    bool affectParams = false;
    float emulatedDuration = 0;
    Params affectedParams;
    bool playState = false;
    std::string stateName;
    std::string immediatelyState; // carried, read by nothing

    [[nodiscard]] bool AffectParams() const { return affectParams; }
    [[nodiscard]] bool PlayState() const { return playState; }
    [[nodiscard]] float EmulatedDuration() const { return emulatedDuration; }
    // Null unless affectParams / playState is set.
    [[nodiscard]] const Params* AffectedParams() const { return affectParams ? &affectedParams : nullptr; }
    [[nodiscard]] const std::string* StateName() const { return playState ? &stateName : nullptr; }
    [[nodiscard]] const std::string& ImmediatelyState() const { return immediatelyState; }
};

class AnimatorUITweenStrategy final : public BaseTweenStrategy<AnimatorUITweenSettings> {};

class AnimatorUITween final : public StrategyTweenUIComponent<AnimatorUITweenStrategy> {
public:
    static constexpr float MaxManualStep = 0.015f;

    void ApplyState(const std::string& state) override { SelectStrategy(state); }
    void PrepareEmulate(float fromTime) override;
    [[nodiscard]] bool Emulate(float) override { return true; }

    eng::ObjectRef<eng::Animator> ani; // scene data

private:
    float _playTime = 0;
};

} // namespace game
