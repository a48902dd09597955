/*
 * Gives the running output of a production line its own component numbering and an entity class
 * built on it. The constants, total, names and types all come from one ordered list, so a change
 * to the list changes them together. Components that other contexts also hold get virtual
 * accessors from mixins, which lets the same outside code handle this entity and its manufacturer,
 * although the two contexts number those components differently.
 */
#pragma once
// The ResourceProcessor context's component list and entity class: one running output of a manufacturer.
// Indices run from 0 in the case-insensitive alphabetical order of the component class names.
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

// The index of every component of the ResourceProcessor context, and its lists of names and classes.
struct ResourceProcessorComponentsLookup {
    using Components = eng::ecs::ComponentList<
        ::game::DestroyComponent, ::game::DurationComponent, ::game::FinishedComponent, ::game::IdComponent,
        ::game::KeyComponent, ::game::ManufacturerSourceComponent, ::game::ProcessingComponent,
        ::game::ReadyFactorComponent, ::game::ResourceCountComponent, ::game::ResourceOutComponent,
        ::game::TargetResourceBufferComponent, ::game::WaitStartComponent, ::game::WorkComponent>;

    // 0 here, but 2 in the ResourceManufacturer context: an index means something only together
    // with its own context, so never carry one across.
    static constexpr int Destroy = Components::IndexOf<::game::DestroyComponent>;
    static constexpr int Duration = Components::IndexOf<::game::DurationComponent>;
    static constexpr int Finished = Components::IndexOf<::game::FinishedComponent>;
    static constexpr int Id = Components::IndexOf<::game::IdComponent>;
    static constexpr int Key = Components::IndexOf<::game::KeyComponent>;
    static constexpr int ManufacturerSource = Components::IndexOf<::game::ManufacturerSourceComponent>;
    static constexpr int Processing = Components::IndexOf<::game::ProcessingComponent>;
    static constexpr int ReadyFactor = Components::IndexOf<::game::ReadyFactorComponent>;
    static constexpr int ResourceCount = Components::IndexOf<::game::ResourceCountComponent>;
    static constexpr int ResourceOut = Components::IndexOf<::game::ResourceOutComponent>;
    static constexpr int TargetResourceBuffer = Components::IndexOf<::game::TargetResourceBufferComponent>;
    static constexpr int WaitStart = Components::IndexOf<::game::WaitStartComponent>;
    static constexpr int Work = Components::IndexOf<::game::WorkComponent>;
    // 13 for this list; the last valid index is 12, which belongs to Work.
    static constexpr int TotalComponents = Components::Size;

    // Short names and component classes, position = index.
    [[nodiscard]] static const std::vector<std::string_view>& componentNames() {
        return Components::ShortNames();
    }
    // Runs parallel to componentNames(): entry 5 of both belongs to ManufacturerSourceComponent.
    // Both return references, so a call copies no vector.
    [[nodiscard]] static const std::vector<eng::ecs::TypeId>& componentTypes() {
        return ComponentTypesOf<Components>();
    }
};

// Six components come with shared interfaces. The remaining seven, which describe the output
// itself (duration, count, target buffer and so on), have no mixin and are used through the typed
// accessors. Unlike the manufacturer entity, this one has no Visible flag, so it cannot be passed
// as an IVisibleEntity.
class ResourceProcessorEntity final
    : public eng::ecs::TypedEntity<ResourceProcessorEntity, ResourceProcessorComponentsLookup::Components>,
      public DestroyableEntityAccessors<ResourceProcessorEntity>,
      public FinishedEntityAccessors<ResourceProcessorEntity>,
      public IdEntityAccessors<ResourceProcessorEntity>,
      public KeyEntityAccessors<ResourceProcessorEntity>,
      public WaitStartEntityAccessors<ResourceProcessorEntity>,
      public WorkEntityAccessors<ResourceProcessorEntity> {};

} // namespace game
