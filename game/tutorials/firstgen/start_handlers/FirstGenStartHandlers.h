#pragma once
// The start handlers of the first-generation tutorials: chain links, each with its template key,
// the tutorial before it and its own, and so the chain's start (the location load, the
// predecessor's publication, the debug trigger; at most once per StartListen).
//
//   start handler                               template key                    after / own id
//   StartGame_TutorialStartHandler              "start-tutorial"                - / "FirstInGameTutorial"
//   KitchenDescription_TutorialStartHandler     "kitchen-description-tutorial"  "BuildKitchenTutorial" /
//                                                                               "KitchenDescriptionTutorial"
//   UpgradeSawmill_TutorialStartHandler         "upgrade-sawmill-tutorial"      "BoardOpenTutorial" /
//                                                                               "UpgradeSawmillTutorial"
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/chain/ChainTutorialStartHandler.h"

namespace game {

class FirstGenTutorialStartHandler : public ChainTutorialStartHandler {
public:
    using Inject = eng::di::Deps<ITutorialService, ITutorialPassService, ILocationSaveHandler>;

protected:
    // container: where the tutorial is made (the location scene's container).
    FirstGenTutorialStartHandler(std::shared_ptr<ITutorialService> tutorialService,
                                 std::shared_ptr<ITutorialPassService> tutorialPassService,
                                 std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                 eng::di::Container* container, std::string templateKey,
                                 std::string predecessorId, std::string ownId)
        : ChainTutorialStartHandler(std::move(tutorialService), std::move(locationSaveHandler),
                                    std::move(tutorialPassService), container, std::move(templateKey)) {
        Prev(std::move(predecessorId));
        Curr(std::move(ownId));
    }
};

// One row of the table above.
#define THAW_FIRST_GEN_START_HANDLER(Name, TemplateKey, Predecessor, Own)                                    \
    class Name final : public FirstGenTutorialStartHandler {                                                 \
    public:                                                                                                  \
        static constexpr const char* Key = TemplateKey;                                                      \
        Name(std::shared_ptr<ITutorialService> tutorialService,                                              \
             std::shared_ptr<ITutorialPassService> tutorialPassService,                                      \
             std::shared_ptr<ILocationSaveHandler> locationSaveHandler, eng::di::Container* container)       \
            : FirstGenTutorialStartHandler(std::move(tutorialService), std::move(tutorialPassService),       \
                                           std::move(locationSaveHandler), container, Key, Predecessor,      \
                                           Own) {}                                                           \
    }

THAW_FIRST_GEN_START_HANDLER(StartGame_TutorialStartHandler, "start-tutorial", "",
                             TutorialConstants::FirstInGameTutorial);
THAW_FIRST_GEN_START_HANDLER(KitchenDescription_TutorialStartHandler, "kitchen-description-tutorial",
                             TutorialConstants::BuildKitchenTutorial,
                             TutorialConstants::KitchenDescriptionTutorial);
THAW_FIRST_GEN_START_HANDLER(UpgradeSawmill_TutorialStartHandler, "upgrade-sawmill-tutorial",
                             TutorialConstants::BoardOpenTutorial, TutorialConstants::UpgradeSawmillTutorial);

#undef THAW_FIRST_GEN_START_HANDLER

} // namespace game
