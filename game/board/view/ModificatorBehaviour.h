#pragma once
// The overlay of a blocked element (BlockerBehaviour: a lock) or of a hidden one (HiderBehaviour:
// a cover), on the root of the overlay's template. The element components controller instantiates
// it as a child of the element view, initialises it just above the element's sprite, hides and
// shows it, and plays its destroy animation when the blocker or hider goes.
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "game/board/view/IModificatorBehaviour.h"

namespace game {

class ModificatorBehaviour : public eng::Component, public IModificatorBehaviour {
public:
    // Places the destroy effect (when one is set) under the overlay's grandparent, at the
    // overlay's position, and plays it.
    void PlayDestroyAnimation() override;
    void Hide() override;
    void Initialize(int sortingOrder, eng::Vector2 size) override;
    void Show() override;

    // Scene data: the template address of the destroy effect; empty for none.
    std::string _destroyParticleHandler;

private:
    // The own sprite (when there is one), then those of the direct children that have one.
    [[nodiscard]] std::vector<eng::SpriteRenderer*> Sprites() const;
};

class BlockerBehaviour final : public ModificatorBehaviour {};

class HiderBehaviour final : public ModificatorBehaviour {};

} // namespace game
