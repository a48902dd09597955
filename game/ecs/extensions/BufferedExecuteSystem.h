#pragma once
// The base of the every-frame systems that walk a group of their context: one list, kept for the
// life of the world, into which the group's members are copied at each run, so that no list is made
// per frame and the walk is not disturbed by entities leaving or joining the group meanwhile.
//
//     class TickUpgradeSystem final : public BufferedExecuteSystem<UpgradeProcessorEntity> {
//     public:
//         explicit TickUpgradeSystem(Contexts& contexts)
//             : _processors(contexts.upgradeProcessor.GetGroup(UpgradeProcessorMatcher::UpgradeFactor())) {}
//         void Execute() override {
//             _processors.GetEntities(Buffer);          // empties the list first
//             for (UpgradeProcessorEntity* processor : Buffer) ...
//         }
//     private:
//         eng::ecs::TypedGroup<UpgradeProcessorEntity>& _processors;
//     };
//
// TearDown, run once when the world is taken down, empties the list.
#include <cstddef>
#include <vector>

#include "engine/ecs/ISystem.h"

namespace game {

template <class T>
class BufferedExecuteSystem : public eng::ecs::IExecuteSystem, public eng::ecs::ITearDownSystem {
public:
    void TearDown() override { Buffer.clear(); }

protected:
    BufferedExecuteSystem() = default;
    explicit BufferedExecuteSystem(size_t bufferedCapacity) { Buffer.reserve(bufferedCapacity); }

    std::vector<T*> Buffer;
};

} // namespace game
