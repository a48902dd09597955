#pragma once
// The view of a tutorial handler that is a plain component: made under its handler from the
// handler's view template, shown once the flow has it, hidden when the handler stops.
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace game {

class ComponentTutorialView : public eng::Component {
public:
    // Prepares the view for the flow (stops its running tweens, makes its canvases transparent).
    virtual void Show() {}
    virtual eng::async::Task<> Hide() { co_return; }
};

} // namespace game
