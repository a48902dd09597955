#pragma once
// How a button looks when it can or cannot be clicked: the button calls MakeActive when both its
// flags are set and MakeDisabled otherwise, on every refresh. The concrete handlers are in
// ButtonVisibilityHandlers.h and BounceButtonHandler.h.
#include "engine/scene/Component.h"

namespace game {

class ButtonDisableViewHandler : public eng::Component {
public:
    // Once, when the component is created.
    virtual void Initialize() {}
    virtual void MakeActive() = 0;
    virtual void MakeDisabled() = 0;

protected:
    void Awake() override { Initialize(); }
};

// Empty markers the authoring tools put on a button's object.
class ButtonAddDisableHandler final : public eng::Component {};
class InitializeButtonStructure final : public eng::Component {};

} // namespace game
