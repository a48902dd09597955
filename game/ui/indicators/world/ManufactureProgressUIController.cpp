/*
 * Shows a progress mark over the workplace of each resource processor. Fill keeps _entities in
 * step with the provider's collection, and the frame pass walks that set, asks for a mark and an
 * anchor, then sets position, icon and fill. A processor that has left the set is no longer asked
 * for, so its mark is destroyed at the end of the next pass. Unlike subscriptions, which only
 * maintain the set, the pass reads the processor's components anew each time.
 */
#include "game/ui/indicators/world/ManufactureProgressUIController.h"

#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/gui/common/GameObjectExtensions.h"

namespace game {
namespace {

// What a processor without an output shows, shared so that no pass copies a key.
const std::string NoResource;

// The engine's approximate equality with zero.
bool ApproximatelyZero(float value) {
    // The relative term is always smaller than a nonzero finite value itself, so the fixed floor
    // of about 9.4e-38 decides. 0 passes, while 0.001 does not, as its tolerance is only 1e-9; the
    // slightest real progress therefore counts as nonzero.
    return std::fabs(value) < std::max(1e-6f * std::fabs(value), std::numeric_limits<float>::min() * 8);
}

} // namespace

float ProgressManufactureIndicatorUiView::Factor() const { return image ? image->FillAmount() : 0; }

// The fill is set on each call, but affectedRoot is switched only when its state changes. A value
// of 0.25 fills a quarter and turns the root on; 0 turns it off.
void ProgressManufactureIndicatorUiView::Factor(float value) {
    if (image) image->SetFillAmount(value);
    const bool affected = !ApproximatelyZero(value);
    if (affectedRoot && affectedRoot->ActiveSelf() != affected) affectedRoot->SetActive(affected);
}

void ProgressManufactureIndicatorUiView::Despawn() {
    if (_icon) eng::Destroy(_icon.Get());
    _icon = nullptr;
    _lastIconKey.clear();
}

// Called in each pass, so a repeated key returns at once. The old icon is dropped only after the
// new entry is found: an empty key or one missing from the container leaves the shown icon as it
// is.
void ProgressManufactureIndicatorUiView::Initialize(const std::string& resourceKey) {
    if (resourceKey.empty() || resourceKey == _lastIconKey || !resourcesContainer) return;
    const ResourceInfo* entry = nullptr;
    for (const ResourceInfo& item : resourcesContainer->items)
        if (item.key == resourceKey) {
            entry = &item;
            break;
        }
    if (!entry) return;
    // Despawn also clears _lastIconKey, so the new key has to be stored after it.
    Despawn();
    // Kept even when the icon cannot be built, so the same key is not tried again every pass.
    _lastIconKey = entry->key;
    if (iconRoot && entry->smallIcon.IsSet())
        _icon = eng::Instantiate(entry->smallIcon.AssetGUID(), iconRoot);
}

void ManufactureProgressUIController::Construct(std::shared_ptr<IResourceProcessorsProvider> provider,
                                                std::shared_ptr<IEcsContext> ecsContext,
                                                eng::di::Container& container) {
    _ecsContext = std::move(ecsContext);
    SetCameras(WorldIndicatorFrame::LocationCamera(container, true),
               WorldIndicatorFrame::LocationCamera(container, false));
    _elements = std::make_unique<GroupHandler<ResourceProcessorEntity*, ProgressManufactureIndicatorUiView*>>(
        [this](ResourceProcessorEntity* processor) { return CreateView(processor); }, &DestroyView);
    _elementsWorld = std::make_unique<GroupHandler<ResourceProcessorEntity*, eng::Transform*>>(
        [this](ResourceProcessorEntity* processor) { return GetRootView(processor); });
    Fill(*provider);
    // The passes start last because CustomLateUpdate uses both handlers without a null test.
    StartPasses();
}

// Takes the processors present now and listens for later changes, so neither those that came
// before Construct nor those after it are missed.
void ManufactureProgressUIController::Fill(const IResourceProcessorsProvider& provider) {
    const auto& processors = provider.ProcessorEntities();
    _disposable.Add(processors.ObserveAdd().Subscribe([this](const auto& e) { _entities.insert(e.value); }));
    _disposable.Add(
        processors.ObserveRemove().Subscribe([this](const auto& e) { _entities.erase(e.value); }));
    for (ResourceProcessorEntity* processor : processors)
        _entities.insert(processor);
}

ProgressManufactureIndicatorUiView*
ManufactureProgressUIController::MarkOf(ResourceProcessorEntity* processor) const {
    // The membership test keeps this a pure look-up: Get alone would build a mark for a processor
    // that has none.
    return _elements && _elements->IsInGroup(processor) ? _elements->Get(processor) : nullptr;
}

ProgressManufactureIndicatorUiView* ManufactureProgressUIController::CreateView(ResourceProcessorEntity*) {
    return CreateMarkView<ProgressManufactureIndicatorUiView>();
}

void ManufactureProgressUIController::DestroyView(ProgressManufactureIndicatorUiView* view) {
    eng::Destroy(&view->gameObject());
}

// Goes from the processor to its manufacturer by ID and on to that one's view. A break anywhere in
// the chain gives null, which the handler does not cache, so the search is repeated in the next
// pass until the view exists.
eng::Transform* ManufactureProgressUIController::GetRootView(ResourceProcessorEntity* processor) const {
    if (!processor->Has<ManufacturerSourceComponent>()) return nullptr;
    const ResourceManufacturerEntity* manufacturer = GetEntityWithId(
        _ecsContext->Contexts().resourceManufacturer, processor->Get<ManufacturerSourceComponent>().ID);
    if (!manufacturer || !manufacturer->Has<ManufactureView>()) return nullptr;
    const auto& view = manufacturer->Get<ManufactureView>().Value;
    return view ? view->IndicatorTransform() : nullptr;
}

void ManufactureProgressUIController::CustomLateUpdate() {
    // While hidden no pass is opened, so the marks and anchors stay cached.
    if (!UpdateVisibility()) return;
    const auto marks = _elements->StartHandle();
    const auto anchors = _elementsWorld->StartHandle();
    const WorldIndicatorFrame::ScreenMapping screen = Screen();
    for (ResourceProcessorEntity* processor : _entities) {
        ProgressManufactureIndicatorUiView* view = nullptr;
        if (!_elements->TryGet(processor, view)) continue;
        eng::Transform* anchor = nullptr;
        // Without an anchor the rest of the update is skipped, yet the mark stays in the group,
        // because it was asked for just above.
        if (!_elementsWorld->TryGet(processor, anchor)) continue;
        WorldIndicatorFrame::Place(view->transform(), screen, anchor->Position());
        view->Initialize(processor->Has<ResourceOutComponent>() ? processor->Get<ResourceOutComponent>().Value
                                                                : NoResource);
        view->Factor(processor->Has<ReadyFactorComponent>() ? processor->Get<ReadyFactorComponent>().Factor
                                                            : 0);
        // A workplace that makes nothing to show (the fireplace's stoker) gets no empty plate.
        GameObjectExtensions::SetActiveSafe(&view->gameObject(), view->HasIcon());
    }
    // A pass ends only through these calls, as the local handles run nothing on destruction.
    _elements->StopHandle();
    _elementsWorld->StopHandle();
}

void ManufactureProgressUIController::OnDestroy() {
    WorldIndicatorController::OnDestroy();
    // The provider's callbacks capture this controller, so they are cut before the handlers are
    // taken down. Disposing _elements then destroys the remaining marks through DestroyView; the
    // null tests cover a controller that was never constructed through Construct.
    _disposable.Dispose();
    if (_elements) _elements->Dispose();
    if (_elementsWorld) _elementsWorld->Dispose();
}

} // namespace game
