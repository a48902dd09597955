#pragma once
// A thing of a building (a stove, a table) in the location scene: its view, which the linking hands
// to the thing's entity, shows and hides the thing through its visibility handler as the building's
// level makes the thing visible or hidden.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/location/linking/ViewProviders.h"

namespace game {

class LocationElementVisibilityHandler;

class LocationThingHandler final : public eng::Component, public IThingViewProvider, public IViewProvider {
public:
    class InternalThingView final : public IThingView {
    public:
        explicit InternalThingView(LocationElementVisibilityHandler* visibilityHandler);
        [[nodiscard]] const std::vector<IElementVisibilityHandler*>& VisibilityHandlers() const override {
            return _visibilityHandlers;
        }

    private:
        std::vector<IElementVisibilityHandler*> _visibilityHandlers;
    };

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<LocationElementVisibilityHandler> visibilityHandler;

    // Built on the first read and kept.
    [[nodiscard]] std::shared_ptr<IThingView> ThingView() override;
    [[nodiscard]] eng::GameObject* View() const override { return &gameObject(); }

private:
    std::shared_ptr<InternalThingView> _view;
};

// A table of a building: a marker of the scene, with no behaviour of its own.
class LocationTableHandler final : public eng::Component {};

} // namespace game
