/*
 * Subscribes a view's animator to the reactive values of its state controllers, so that a
 * published value is written straight to the animator parameter with the matching hash. Both Link
 * methods take the animator, fetch the shared hashes and add their subscriptions to _disposable.
 * Link does not clear earlier subscriptions, so Unlink has to come before a second Link.
 */
#include "game/colonists/view/AnimationControllers.h"

namespace game {

namespace {

// The parameters, hashed once.
struct ColonistParameters {
    int moveSpeed = eng::Animator::StringToHash("MoveSpeed");
    int isSleeping = eng::Animator::StringToHash("isSleeping");
    int isWalking = eng::Animator::StringToHash("isWalking");
    int isWorking = eng::Animator::StringToHash("isWorking");
    int workId = eng::Animator::StringToHash("WorkId");
    int workTrigger = eng::Animator::StringToHash("WorkTrigger");
};
const ColonistParameters& Colonist() {
    // Built on the first call and kept until the program exits, which lets the subscriptions hold
    // a reference to it after Link returns.
    static const ColonistParameters parameters;
    return parameters;
}

struct BearParameters {
    int moveSpeed = eng::Animator::StringToHash("MoveSpeed");
    int walk = eng::Animator::StringToHash("Walk");
    int eat = eng::Animator::StringToHash("Eat");
};
const BearParameters& Bear() {
    static const BearParameters parameters;
    return parameters;
}

} // namespace

void ColonistAnimationController::Link(IColonistStateController& state, IAgentStateController& agentState) {
    // The lambdas capture this pointer, not the component, so a change of the animator field takes
    // effect only at the next Link.
    eng::Animator* target = animator;
    if (!target) return;
    const ColonistParameters& p = Colonist();
    agentState.MoveSpeed()
        .Subscribe([target, &p](float v) { target->SetFloat(p.moveSpeed, v); })
        .AddTo(_disposable);
    state.IsSleeping()
        .Subscribe([target, &p](bool v) { target->SetBool(p.isSleeping, v); })
        .AddTo(_disposable);
    state.IsWalking().Subscribe([target, &p](bool v) { target->SetBool(p.isWalking, v); }).AddTo(_disposable);
    state.IsWorking()
        .Subscribe([target, &p](bool v) {
            target->SetBool(p.isWorking, v);
            // A false value at linking also lands in the ResetTrigger branch.
            if (v)
                target->SetTrigger(p.workTrigger);
            else
                target->ResetTrigger(p.workTrigger);
        })
        .AddTo(_disposable);
    state.WorkId().Subscribe([target, &p](int v) { target->SetInteger(p.workId, v); }).AddTo(_disposable);
}

void BearAnimationController::Link(IBearStateController& state, IAgentStateController& agentState) {
    eng::Animator* target = animator;
    if (!target) return;
    const BearParameters& p = Bear();
    agentState.MoveSpeed()
        .Subscribe([target, &p](float v) { target->SetFloat(p.moveSpeed, v); })
        .AddTo(_disposable);
    state.IsWalking()
        .Subscribe([target, &p](bool v) { target->SetFloat(p.walk, v ? 1.0f : 0.0f); })
        .AddTo(_disposable);
    // Skip(1) drops the value emitted on subscribing: linked while rewarding is true, Eat stays as
    // it was until the change to false.
    state.IsRewarding()
        .AsObservable()
        .Skip(1)
        .Subscribe([target, &p](bool v) { target->SetBool(p.eat, v); })
        .AddTo(_disposable);
}

} // namespace game
