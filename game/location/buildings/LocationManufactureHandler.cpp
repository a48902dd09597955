/*
 * Ties a workplace in the scene to its manufacturer entity. The view passes visibility on to a
 * scene object, while StartWork and StopWork write the work flag on the entity found by the
 * workplace's key.
 */
#include "game/location/buildings/LocationManufactureHandler.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/location/buildings/ManufactureWorkstationTransformProvider.h"

namespace game {

ManufactureSceneView::ManufactureSceneView(eng::Transform* indicatorTransform, eng::GameObject* viewRoot)
    : _indicatorTransform(indicatorTransform) {
    // Without a root there is nothing to show or hide, so no subscription is made.
    if (!viewRoot) return;
    // The root can be destroyed before the view is disposed, so the callback tests a reference to
    // it first.
    eng::ObjectRef<eng::GameObject> root(viewRoot);
    _subscriptions.Add(_isVisible.Subscribe([root](const bool& visible) {
        if (root) root->SetActive(visible);
    }));
}

void LocationManufactureHandler::Construct(
    std::shared_ptr<IEcsContext> ecsContext,
    std::shared_ptr<IManufactureWorkstationTransformProvider> workstations) {
    _ecsContext = std::move(ecsContext);
    _workstations = std::move(workstations);
}

std::shared_ptr<IManufactureView> LocationManufactureHandler::ManufactureView() {
    if (_view) return _view;
    _view = std::make_shared<TempManufactureView>(indicatorRoot, viewRoot.Get());
    // The workstation's transform is registered only along with the creation of the view, so it is
    // not known to the provider until someone reads the view.
    if (_workstations && guidProvider)
        _workstations->AddWorkstationTransform(guidProvider->Key(), workstationTransform);
    return _view;
}

// Looked up anew on each call and not cached, so an entity created after this component is still
// found.
ResourceManufacturerEntity* LocationManufactureHandler::Entity() const {
    if (!_ecsContext || !guidProvider) return nullptr;
    return GetEntityWithKey(ResourceManufacturerContextOf(_ecsContext->Contexts()), guidProvider->Key());
}

void LocationManufactureHandler::StartWork() {
    // With no entity yet the request is lost; it is not repeated when one appears.
    if (ResourceManufacturerEntity* manufacturer = Entity()) manufacturer->Set<WorkComponent>(true);
}

void LocationManufactureHandler::StopWork() {
    if (ResourceManufacturerEntity* manufacturer = Entity()) manufacturer->Set<WorkComponent>(false);
}

void LocationManufactureHandler::OnDestroy() {
    // Others may still hold the shared view, so it is disposed explicitly; it is null if it was
    // never read.
    if (_view) _view->Dispose();
}

} // namespace game
