/*
 * Drives a cell background's animator and tint from its current state, and its lock overlay
 * separately from both.
 */
#include "game/board/view/CellBackgroundBehaviour.h"

namespace game {

void CellBackgroundBehaviour::Awake() {
    _isVisualLocked = false;
    _controller = GetComponent<eng::Animator>();
}

void CellBackgroundBehaviour::SetIsVisualLocked(bool value) {
    _isVisualLocked = value;
    eng::GameObject* locker = visualLocker.Get();
    // Compares with the overlay's own active flag, not the stored one, so the first call also
    // corrects an overlay left in the wrong state by the scene.
    if (locker && locker->ActiveSelf() != value) locker->SetActive(value);
}

void CellBackgroundBehaviour::MarkCompleted() { Mark(BGState::Complete, CompleteState); }
void CellBackgroundBehaviour::MarkCompletedImmediately() {
    Mark(BGState::Complete, CompleteImmediatelyState);
}
void CellBackgroundBehaviour::MarkUncompleted() { Mark(BGState::Uncomplete, UncompleteState); }
void CellBackgroundBehaviour::MarkUncompletedImmediately() { Mark(BGState::Uncomplete, IdleState); }

void CellBackgroundBehaviour::Mark(BGState target, const char* animatorState) {
    // The state starts as None, so the first mark of either kind plays. An immediate mark after an
    // animated one to the same state is dropped too.
    if (_currentState == target) return;
    _currentState = target;
    if (eng::Animator* animator = _controller.Get()) animator->Play(animatorState);
    if (auto* sprite = GetComponent<eng::SpriteRenderer>())
        sprite->SetColor(target == BGState::Complete ? completeTint : idleTint);
}

void CellBackgroundBehaviour::SetSize(float size) {
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) sprite->SetSize({size, size});
}

} // namespace game
