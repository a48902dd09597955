#pragma once
// The view side of a colonist's and the bear's state: components of their view templates that turn
// the state controllers' values into parameters of the view's engine animator once linked.
//
// Colonist: "MoveSpeed" (float, the agent state's walking speed), "isSleeping", "isWalking",
// "isWorking" (bools), "WorkId" (int), and the trigger "WorkTrigger", set when working starts and
// reset when it stops. Every value is applied at linking and on every change.
// Bear: "MoveSpeed" (float), "Walk" (1.0 while walking, else 0.0; both at linking and on changes)
// and "Eat" (bool, rewarding; changes only, not the value at linking).
#include "engine/render/Animator.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "game/foundation/contracts/AgentContracts.h"

namespace game {

class ColonistAnimationController final : public eng::Component, public IColonistAnimationController {
public:
    eng::Animator* animator = nullptr; // the view's, set in the template

    void Link(IColonistStateController& colonistStateController,
              IAgentStateController& agentStateController) override;
    // Ends the subscriptions; the controller can be linked again.
    void Unlink() override { _disposable.Clear(); }

protected:
    void OnDestroy() override { _disposable.Dispose(); }

private:
    eng::rx::CompositeDisposable _disposable;
};

class BearAnimationController final : public eng::Component, public IBearAnimationController {
public:
    eng::Animator* animator = nullptr;

    void Link(IBearStateController& bearStateController,
              IAgentStateController& agentStateController) override;
    void Unlink() override { _disposable.Clear(); }

protected:
    void OnDestroy() override { _disposable.Dispose(); }

private:
    eng::rx::CompositeDisposable _disposable;
};

} // namespace game
