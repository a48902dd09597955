#pragma once
// The location's start of the fourth merge tutorial: it makes the tutorial's start handler, which
// listens to the debug trigger, and the debug console's "Tutorials" / "Start VN_T_4" puts the key
// "VN_T_4" on that trigger. No link of the chain starts it; it starts once per scene.
#include <memory>

#include "engine/core/Signal.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/scene/Component.h"
#include "game/tutorials/VN_T_4/VN_T_4_StartTutorialHandler.h"

namespace game {

class VN_T_4_ConsoleStarter final : public eng::Component {
public:
    static constexpr const char* ActionName = "Start VN_T_4";

    using InjectMethod = eng::di::DepsWithContainer<>;
    void Construct(eng::di::Container& container);

    [[nodiscard]] VN_T_4_StartTutorialHandler* Handler() const { return _handler.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<VN_T_4_StartTutorialHandler> _handler;
    eng::Connection _registration;
};

} // namespace game
