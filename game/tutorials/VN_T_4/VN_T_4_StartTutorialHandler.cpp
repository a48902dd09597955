/*
 * Turns a matching key on the debug trigger into a single call to the tutorial service.
 * StartListen and StopListen manage one subscription held in _disposable, and StartTutorial closes
 * it before starting.
 */
#include "game/tutorials/VN_T_4/VN_T_4_StartTutorialHandler.h"

#include <string>
#include <utility>

#include "game/tutorials/VN_T_4/VN_T_4_TutorialHandler.h"
#include "game/tutorials/core/EDITOR_TUTORIAL_TRIGGER.h"

namespace game {

VN_T_4_StartTutorialHandler::VN_T_4_StartTutorialHandler(
    std::shared_ptr<ITutorialService> tutorialService,
    std::shared_ptr<ITutorialPassService> tutorialPassService,
    std::shared_ptr<IAnalyticsAdapter> analyticsAdapter,
    std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
    std::shared_ptr<IAvailableFeaturesService> availableFeaturesService, eng::di::Container* container)
    : _tutorialService(std::move(tutorialService)), _tutorialPassService(std::move(tutorialPassService)),
      _analyticsAdapter(std::move(analyticsAdapter)), _locationSaveHandler(std::move(locationSaveHandler)),
      _availableFeaturesService(std::move(availableFeaturesService)), _container(container) {}

void VN_T_4_StartTutorialHandler::StartListen() {
    StartTutorialHandler::StartListen();
    // Calling StartListen twice still leaves one subscription, so one trigger value cannot start
    // the tutorial twice.
    _disposable.Clear();
    EDITOR_TUTORIAL_TRIGGER::OnTrigger()
        .Where([](const std::string& value) { return value == VN_T_4_TutorialHandler::TemplateKey; })
        .Subscribe([this](const std::string&) { StartTutorial(); })
        .AddTo(_disposable);
}

void VN_T_4_StartTutorialHandler::StopListen() {
    StartTutorialHandler::StopListen();
    _disposable.Clear();
}

void VN_T_4_StartTutorialHandler::StartTutorial() {
    // Stops listening first, so a key arriving during the start does not begin a second one.
    StopListen();
    _tutorialService->StartTutorial(VN_T_4_TutorialHandler::TemplateKey, _container, {});
}

} // namespace game
