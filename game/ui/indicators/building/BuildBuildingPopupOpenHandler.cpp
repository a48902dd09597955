/*
 * Asks for the build popup of a building that is not yet visible, and removes its own object once
 * that building is. Taps arrive through the button or the pointer event and meet in Process.
 * Construct starts Check, which polls each frame until the entity exists and then watches its
 * Visible component.
 */
#include "game/ui/indicators/building/BuildBuildingPopupOpenHandler.h"

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/scene/GameObject.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/extensions/EntityExtensions.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/ui/Button.h"

namespace game {

void BuildBuildingPopupOpenHandler::Start() {
    if (byButton && button) button->OnClick().Subscribe([this](Button*) { Process(); }).AddTo(_disposable);
}

void BuildBuildingPopupOpenHandler::Construct(std::shared_ptr<IEcsContext> ecsContext) {
    _ecsContext = std::move(ecsContext);
    // A repeated Construct swaps the context, which the running loop reads on its next pass, but
    // starts no second loop.
    if (_checking) return;
    _checking = true;
    eng::async::Forget(Check());
}

void BuildBuildingPopupOpenHandler::OnProcessEvent(eng::PointerEventData& data) {
    // A pointer event that belongs to a drag is not a tap.
    if (data.dragging) return;
    Process();
}

void BuildBuildingPopupOpenHandler::Process() {
    if (!_ecsContext || !UiInputBus::IsInitialized()) return;
    const BuildingEntity* building = GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), buildID);
    if (!building || building->Is<Visible>()) return;
    // To OpenBuildPopupHandler (ui/popups/building), which shows the building's build popup.
    UiInputBus::Send<std::string>(OpenBuildPopupEvent, buildID);
}

eng::async::Task<> BuildBuildingPopupOpenHandler::Check() {
    const eng::async::CancellationToken token = DestroyToken();
    BuildingEntity* building = nullptr;
    while (!building) {
        if (_ecsContext) building = GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), buildID);
        // This frame is waited even after the building is found; a false result means the object
        // is being destroyed.
        const bool waited = co_await eng::async::SuppressCancel(eng::async::NextFrame(token));
        if (!waited) co_return;
    }
    auto visible = EntityExtensions::ReactiveComponent<Visible>(*building);
    _disposable.Add(visible);
    visible->Value()
        .Subscribe([this](const Visible* flag) {
            // The flag is null as long as the building lacks Visible.
            if (flag) eng::Destroy(&gameObject());
        })
        .AddTo(_disposable);
}

} // namespace game
