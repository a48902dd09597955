/*
 * Adds two independent things to the common link: a start condition based on the number of
 * completed quests, and a watch on the pass records that unlocks features. The start condition
 * lives in the base's _disposable and goes when listening stops, while the watch has its own
 * group.
 */
#include "game/tutorials/core/chain/Expedition_TutorialStartHandler.h"

#include <utility>

#include "game/foundation/contracts/TutorialConstants.h"
#include "game/tutorials/core/chain/ChainStartHandlers.h"

namespace game {

Expedition_TutorialStartHandler::Expedition_TutorialStartHandler(
    std::shared_ptr<ITutorialService> tutorialService,
    std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
    std::shared_ptr<ITutorialPassService> tutorialPassService,
    std::shared_ptr<IAvailableFeaturesService> features, std::shared_ptr<IQuestService> questService,
    eng::di::Container* container)
    : ChainTutorialStartHandler(std::move(tutorialService), std::move(locationSaveHandler),
                                std::move(tutorialPassService), container, ChainKeys::expedition_tutorial),
      _features(std::move(features)), _questService(std::move(questService)) {}

void Expedition_TutorialStartHandler::StartListen() {
    ChainTutorialStartHandler::StartListen();
    // Drops the watch of an earlier StartListen, so one publication is not processed twice.
    _featuresDisposable.Clear();
    _tutorialPassService->PassedTutorials()
        .ObserveAdd()
        .Subscribe([this](const eng::rx::CollectionAddEvent<std::string>& added) {
            if (added.value == TutorialConstants::ExpeditionTutorial) ProcessPassed();
        })
        .AddTo(_featuresDisposable);
    // ObserveAdd reports additions only, so a tutorial passed before this point has to be looked
    // up.
    if (IsPublished(TutorialConstants::ExpeditionTutorial)) ProcessPassed();
}

void Expedition_TutorialStartHandler::ListenMore() {
    // Either the load or a further collected quest can make the condition true.
    _questService->CompletedQuests()
        .ObserveCountChanged(true)
        .Subscribe([this](int) { CheckCollectedQuests(); })
        .AddTo(_disposable);
    _locationSaveHandler->WasLoaded().Subscribe([this](bool) { CheckCollectedQuests(); }).AddTo(_disposable);
}

// Both subscriptions lead here, and whichever comes second completes the condition. With 10
// completed quests nothing happens; the 11th starts the tutorial, even if the previous link is not
// published. Further calls are harmless, since StartTutorial ignores them once listening has
// ended.
void Expedition_TutorialStartHandler::CheckCollectedQuests() {
    if (!_locationSaveHandler->WasLoaded().Value()) return;
    if (IsPublished(TutorialConstants::ExpeditionTutorial)) return;
    if (_questService->CompletedQuests().Count() > CollectedQuestsToStart) StartTutorial();
}

void Expedition_TutorialStartHandler::ProcessPassed() {
    _features->AffectAvailable(FeatureType::Expedition_MainScreen, true);
    _features->AffectAvailable(FeatureType::QuestHelper, true);
}

// StopListen does not touch this group, so an owner has to call both to silence the handler.
void Expedition_TutorialStartHandler::Dispose() { _featuresDisposable.Clear(); }

} // namespace game
