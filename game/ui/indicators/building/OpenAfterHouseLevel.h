#pragma once
// A building that may be bought once another building of the location has reached a level: the
// place opens after the house. Its disable root (what offers the place for sale) is active exactly
// while the building may be bought, and inactive while the other building is missing or too low.
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/scene/ObjectRef.h"
#include "game/ui/indicators/building/AllowToBuyBuildingsHandle.h"

namespace eng {
class GameObject;
}

namespace game {

class IEcsContext;

class OpenAfterHouseLevel final : public CanBuyBuildHandler {
public:
    using InjectMethod = eng::di::Deps<IAllowToBuyBuildingsHandle, IEcsContext>;
    void Construct(std::shared_ptr<IAllowToBuyBuildingsHandle> allowToBuyBuildingsHandle,
                   std::shared_ptr<IEcsContext> ecsContext);

    // ---- scene data ---------------------------------------------------------------------------
    std::string previousBuildingKey;
    int neededLevel = 0;
    eng::ObjectRef<eng::GameObject> disableRoot;

    // Whether the building may be bought now; the disable root is set active to match.
    [[nodiscard]] bool CheckAvailable() override;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
};

} // namespace game
