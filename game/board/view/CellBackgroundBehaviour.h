#pragma once
// The background of one board cell. It shows whether the cell's element is reserved for an order
// (Complete) or not (Uncomplete) through its animator's states, and whether a tutorial has locked
// the cell through its lock overlay.
//
//   mark                        animator state          new state
//   MarkCompleted               "Complete"              Complete
//   MarkCompletedImmediately    "CompleteImmediatly"    Complete
//   MarkUncompleted             "Uncomplete"            Uncomplete
//   MarkUncompletedImmediately  "Idle"                  Uncomplete
//
// A mark toward the state the background is already in plays nothing. Without art, the sprite's
// tint stands in for the animation: the window draws a completed cell in its completed colour.
#include "engine/core/Math.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace game {

enum class BGState { None = 0, Complete = 10, Uncomplete = 20 };

class CellBackgroundBehaviour : public eng::Component {
public:
    static constexpr const char* CompleteState = "Complete";
    static constexpr const char* CompleteImmediatelyState = "CompleteImmediatly";
    static constexpr const char* UncompleteState = "Uncomplete";
    static constexpr const char* IdleState = "Idle";

    [[nodiscard]] bool IsVisualLocked() const { return _isVisualLocked; }
    void SetIsVisualLocked(bool value);

    void MarkCompleted();
    void MarkCompletedImmediately();
    void MarkUncompleted();
    void MarkUncompletedImmediately();
    // Sprite size = size x size (when the object has a sprite).
    void SetSize(float size);

    [[nodiscard]] BGState CurrentState() const { return _currentState; }

    // Scene data: the overlay shown while a tutorial locks the cell (may be absent), and the tints
    // of the background's sprite in each state.
    eng::ObjectRef<eng::GameObject> visualLocker;
    eng::Color idleTint = eng::Color::White();
    eng::Color completeTint{0.55f, 0.95f, 0.55f, 1};

protected:
    void Awake() override;

private:
    void Mark(BGState target, const char* animatorState);

    bool _isVisualLocked = false;
    eng::ObjectRef<eng::Animator> _controller;
    BGState _currentState = BGState::None;
};

} // namespace game
