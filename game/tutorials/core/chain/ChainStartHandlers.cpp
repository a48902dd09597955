/*
 * Gives the chain's special links their behaviour on top of the common form. The claim links share
 * one template key, so they leave the debug trigger to a common group, which picks a single link
 * and starts it. The group holds plain pointers while each joined link owns a share of the group,
 * so the group lives as long as a link belongs to it and links must take themselves out before
 * they die. The third visual-novel handler stands outside the chain and manages its own
 * subscription.
 */
#include "game/tutorials/core/chain/ChainStartHandlers.h"

#include <utility>

#include "engine/rx/Operators.h"
#include "game/tutorials/core/EDITOR_TUTORIAL_TRIGGER.h"

namespace game {

t_claim_all_quests_TutorialStartHandler::t_claim_all_quests_TutorialStartHandler(
    std::shared_ptr<ITutorialService> tutorialService,
    std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
    std::shared_ptr<ITutorialPassService> tutorialPassService, eng::di::Container* container)
    : ChainTutorialStartHandler(std::move(tutorialService), std::move(locationSaveHandler),
                                std::move(tutorialPassService), container, ChainKeys::t_claim_all_quests) {}

t_claim_all_quests_TutorialStartHandler&
t_claim_all_quests_TutorialStartHandler::SetLastEvent(std::string eventKey) {
    _lastEvent = std::move(eventKey);
    return *this;
}

// The group does not own its links, so a pointer left behind would dangle at the next trigger.
t_claim_all_quests_TutorialStartHandler::~t_claim_all_quests_TutorialStartHandler() {
    if (_links) std::erase(_links->_links, this);
}

// Leaving the old group first means that joining the same group twice moves the link to the end
// instead of listing it twice. A null group only takes the link out.
t_claim_all_quests_TutorialStartHandler&
t_claim_all_quests_TutorialStartHandler::Join(std::shared_ptr<ClaimAllQuestsLinks> links) {
    if (_links) std::erase(_links->_links, this);
    _links = std::move(links);
    if (_links) _links->_links.push_back(this);
    return *this;
}

ClaimAllQuestsLinks::ClaimAllQuestsLinks() {
    EDITOR_TUTORIAL_TRIGGER::OnTrigger()
        .Where([](const std::string& value) { return value == ChainKeys::t_claim_all_quests; })
        .Subscribe([this](const std::string&) { Start(); })
        .AddTo(_trigger);
}

// Example: of three listening links with only the first passed, the first is kept as a fallback,
// then the second is chosen and ends the search. A link without an identifier counts as not
// passed.
void ClaimAllQuestsLinks::Start() {
    t_claim_all_quests_TutorialStartHandler* chosen = nullptr;
    for (t_claim_all_quests_TutorialStartHandler* link : _links) {
        if (!link->IsListening()) continue;
        if (!link->IsPublished(link->CurrentTutorial())) {
            chosen = link;
            break;
        }
        if (!chosen) chosen = link;
    }
    // Runs after the loop, so nothing the start sets off can disturb the iteration.
    if (chosen) chosen->StartTutorial();
}

BuildKitchen_TutorialStartHandler::BuildKitchen_TutorialStartHandler(
    std::shared_ptr<ITutorialService> tutorialService,
    std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
    std::shared_ptr<ITutorialPassService> tutorialPassService, eng::di::Container* container)
    : ChainTutorialStartHandler(std::move(tutorialService), std::move(locationSaveHandler),
                                std::move(tutorialPassService), container,
                                ChainKeys::build_kitchen_tutorial) {}

VN_T_3_StartTutorialHandler::VN_T_3_StartTutorialHandler(std::shared_ptr<ITutorialService> tutorialService,
                                                         eng::di::Container* container)
    : _tutorialService(std::move(tutorialService)), _container(container) {}

void VN_T_3_StartTutorialHandler::StartListen() {
    // Without this, a repeated StartListen would leave two subscriptions to the trigger.
    _disposable.Clear();
    EDITOR_TUTORIAL_TRIGGER::OnTrigger()
        .Where([](const std::string& value) { return value == ChainKeys::VN_T_3; })
        .Subscribe([this](const std::string&) { StartTutorial(); })
        .AddTo(_disposable);
}

void VN_T_3_StartTutorialHandler::StopListen() { _disposable.Clear(); }

void VN_T_3_StartTutorialHandler::StartTutorial() {
    // One run per StartListen: later triggers go unheard until listening begins again. The pass
    // records are not consulted.
    StopListen();
    // The tutorial's key names its progress record.
    _tutorialService->StartTutorial(ChainKeys::VN_T_3, _container, std::string(ChainKeys::VN_T_3));
}

} // namespace game
