#pragma once
// Plays visual states ("show", "hide", ...) over a tree of child controllers and tween components:
//
//   co_await visualController->PlayState("show", isImmediately);
//
// The controller steps the whole tree itself, every frame on real time (a paused game does not
// slow it; an inactive controller does not advance), and the state ends on the step at which every
// member is done. PlayState takes its first step (0.01 s) at once, so a state with nothing to wait
// for completes before PlayState returns. A newer PlayState supersedes the running state: the flow
// awaiting the older one completes normally, and the members start again from where they stand.
// A state's start delay comes from the first StateDelay of its name, clamped to 0..50 s; immediate
// mode skips the members' durations but not that delay.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/gui/visual/IUIShowable.h"
#include "game/gui/visual/TweenUIComponent.h"

namespace game {

struct StateDelay {
    std::string name;
    float delay = 0;
};

class VisualController final : public eng::Component, public IUIShowable {
public:
    static constexpr float FirstStep = 0.01f;
    static constexpr float MaxDelay = 50;

    [[nodiscard]] eng::async::Task<> PlayState(std::string state, bool isImmediately = false);
    [[nodiscard]] eng::async::Task<> Show(bool isImmediately = false) {
        return PlayState("show", isImmediately);
    }
    [[nodiscard]] eng::async::Task<> Hide(bool isImmediately = false) {
        return PlayState("hide", isImmediately);
    }
    // One step of the running state.
    void CustomUpdate(float deltaTime);
    [[nodiscard]] IUIShowable& Showable() { return *this; }
    [[nodiscard]] bool IsPlaying() const { return _actualItem != nullptr; }

    void ApplyState(const std::string& state) override;
    void PrepareEmulate(float fromTime) override;
    void AffectImmediately(bool isImmediately) override;
    [[nodiscard]] bool Emulate(float deltaTime) override;

    // ---- scene data ---------------------------------------------------------------------------
    std::vector<eng::ObjectRef<VisualController>> controllers;
    std::vector<eng::ObjectRef<TweenUIComponent>> tweeners;
    std::vector<StateDelay> delays;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // A member of the playing state, skipped once its object is destroyed.
    struct Item {
        eng::ObjectRef<eng::Component> component;
        IUIShowable* showable = nullptr;
    };
    template <typename Fn> void ForMembers(Fn fn);
    void EndState();

    float _delay = 0;
    std::vector<Item> _itemsToUpdate;
    bool _shouldUpdate = false;
    float _passedTime = 0;
    float _prevFramePassTime = 0;
    std::shared_ptr<eng::async::CancellationTokenSource> _actualItem;
};

} // namespace game
