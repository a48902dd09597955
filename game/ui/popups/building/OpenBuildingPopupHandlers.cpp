/*
 * Turns input commands that carry a building key into opened building popups. Each Listen
 * registers one command through ListenForBuilding, and every key received starts its own OpenPopup
 * coroutine, which gets the popup, starts its show and hands it the key.
 */
#include "game/ui/popups/building/OpenBuildingPopupHandlers.h"

#include "game/foundation/events/UiInputBus.h"
#include "game/ui/popups/building/BuildPopupController.h"
#include "game/ui/popups/upgrade/UpgradeBuildPopupController.h"

namespace game {
namespace {

// Shown first, then filled: the popup's show step has started when it is filled.
template <typename TPopup>
eng::async::Task<> OpenPopup(std::shared_ptr<IPopupsController> popups, eng::di::Container* container,
                             PopupType type, std::string buildingKey) {
    if (!popups) co_return;
    auto get = popups->Get<TPopup>(type, container, true);
    TPopup* popup = co_await get;
    // A null popup ends the flow before anything is shown or filled.
    if (!popup) co_return;
    // The show is not awaited, so Initialize runs without waiting for it to finish.
    eng::async::Forget(popup->Show(false));
    popup->Initialize(buildingKey);
}

// Each building key on the command opens the popup for that building.
template <typename TPopup>
void ListenForBuilding(eng::rx::CompositeDisposable& group, const char* command,
                       std::shared_ptr<IPopupsController> popups, eng::di::Container* container,
                       PopupType type) {
    UiInputBus::OnMain<std::string>(command)
        .Subscribe([popups = std::move(popups), container, type](const std::string& buildingKey) {
            // Each flow gets its own copies of the controller pointer and the key, so both stay
            // valid while it is suspended, even if the subscription is cleared.
            eng::async::Forget(OpenPopup<TPopup>(popups, container, type, buildingKey));
        })
        .AddTo(group);
}

} // namespace

void OpenBuildPopupHandler::Listen(eng::rx::CompositeDisposable& group) {
    ListenForBuilding<BuildPopupController>(group, OpenBuildPopup, _popupsController, _container,
                                            PopupType::BuildPopup);
}

void OpenUpgradePopupHandler::Listen(eng::rx::CompositeDisposable& group) {
    ListenForBuilding<UpgradeBuildPopupController>(group, OpenUpgradePopup, _popupsController, _container,
                                                   PopupType::UpgradePopup);
}

} // namespace game
