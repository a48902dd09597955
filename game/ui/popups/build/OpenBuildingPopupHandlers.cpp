/*
 * Turns a command on the input bus, carrying a building key, into an opened and filled popup. The
 * base class holds the subscription, and each opener supplies its command and the popup to
 * request. Subscribing is tried both on injection and on enabling, since either may come first,
 * and takes effect once everything it needs is there.
 */
#include "game/ui/popups/build/OpenBuildingPopupHandlers.h"

#include "engine/scene/GameObject.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/ui/popups/build/BuildPopupController.h"
#include "game/ui/popups/upgrade/UpgradeBuildPopupController.h"

namespace game {
namespace {

// Shown first, then filled: the popup's show step has started when it is filled.
template <typename TPopup>
eng::async::Task<> OpenPopup(std::shared_ptr<IPopupsController> popups, eng::di::Container* container,
                             PopupType type, std::string buildingKey) {
    if (!popups) co_return;
    // The coroutine owns its share of the controller and its copy of the key, because the openers
    // drop the task and return while it may still be waiting here.
    auto get = popups->Get<TPopup>(type, container, true);
    TPopup* popup = co_await get;
    if (!popup) co_return;
    // Awaiting the show step would hold back the filling until it had finished.
    eng::async::Forget(popup->Show(false));
    popup->Initialize(buildingKey);
}

} // namespace

void BuildingPopupOpenHandler::Construct(std::shared_ptr<IPopupsController> popupsController,
                                         eng::di::Container& container) {
    _popupsController = std::move(popupsController);
    _container = &container;
    Subscribe();
}

void BuildingPopupOpenHandler::Subscribe() {
    // Clearing first keeps a single subscription when both injection and enabling get here; with
    // two, one command would request the popup twice.
    _disposable.Clear();
    // The bus comes with the location's entity world; an opener enabled before it waits for its
    // injection.
    if (!UiInputBus::IsInitialized() || !_popupsController || !gameObject().ActiveInHierarchy()) return;
    UiInputBus::OnMain<std::string>(Command())
        .Subscribe([this](const std::string& buildingKey) { ShowPopup(buildingKey); })
        .AddTo(_disposable);
}

void OpenBuildPopupHandler::ShowPopup(const std::string& buildingKey) {
    eng::async::Forget(
        OpenPopup<BuildPopupController>(_popupsController, _container, PopupType::BuildPopup, buildingKey));
}

void OpenUpgradePopupHandler::ShowPopup(const std::string& buildingKey) {
    eng::async::Forget(OpenPopup<UpgradeBuildPopupController>(_popupsController, _container,
                                                              PopupType::UpgradePopup, buildingKey));
}

} // namespace game
