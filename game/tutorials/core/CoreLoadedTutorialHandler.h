#pragma once
// Tells the tutorials that the tutorial core is up: "CoreLoaded" goes out on the tutorial
// service's trigger stream when the container that holds this handler initialises it.
#include <memory>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "game/tutorials/core/ITutorialService.h"

namespace game {

class ICoreLoadedTutorialHandler {
public:
    virtual ~ICoreLoadedTutorialHandler() = default;
};

class CoreLoadedTutorialHandler final : public ICoreLoadedTutorialHandler, public eng::di::IInitializable {
public:
    static constexpr const char* CoreLoaded = "CoreLoaded";

    using Inject = eng::di::Deps<ITutorialService>;
    explicit CoreLoadedTutorialHandler(std::shared_ptr<ITutorialService> tutorialService)
        : _tutorialService(std::move(tutorialService)) {}

    void Initialize() override { _tutorialService->OnTrigger().OnNext(CoreLoaded); }

private:
    std::shared_ptr<ITutorialService> _tutorialService;
};

} // namespace game
