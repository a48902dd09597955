#pragma once
// The debug console's way to start a tutorial of the chain: "Tutorials" / "Start <template key>"
// publishes the key on the debug trigger, which starts that link's tutorial whatever the pass
// records say (unless the link has started it in this scene already).
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace game {

class TutorialsDebugger final : public eng::Component {
public:
    static constexpr const char* Category = "Tutorials";
    static constexpr const char* StartPrefix = "Start ";

protected:
    void Awake() override;
    void OnDestroy() override { _registration.Disconnect(); }

private:
    eng::Connection _registration;
};

} // namespace game
