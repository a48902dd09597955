#pragma once
// The parts of a building, bed or thing that show or hide it when the simulation makes it visible
// or hidden. Every Open and Close completes at once: they start the change and do not wait for it.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/BuildingViewContracts.h"

namespace eng {
class Animator;
class GameObject;
} // namespace eng

namespace game {

class LocationElementVisibilityHandler : public eng::Component, public IElementVisibilityHandler {};

// Sets the animator's bool `triggerShow`; at once, it also jumps to the shown or hidden state.
class BuilderVisibilityHandler final : public LocationElementVisibilityHandler {
public:
    eng::ObjectRef<eng::Animator> animator;
    std::string showedState;
    std::string hidedState;
    std::string triggerShow;

    eng::async::Task<> Open(bool isImmediately) override;
    eng::async::Task<> Close(bool isImmediately) override;
};

// Activates its object reference when opened and deactivates it when closed.
class SimpleGameObjectVisibilityHandler final : public LocationElementVisibilityHandler {
public:
    eng::ObjectRef<eng::GameObject> reference;

    eng::async::Task<> Open(bool isImmediately) override;
    eng::async::Task<> Close(bool isImmediately) override;
};

} // namespace game
