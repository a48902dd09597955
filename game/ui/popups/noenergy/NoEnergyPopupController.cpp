/*
 * Offers an energy refill, free until the energy tutorial is passed and paid in gems otherwise.
 * Both buttons go through QueueEnergy, which puts the reward in the notification queue, and only
 * its success leads to payment or tutorial progress, then OnBuy, then the hide. Two reactive flags
 * choose the visible panel and whether closing is possible, and they return to their defaults once
 * the popup is hidden.
 */
#include "game/ui/popups/noenergy/NoEnergyPopupController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/Value.h"
#include "engine/ui/Canvas.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/NotifiedElementQueueItem.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/common/GameObjectExtensions.h"
#include "game/gui/ui/Button.h"

namespace game {

using GameObjectExtensions::SetActiveSafe;

NoEnergyPopupController::BaseTutorialCompleteEvent::BaseTutorialCompleteEvent(const std::string& step)
    : EventBase("tutorial") {
    Params = std::make_shared<eng::sdk::ValueMap>(eng::sdk::ValueMap{{"step", step}});
}

void NoEnergyPopupController::Construct(std::shared_ptr<IGemService> gemService,
                                        std::shared_ptr<ITutorialPassService> tutorialPassService,
                                        std::shared_ptr<IAnalyticsAdapter> analyticsAdapter,
                                        std::shared_ptr<INotifiedElementsQueue> notifiedElementsQueue,
                                        std::shared_ptr<IEcsContext> ecsContext) {
    _gemService = std::move(gemService);
    _tutorialPassService = std::move(tutorialPassService);
    _analyticsAdapter = std::move(analyticsAdapter);
    _notifiedElementsQueue = std::move(notifiedElementsQueue);
    _ecsContext = std::move(ecsContext);
}

// Without a tutorial service the tutorial counts as not passed, so the popup opens with the free
// offer.
bool NoEnergyPopupController::IsTutorialPassed() const {
    return _tutorialPassService && _tutorialPassService->IsTutorialPassed(TutorialConstants::_EnergyTutorial);
}

// Gives energy only if the current contexts hold at least one entity with the reward's resource
// key. On false nothing was queued, and callers must stop before charging or marking anything.
bool NoEnergyPopupController::QueueEnergy() {
    const bool canGive =
        _ecsContext && _notifiedElementsQueue &&
        !GetEntitiesWithResourceKey(ResourcesBufferContextOf(_ecsContext->Contexts()), Reward).empty();
    if (!canGive) {
        eng::Log::Warning("No energy to give on this location: the refill is not taken");
        return false;
    }
    auto item = std::make_shared<NotifiedRewardElementQueueItem>();
    item->rewards.push_back({Reward, RewardCount, ""});
    item->source = Source;
    _notifiedElementsQueue->Put(std::make_shared<QueueElementWrapper>(item));
    return true;
}

// A balance equal to the price is enough. With too few gems, or when the queue refuses, no gems
// are taken, OnBuy stays silent and the popup stays open.
void NoEnergyPopupController::BuyEnergy() {
    if (!_gemService || _gemService->Gems().Value() < Price) return;
    // Paid only for energy the queue can give.
    if (!QueueEnergy()) return;
    _gemService->AddGems(-Price);
    OnBuy.OnNext(eng::rx::Unit{});
    eng::async::Forget(Hide(false));
}

// The tutorial is marked and its event sent only on the first successful refill; later free
// refills just queue the energy. Marking after QueueEnergy means a refused refill does not use up
// the tutorial step.
void NoEnergyPopupController::FreeEnergy() {
    if (!QueueEnergy()) return;
    if (!IsTutorialPassed()) {
        if (_tutorialPassService)
            _tutorialPassService->MarkTutorialPassed(TutorialConstants::_EnergyTutorial);
        if (_analyticsAdapter) _analyticsAdapter->SendEvent(Energy_buy());
    }
    OnBuy.OnNext(eng::rx::Unit{});
    eng::async::Forget(Hide(false));
}

void NoEnergyPopupController::ApplyOrder() {
    if (eng::Canvas* canvas = RootCanvas()) {
        canvas->SetSortingLayerName(SortingLayer);
        canvas->SetSortingOrder(SortingOrder);
    }
}

// The flags are subscribed before the tutorial check, so setting IsFree below reaches the panels
// at once.
void NoEnergyPopupController::OnShowing(bool) {
    IsFree
        .Subscribe([this](bool free) {
            SetActiveSafe(freeRoot, free);
            SetActiveSafe(notFreeRoot, !free);
        })
        .AddTo(_disposable);
    IsCloseAvailable
        .Subscribe([this](bool available) {
            if (backCloseButton) SetActiveSafe(&backCloseButton->gameObject(), available);
            if (closeButton) SetActiveSafe(&closeButton->gameObject(), available);
        })
        .AddTo(_disposable);
    if (!IsTutorialPassed()) {
        IsFree.SetValue(true);
        if (_analyticsAdapter) _analyticsAdapter->SendEvent(Out_of_energy_shown());
    }
    ApplyOrder();
}

void NoEnergyPopupController::OnShown(bool) {
    // Applied a second time, so a sorting change made to the canvas while the popup was opening
    // does not last.
    ApplyOrder();
    if (buyEnergyButton)
        buyEnergyButton->OnClick().Subscribe([this](Button*) { BuyEnergy(); }).AddTo(_disposable);
    if (freeEnergyButton)
        freeEnergyButton->OnClick().Subscribe([this](Button*) { FreeEnergy(); }).AddTo(_disposable);
}

// OnSkip is raised before the base class handles the close. A refill hides the popup directly and
// raises OnBuy instead, so listeners can tell the two apart.
void NoEnergyPopupController::OnCloseButton() {
    OnSkip.OnNext(eng::rx::Unit{});
    BasePopup::OnCloseButton();
}

// Without this reset a free offer or a blocked close button would carry over to the next showing.
// It waits until the popup is hidden, so the panels do not swap while it is still closing.
void NoEnergyPopupController::OnHidden(bool) {
    IsFree.SetValue(false);
    IsCloseAvailable.SetValue(true);
}

// ---- opener -------------------------------------------------------------------------------------

void NoEnergyPopupOpenHandler::Listen(eng::rx::CompositeDisposable& group) {
    ShowOn<NoEnergyPopupController>(group, OpenNoEnergy, PopupType::NoEnergyPopup);
}

} // namespace game
