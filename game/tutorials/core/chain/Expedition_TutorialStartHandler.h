#pragma once
// The expedition link: besides the common form it starts once more than 10 quests have had their
// reward collected, but only once the location has loaded (never while the location is still being
// injected). Once "ExpeditionTutorial" is published, at once or at any later scene start, it
// switches the main screen's expedition button and the quest helper on; that watch outlasts
// StopListen and ends with Dispose.
#include <memory>

#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/meta/quests/IQuestService.h"
#include "game/tutorials/core/chain/ChainTutorialStartHandler.h"

namespace game {

class Expedition_TutorialStartHandler final : public ChainTutorialStartHandler, public eng::rx::IDisposable {
public:
    // More collected quests than this start the tutorial without its previous link.
    static constexpr int CollectedQuestsToStart = 10;

    using Inject = eng::di::Deps<ITutorialService, ILocationSaveHandler, ITutorialPassService,
                                 IAvailableFeaturesService, IQuestService>;
    Expedition_TutorialStartHandler(std::shared_ptr<ITutorialService> tutorialService,
                                    std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                    std::shared_ptr<ITutorialPassService> tutorialPassService,
                                    std::shared_ptr<IAvailableFeaturesService> features,
                                    std::shared_ptr<IQuestService> questService,
                                    eng::di::Container* container);

    void StartListen() override;
    void Dispose() override;

protected:
    void ListenMore() override;

private:
    void CheckCollectedQuests();
    void ProcessPassed();

    std::shared_ptr<IAvailableFeaturesService> _features;
    std::shared_ptr<IQuestService> _questService;
    eng::rx::CompositeDisposable _featuresDisposable;
};

} // namespace game
