/*
 * Fixes at compile time which components a production line can hold and which number each one has,
 * then builds the entity class on the same list. The written order of that list is the single
 * source: the named constants look up their position in it, and the total, the names and the types
 * are derived from it too, so they stay in step. The entity class hands the list to its typed
 * base, while its mixins add virtual accessors for components shared with other contexts. A call
 * through such an accessor ends in the typed one and so uses this context's index.
 */
#pragma once
// The ResourceManufacturer context's component list and entity class: one production line (worker place) of a
// building. Indices run from 0 in the case-insensitive alphabetical order of the component class names.
#include <string_view>
#include <vector>

#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/ComponentList.h"
#include "engine/ecs/TypedEntity.h"
#include "game/ecs/components/ResourceComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/entities/ComponentsLookupTypes.h"
#include "game/ecs/entities/SharedEntityAccessors.h"

namespace game {

// The index of every component of the ResourceManufacturer context, and its lists of names and classes.
struct ResourceManufacturerComponentsLookup {
    using Components =
        eng::ecs::ComponentList<::game::ActualWorkConfigComponent, ::game::BuildReferenceComponent,
                                ::game::DestroyComponent, ::game::FinishedComponent, ::game::IdComponent,
                                ::game::KeyComponent, ::game::ManufacturerCountAffector,
                                ::game::ManufactureResourcesInfoComponent, ::game::ManufacturerTimeAffector,
                                ::game::ManufactureScheduleHandlerComponent, ::game::ManufactureView,
                                ::game::RequireWorkerComponent, ::game::ResourceProcessorLinkComponent,
                                ::game::Visible, ::game::WaitStartComponent, ::game::WorkComponent,
                                ::game::WorkTimeEffectivityComponent>;

    // The lookup goes by class, so the value follows the list: this one is 0, and a component
    // inserted further up moves each later index by one. Code should use these constants rather
    // than literal numbers.
    static constexpr int ActualWorkConfig = Components::IndexOf<::game::ActualWorkConfigComponent>;
    static constexpr int BuildReference = Components::IndexOf<::game::BuildReferenceComponent>;
    static constexpr int Destroy = Components::IndexOf<::game::DestroyComponent>;
    static constexpr int Finished = Components::IndexOf<::game::FinishedComponent>;
    static constexpr int Id = Components::IndexOf<::game::IdComponent>;
    static constexpr int Key = Components::IndexOf<::game::KeyComponent>;
    // Constant and component class share one name here, and inside this struct the plain name
    // means the int. The leading ::game:: still reaches the class; ManufacturerTimeAffector,
    // ManufactureView and Visible need it for the same reason.
    static constexpr int ManufacturerCountAffector = Components::IndexOf<::game::ManufacturerCountAffector>;
    // This is 7, between the two affectors at 6 and 8: ignoring case, "manufacturerc" sorts before
    // "manufacturere", which sorts before "manufacturert".
    static constexpr int ManufactureResourcesInfo =
        Components::IndexOf<::game::ManufactureResourcesInfoComponent>;
    static constexpr int ManufacturerTimeAffector = Components::IndexOf<::game::ManufacturerTimeAffector>;
    static constexpr int ManufactureScheduleHandler =
        Components::IndexOf<::game::ManufactureScheduleHandlerComponent>;
    static constexpr int ManufactureView = Components::IndexOf<::game::ManufactureView>;
    static constexpr int RequireWorker = Components::IndexOf<::game::RequireWorkerComponent>;
    static constexpr int ResourceProcessorLink = Components::IndexOf<::game::ResourceProcessorLinkComponent>;
    static constexpr int Visible = Components::IndexOf<::game::Visible>;
    static constexpr int WaitStart = Components::IndexOf<::game::WaitStartComponent>;
    static constexpr int Work = Components::IndexOf<::game::WorkComponent>;
    static constexpr int WorkTimeEffectivity = Components::IndexOf<::game::WorkTimeEffectivityComponent>;
    // 17 for this list, so valid indices run from 0 to 16.
    static constexpr int TotalComponents = Components::Size;

    // Short names and component classes, position = index.
    [[nodiscard]] static const std::vector<std::string_view>& componentNames() {
        return Components::ShortNames();
    }
    [[nodiscard]] static const std::vector<eng::ecs::TypeId>& componentTypes() {
        return ComponentTypesOf<Components>();
    }
};

// Nine of the 17 components have a mixin here and can be reached through a shared interface; the
// other eight, RequireWorkerComponent among them, are reached by class through the typed base. The
// class names itself in each base so that a mixin can cast back to it, and that cast needs the
// inheritance to stay public and non-virtual.
class ResourceManufacturerEntity final
    : public eng::ecs::TypedEntity<ResourceManufacturerEntity,
                                   ResourceManufacturerComponentsLookup::Components>,
      public DestroyableEntityAccessors<ResourceManufacturerEntity>,
      public BuildReferenceEntityAccessors<ResourceManufacturerEntity>,
      public FinishedEntityAccessors<ResourceManufacturerEntity>,
      public IdEntityAccessors<ResourceManufacturerEntity>,
      public KeyEntityAccessors<ResourceManufacturerEntity>,
      public ManufactureScheduleHandlerEntityAccessors<ResourceManufacturerEntity>,
      public VisibleEntityAccessors<ResourceManufacturerEntity>,
      public WaitStartEntityAccessors<ResourceManufacturerEntity>,
      public WorkEntityAccessors<ResourceManufacturerEntity> {};

} // namespace game
