#pragma once
// Alpha and input switches for an object and everything below it. Effective values multiply the
// alphas and combine the switches (both must allow) of every active, enabled group from the object
// up to the first one that ignores its parents' groups.
//
// Blocks raycasts off lets pointer hits pass through the subtree to what lies behind. Alpha 0
// hides the subtree but still takes hits. Interactable off is read by controls (buttons) that
// must ignore presses; the event system still delivers events.
#include "engine/scene/Component.h"

namespace eng {

class GameObject;

class CanvasGroup : public Component {
public:
    [[nodiscard]] float Alpha() const { return _alpha; }
    void SetAlpha(float alpha); // clamped to 0..1
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    [[nodiscard]] bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the groups on the object and above it make of it.
    [[nodiscard]] static Effect EffectOn(const GameObject& object);
    [[nodiscard]] static float EffectiveAlpha(const GameObject& object) { return EffectOn(object).alpha; }
    [[nodiscard]] static bool EffectiveInteractable(const GameObject& object) {
        return EffectOn(object).interactable;
    }
    [[nodiscard]] static bool EffectiveBlocksRaycasts(const GameObject& object) {
        return EffectOn(object).blocksRaycasts;
    }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace eng
