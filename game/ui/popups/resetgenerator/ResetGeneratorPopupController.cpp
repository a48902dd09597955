/*
 * Fills the popup for one generator and sells the refill. Initialize stores the id, starts loading
 * the icon and writes the capacity, while ScaleIcon waits apart for the icon to arrive and
 * enlarges it if it is still the current one. The stored id links the two halves, since BuyReset
 * refills the generator that was filled in last. The handler turns an event into a popup by
 * getting it, filling it and then showing it, in that order.
 */
#include "game/ui/popups/resetgenerator/ResetGeneratorPopupController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/board/generators/GeneratorConfig.h"
#include "game/board/generators/Timer.h"
#include "game/foundation/assets/RAddressables.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/common/PopupSteps.h"

namespace game {

void ResetGeneratorPopupController::Construct(std::shared_ptr<IGemService> gemService,
                                              std::shared_ptr<IGeneratorService> generatorService,
                                              std::shared_ptr<eng::assets::AssetDatabase> assets) {
    _gemService = std::move(gemService);
    _generatorService = std::move(generatorService);
    _assets = std::move(assets);
}

// An empty id clears the stored id, which is how the handler learns that there is nothing to show.
// With any other id the popup can be filled again, and the new icon then replaces the old one.
void ResetGeneratorPopupController::Initialize(const std::string& generatorId) {
    if (generatorId.empty()) {
        _generatorId.clear();
        eng::async::Forget(Hide(true));
        return;
    }
    _generatorId = generatorId;
    // The previous fill's icon goes first, so a generator without an icon of its own does not keep
    // showing the last one.
    ReleaseIcon();
    if (_generatorService && _assets) {
        const TemplateReference icon = _generatorService->LoadGeneratorIcon(generatorId);
        if (!icon.AssetGUID().empty()) {
            auto handle = RAddressables(_assets).InstantiateAsync(icon, generatorRoot);
            // Stored before ScaleIcon starts, because ScaleIcon compares its handle with _icon and
            // gives up when they differ.
            _icon = handle;
            eng::async::Forget(ScaleIcon(handle));
        }
    }
    const std::shared_ptr<GeneratorConfigDto> config =
        _generatorService ? _generatorService->LoadGenerator(generatorId) : nullptr;
    // A config is only found through the service, so a non-null config also means the service is
    // there. Without a level the label keeps the text it had.
    const GeneratorModel* level =
        config ? config->GetLevel(_generatorService->GetGeneratorLevel(generatorId)) : nullptr;
    if (level) PopupSteps::SetText(itemsCountText, std::to_string(level->Capacity));
}

// The handle is taken by value, so this coroutine shares its ownership while it waits, even after
// ReleaseIcon has dropped the popup's own reference.
eng::async::Task<> ResetGeneratorPopupController::ScaleIcon(std::shared_ptr<eng::rx::IDisposable> handle) {
    auto wrapper = std::dynamic_pointer_cast<AddressableGameObjectWrapper>(handle);
    if (!wrapper) co_return;
    auto arrived = wrapper->ToTask();
    eng::GameObject* instance = co_await arrived;
    // A later fill (or the popup's end) has released it meanwhile: nothing to scale.
    if (!instance || _icon != handle) co_return;
    instance->transform().SetLocalScale(eng::Vector3::One() * IconScale);
}

// Clearing _icon after the disposal also tells a waiting ScaleIcon that its handle is out of date.
void ResetGeneratorPopupController::ReleaseIcon() {
    if (_icon) _icon->Dispose();
    _icon = nullptr;
}

// Exactly 20 gems are enough and leave 0, while with 19 nothing happens and the popup stays open.
void ResetGeneratorPopupController::BuyReset() {
    if (!_gemService || _gemService->Gems().Value() < Price) return;
    _gemService->AddGems(-Price);
    if (_generatorService) {
        if (const std::shared_ptr<TimerDTO> timer = _generatorService->LoadTimer(_generatorId))
            _generatorService->IncreaseCapacity(_generatorId, timer->MaxCapacity().Value());
    }
    eng::async::Forget(Hide(false));
}

void ResetGeneratorPopupController::OnShown(bool) {
    if (buyEnergyButton)
        buyEnergyButton->OnClick().Subscribe([this](Button*) { BuyReset(); }).AddTo(_disposable);
}

// ---- opener -------------------------------------------------------------------------------------

void ResetGeneratorPopupHandler::Listen(eng::rx::CompositeDisposable& group) {
    UiInputBus::OnMain<std::string>(OpenResetGenerator)
        .Subscribe(
            [this](const std::string& id) { eng::async::Forget(Open(_popupsController, _container, id)); })
        .AddTo(group);
}

// Static, with its arguments taken by value, so nothing here reaches back into the handler after
// the wait for the popup.
eng::async::Task<> ResetGeneratorPopupHandler::Open(std::shared_ptr<IPopupsController> popups,
                                                    eng::di::Container* container, std::string generatorId) {
    auto get = popups->Get<ResetGeneratorPopupController>(PopupType::ResetGenerator, container, true);
    ResetGeneratorPopupController* popup = co_await get;
    if (!popup) co_return;
    popup->Initialize(generatorId);
    // Hidden for an empty id: it stays hidden.
    if (popup->GeneratorId().empty()) co_return;
    eng::async::Forget(popup->Show(false));
}

} // namespace game
