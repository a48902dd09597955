#include "game/ui/popups/noenergy/NoEnergyPopupController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/Value.h"
#include "engine/ui/Canvas.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/NotifiedElementQueueItem.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/common/GameObjectExtensions.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/common/PopupSteps.h"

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

bool NoEnergyPopupController::IsTutorialPassed() const {
    return _tutorialPassService && _tutorialPassService->IsTutorialPassed(TutorialConstants::_EnergyTutorial);
}

bool NoEnergyPopupController::QueueEnergy() {
    const bool canGive = _ecsContext && _notifiedElementsQueue &&
                         !GetEntitiesWithResourceKey(_ecsContext->Contexts().resourcesBuffer, Reward).empty();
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

void NoEnergyPopupController::BuyEnergy() {
    if (!_gemService || _gemService->Gems().Value() < Price) return;
    // Paid only for energy the queue can give.
    if (!QueueEnergy()) return;
    _gemService->AddGems(-Price);
    OnBuy.OnNext(eng::rx::Unit{});
    eng::async::Forget(Hide(false));
}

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

eng::async::Task<> NoEnergyPopupController::BeforeShow(bool isImmediately) {
    _disposable.Clear();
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
    auto base = BasePopup::BeforeShow(isImmediately);
    co_await base;
    ApplyOrder();
    auto show = PopupSteps::PlayState(visualController, "show", isImmediately);
    co_await show;
}

eng::async::Task<> NoEnergyPopupController::AfterShow(bool isImmediately) {
    ApplyOrder();
    auto base = BasePopup::AfterShow(isImmediately);
    co_await base;
    if (closeButton)
        closeButton->OnClick()
            .Subscribe([this](Button*) {
                OnSkip.OnNext(eng::rx::Unit{});
                eng::async::Forget(Hide(false));
            })
            .AddTo(_disposable);
    if (buyEnergyButton)
        buyEnergyButton->OnClick().Subscribe([this](Button*) { BuyEnergy(); }).AddTo(_disposable);
    if (freeEnergyButton)
        freeEnergyButton->OnClick().Subscribe([this](Button*) { FreeEnergy(); }).AddTo(_disposable);
}

eng::async::Task<> NoEnergyPopupController::BeforeHide(bool isImmediately) {
    _disposable.Clear();
    auto base = BasePopup::BeforeHide(isImmediately);
    co_await base;
    auto hide = PopupSteps::PlayState(visualController, "hide", isImmediately);
    co_await hide;
}

eng::async::Task<> NoEnergyPopupController::AfterHide(bool isImmediately) {
    IsFree.SetValue(false);
    IsCloseAvailable.SetValue(true);
    auto base = BasePopup::AfterHide(isImmediately);
    co_await base;
}

// ---- opener -------------------------------------------------------------------------------------

void NoEnergyPopupOpenHandler::Construct(std::shared_ptr<IPopupsController> popupsController,
                                         eng::di::Container& container) {
    _popupsController = std::move(popupsController);
    _container = &container;
    Subscribe();
}

void NoEnergyPopupOpenHandler::Subscribe() {
    _disposable.Clear();
    if (!UiInputBus::IsInitialized() || !_popupsController || !gameObject().ActiveInHierarchy()) return;
    UiInputBus::On(OpenNoEnergy)
        .Subscribe([this](const eng::rx::Unit&) { eng::async::Forget(Open(_popupsController, _container)); })
        .AddTo(_disposable);
}

eng::async::Task<> NoEnergyPopupOpenHandler::Open(std::shared_ptr<IPopupsController> popups,
                                                  eng::di::Container* container) {
    auto get = popups->Get<NoEnergyPopupController>(PopupType::NoEnergyPopup, container, true);
    NoEnergyPopupController* popup = co_await get;
    if (popup) eng::async::Forget(popup->Show(false));
}

} // namespace game
