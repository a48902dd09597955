/*
 * Passes the Visible flag of manufacturers on to two receivers: the list of ready manufactures, by
 * id, and each manufacturer's view. The first system reacts to collected group changes after a
 * single pass over the start state, while the second compares flag and view on every run.
 */
#include "game/ecs/systems/manufactureview/ManufactureViewSystems.h"

#include <utility>

#include "game/ecs/context/IdEntityExtensions.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/foundation/contracts/LocationServiceContracts.h"

namespace game {

// The collector listens for both entering and leaving the group, since a manufacturer that turns
// invisible has to be reported too.
SendVisibleManufactureEventSystem::SendVisibleManufactureEventSystem(Contexts& contexts)
    : _visible(ResourceManufacturerContextOf(contexts).GetGroup(
          ResourceManufacturerMatcher::AllOf({ResourceManufacturerComponentsLookup::Visible}))),
      _collector(_visible, eng::ecs::GroupEvent::AddedOrRemoved) {}

SendVisibleManufactureEventSystem::~SendVisibleManufactureEventSystem() { _collector.Deactivate(); }

void SendVisibleManufactureEventSystem::Construct(
    std::shared_ptr<IReadyToProcessManufactures> readyToProcessManufactures) {
    _ready = std::move(readyToProcessManufactures);
}

// Covers manufacturers that were visible before the collector began listening and so raised no
// change; ids already listed are left alone.
void SendVisibleManufactureEventSystem::ReportStartState() {
    for (ResourceManufacturerEntity* manufacturer : _visible.GetEntities()) {
        if (!manufacturer->HasId()) continue;
        const int64_t id = IdEntityExtensions::ID(*manufacturer);
        if (!_ready->ManufactureIDs().Contains(id)) _ready->MarkAsReady(id);
    }
}

void SendVisibleManufactureEventSystem::Execute() {
    // Returning before _started is set keeps the start report and the collected changes for a
    // later run.
    if (!_ready) return;
    const bool first = !_started;
    if (first) {
        _started = true;
        ReportStartState();
    }
    if (_collector.Count() == 0) return;
    std::vector<ResourceManufacturerEntity*> collected;
    for (ResourceManufacturerEntity* manufacturer :
         _collector.CollectedEntities<ResourceManufacturerEntity>())
        collected.push_back(manufacturer);
    // Cleared before the handlers are called, so a change they cause is kept for the next run
    // instead of being wiped.
    _collector.ClearCollectedEntities();
    for (ResourceManufacturerEntity* manufacturer : collected) {
        if (!manufacturer->IsEnabled() || !manufacturer->HasId()) continue;
        const int64_t id = IdEntityExtensions::ID(*manufacturer);
        // The current flag decides, not the kind of change: one that went off and on again between
        // runs is reported as ready.
        if (!manufacturer->Is<Visible>()) {
            _ready->MarkAsNotReady(id);
            continue;
        }
        // On the first run the start state has just listed it.
        if (first && _ready->ManufactureIDs().Contains(id)) continue;
        _ready->MarkAsReady(id);
    }
}

AffectViewVisibleSystem::AffectViewVisibleSystem(Contexts& contexts)
    : _views(ResourceManufacturerContextOf(contexts).GetGroup(
          ResourceManufacturerMatcher::AllOf({ResourceManufacturerComponentsLookup::ManufactureView}))) {}

void AffectViewVisibleSystem::Execute() {
    // The group is chosen by view, not by visibility, so hidden manufacturers are reached and
    // their views switched off.
    _views.GetEntities(Buffer);
    for (ResourceManufacturerEntity* manufacturer : Buffer) {
        IManufactureView* view = manufacturer->Get<ManufactureView>().Value.get();
        if (!view) continue;
        const bool visible = manufacturer->Is<Visible>();
        if (view->IsVisible().Value() != visible) view->IsVisible().SetValue(visible);
    }
}

} // namespace game
