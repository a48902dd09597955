#pragma once
// The saved components of one entity class T: Handler<T> is the contract, BaseComponentsSerializer<T>
// the one implementation, for any entity class.
//
// - Serialize: a record for every component the entity carries, in component index order, when its
//   class is marked serializable and carries a save key.
// - Deserialize: the decoded component and its index in T's context for every record in order;
//   records that decode to nothing, or whose key has no index in T's context, are left out. A record
//   that cannot be read throws LocationProgressError.
// - Replace: puts decoded components on an entity, in order.
#include <optional>
#include <utility>
#include <vector>

#include "engine/ecs/ComponentList.h"
#include "game/ecs/keys/ComponentIndexExtensions.h"
#include "game/ecs/keys/ComponentSerializeKey.h"
#include "game/ecs/save/ComponentInfo.h"
#include "game/ecs/save/EcsComponentSerializer.h"
#include "game/ecs/save/SerializedEcsComponent.h"

namespace game {

template <class T> class Handler {
public:
    virtual ~Handler() = default;
    [[nodiscard]] virtual std::vector<SerializedEcsComponent> Serialize(const T& entity) = 0;
    [[nodiscard]] virtual std::vector<ComponentInfo>
    Deserialize(const std::vector<SerializedEcsComponent>& records) = 0;
};

template <class T> class BaseComponentsSerializer : public Handler<T> {
public:
    [[nodiscard]] std::vector<SerializedEcsComponent> Serialize(const T& entity) override {
        std::vector<SerializedEcsComponent> records;
        AppendAll(entity, records, typename T::Components{});
        return records;
    }

    [[nodiscard]] std::vector<ComponentInfo>
    Deserialize(const std::vector<SerializedEcsComponent>& records) override {
        std::vector<ComponentInfo> components;
        for (const SerializedEcsComponent& record : records) {
            std::optional<EcsComponentObject> component = EcsComponentSerializer::Deserialize(record);
            if (!component) continue;
            const int index = ComponentIndexExtensions::GetComponentIndex<T>(record.Key);
            if (index < 0) continue;
            components.push_back(ComponentInfo{index, std::move(*component)});
        }
        return components;
    }

    static void Replace(T& entity, const std::vector<ComponentInfo>& components) {
        for (const ComponentInfo& component : components)
            EcsComponentSerializer::ReplaceComponent(entity, component);
    }

private:
    template <class... Cs>
    static void AppendAll(const T& entity, std::vector<SerializedEcsComponent>& records,
                          eng::ecs::ComponentList<Cs...>) {
        (Append<Cs>(entity, records), ...);
    }

    template <class C> static void Append(const T& entity, std::vector<SerializedEcsComponent>& records) {
        if constexpr (ISerializableComponent<C>) {
            if (!entity.template Has<C>()) return;
            std::optional<SerializedEcsComponent> record;
            if constexpr (eng::ecs::IsFlag<C>)
                record = EcsComponentSerializer::SerializeComponent(C{});
            else
                record = EcsComponentSerializer::SerializeComponent(entity.template Get<C>());
            if (record) records.push_back(std::move(*record));
        }
    }
};

} // namespace game
