#pragma once
// Components of the things placed in buildings (furniture, sit places) and of the beds of the
// dormitories. Both contexts also hold BuildReference, Destroy, Key and Visible; things also Id.
#include <memory>
#include <string_view>

#include "game/ecs/components/ContractForwards.h"

namespace game {

// ---- thing -------------------------------------------------------------------------------------

// The sit place is free.
struct FreePlaceComponent {};

// The table seat in the scene.
struct SitPlaceHandlerComponent {
    std::shared_ptr<ITableSitHandler> Value;
};

// The thing's scene view.
struct ThingViewComponent {
    std::shared_ptr<IThingView> Value;
};

// ---- bed ---------------------------------------------------------------------------------------

// The bed's scene view, with the places where a colonist sleeps and where it stands up.
struct BedViewComponent {
    std::shared_ptr<IBedView> Value;
};

} // namespace game
