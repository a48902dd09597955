#pragma once
// Keeps the black list of buildings that get no orders, from the building entities of the location:
//
//   a building that is not open                                   -> its own key is listed
//   an open building (or, on a shared board, the last open member
//   of its hostel chain) that is not open or is fully upgraded     -> the listed key
//   otherwise                                                      -> listed while AllowedUpgrade is on
//
// The listed key of a building on a board is the key of the board's first building (the one that
// follows no other); buildings without a board are listed under their own key. A building is
// judged again whenever its key, its Visible flag, its FullUpgraded flag or its AllowedUpgrade flag
// changes, so one that is built or reaches its last level is judged at once; a hostel that follows
// another and is built leaves the list under its own key and is judged with its chain from then on.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/LocationServiceContracts.h"

namespace game {

class BuildingEntity;

class AllowedToHasOrdersListProvider final : public IAllowedToHasOrdersListProvider,
                                             public eng::di::IInitializable,
                                             public eng::rx::IDisposable {
public:
    using Inject = eng::di::Deps<IEcsContext>;
    explicit AllowedToHasOrdersListProvider(std::shared_ptr<IEcsContext> ecsContext);
    ~AllowedToHasOrdersListProvider() override { Dispose(); }

    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& BuildingKeys() const override {
        return _buildingKeys;
    }
    // Watches every building there is, and every one created later.
    void Initialize() override;
    void Dispose() override;

private:
    void HandleBuilding(BuildingEntity& building);
    void Judge(BuildingEntity& building);
    // The keys of the board's chain: its first building, then the open followers of it that have a
    // maximum level and are not fully upgraded; empty when every building of the board follows another.
    [[nodiscard]] std::vector<std::string>
    FindLastBuildingWithSameBoardKey(const std::string& boardKey) const;
    void Add(const std::string& key);
    void Remove(const std::string& key);

    std::shared_ptr<IEcsContext> _ecsContext;
    eng::rx::ReactiveCollection<std::string> _buildingKeys;
    eng::rx::CompositeDisposable _disposable;
    eng::Connection _created;
    bool _disposed = false;
};

} // namespace game
