#pragma once
// The debug console's "Tutorials" / "Start VN_T_4": starts the fourth merge tutorial by its template
// key with the location's container. No link of the chain starts it.
#include <memory>

#include "engine/core/Signal.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/scene/Component.h"
#include "game/tutorials/core/ITutorialService.h"

namespace game {

class VN_T_4_ConsoleStarter final : public eng::Component {
public:
    static constexpr const char* ActionName = "Start VN_T_4";

    using InjectMethod = eng::di::DepsWithContainer<ITutorialService>;
    void Construct(std::shared_ptr<ITutorialService> tutorialService, eng::di::Container& container);

protected:
    void Awake() override;
    void OnDestroy() override { _registration.Disconnect(); }

private:
    std::shared_ptr<ITutorialService> _tutorialService;
    eng::di::Container* _container = nullptr;
    eng::Connection _registration;
};

} // namespace game
