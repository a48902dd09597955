/*
 * Carries a furnace's burn mode between the simulation and the scene. The mode in force arrives
 * through the subscription made in FurnaceView::Link and ends in
 * LocationFurnaceViewHandler::Apply, which switches effects, glow and picture. Requests go the
 * other way: the stepper and the switch write FurnaceBurnModeComponent on the building's entity
 * and leave the view alone, so the scene changes only once the mode in force does.
 */
#include "game/location/buildings/FurnaceHandlers.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/IFurnaceModeProvider.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/particles/BaseParticleHandler.h"
#include "game/location/buildings/MaterialSetters.h"

namespace game {
namespace {

// Gives null for a missing context or an identifier that is unset or gone, so callers need only
// one check.
BuildingEntity* FindFurnace(IEcsContext* ecs, const eng::ObjectRef<GameObjectIdentifier>& key) {
    if (!ecs || !key) return nullptr;
    return GetEntityWithKey(BuildingContextOf(ecs->Contexts()), key->Key());
}

} // namespace

// Entries are handled in list order, so a particle handler shared by two modes ends as its last
// entry leaves it.
void LocationFurnaceViewHandler::Apply(FurnaceMode mode) {
    for (const Data& entry : elements) {
        if (entry.mode == mode) {
            if (entry.handler) entry.handler->Play();
            ApplyMaterial(entry.materialFactor);
            // An entry without a picture leaves the remembered one: going from a mode with picture
            // "a" to a mode without one keeps showing "a".
            if (!entry.picture.empty()) _picture = entry.picture;
        } else if (entry.handler) {
            entry.handler->Stop();
        }
    }
    ShowPicture();
}

void LocationFurnaceViewHandler::ShowPicture() const {
    if (_picture.empty()) return;
    // This runs every late update, so the sprite is set only when it differs.
    if (eng::Image* image = picture.Get(); image && image->Sprite() != _picture) image->SetSprite(_picture);
    if (!pictureRoot) return;
    for (eng::Image* image : pictureRoot->GetComponentsInChildren<eng::Image>(true))
        if (image->Sprite() != _picture) image->SetSprite(_picture);
}

// A level-up makes the level's picture anew: it takes the mode's picture in the next late update.
void LocationFurnaceViewHandler::LateUpdate() { ShowPicture(); }

void LocationFurnaceViewHandler::ApplyMaterial(float factor) {
    if (!lightMaterial) return;
    // The renderer's own material is made on the first factor and kept, so later factors reach the
    // same one.
    if (!_material) _material = OwnMaterial(*lightMaterial);
    _material->SetFloat(FireProperty, factor);
}

FurnaceView::FurnaceView(eng::Transform* indicatorTransform, eng::GameObject* viewRoot)
    : ManufactureSceneView(indicatorTransform, viewRoot) {}

void FurnaceView::Link(IFurnaceModeProvider& modes, const std::string& buildingKey,
                       LocationFurnaceViewHandler* viewHandler) {
    if (!viewHandler) return;
    // The subscription may outlive the scene object, so it holds a reference that can be tested,
    // not the bare pointer.
    eng::ObjectRef<LocationFurnaceViewHandler> handler(viewHandler);
    // The mode's current value arrives on subscribing, so the view shows it from now on.
    Subscriptions().Add(modes.Mode(buildingKey)->Subscribe([handler](const FurnaceMode& mode) {
        if (handler) handler->Apply(mode);
    }));
}

void LocationFurnaceHandler::Construct(std::shared_ptr<IFurnaceModeProvider> furnaceModeProvider) {
    _furnaceModeProvider = std::move(furnaceModeProvider);
}

std::shared_ptr<IManufactureView> LocationFurnaceHandler::ManufactureView() {
    if (_view) return _view;
    _view = std::make_shared<FurnaceView>(indicatorRoot, viewRoot.Get());
    // Linking is tried only when the view is made; the provider and the building's key must be in
    // place before the first read, as later reads return the kept view unchanged.
    if (_furnaceModeProvider && buildingGuidProvider)
        _view->Link(*_furnaceModeProvider, buildingGuidProvider->Key(), viewHandler.Get());
    return _view;
}

void LocationFurnaceHandler::OnDestroy() {
    if (_view) _view->Dispose();
}

void TempFireLevelHandler::Construct(std::shared_ptr<IEcsContext> ecsContext) {
    _ecsContext = std::move(ecsContext);
}

void TempFireLevelHandler::Apply(int delta) {
    BuildingEntity* furnace = FindFurnace(_ecsContext.get(), instanceGuidProvider);
    if (!furnace) {
        eng::Log::Error("TempFireLevelHandler: no furnace building for {0}",
                        instanceGuidProvider ? instanceGuidProvider->Key() : std::string("(no key)"));
        return;
    }
    // A furnace without a mode in force counts as None, which is then looked up in the list like
    // the others.
    const FurnaceMode actual = furnace->Has<ActualBurnModeComponent>()
                                   ? furnace->Get<ActualBurnModeComponent>().Value
                                   : FurnaceMode::None;
    const auto found = std::find(temp_priority.begin(), temp_priority.end(), actual);
    // With three modes and the current one at index 1, Up gives 2 and is written; from index 2 it
    // gives 3 and is dropped. A mode not in the list counts as -1, so Up requests the first entry
    // and Down gives -2, which is dropped.
    const long position = (found == temp_priority.end() ? -1 : found - temp_priority.begin()) + delta;
    if (position < 0 || position >= static_cast<long>(temp_priority.size())) return;
    furnace->Replace<FurnaceBurnModeComponent>(temp_priority[static_cast<size_t>(position)]);
}

void LocationFireHandler::Construct(std::shared_ptr<IEcsContext> ecsContext) {
    _ecsContext = std::move(ecsContext);
}

// A missing furnace is passed over without a log line, unlike in the stepper.
void LocationFireHandler::ApplyMode(FurnaceMode mode) {
    if (BuildingEntity* furnace = FindFurnace(_ecsContext.get(), instanceGuidProvider))
        furnace->Replace<FurnaceBurnModeComponent>(mode);
}

} // namespace game
