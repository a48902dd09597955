#pragma once
// The buildings' part of the saved settlement (LocationProgress): the buildings of the location
// configuration, in its order, by their keys, each with whether it was opened (its Visible flag).
// Applying opens a hidden building that was saved open but never hides one that start-up showed;
// a saved building that the world lacks is skipped.
#include <memory>
#include <string>

#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/save/ILocationProgressSerializeService.h"
#include "game/foundation/contracts/LocationConfig.h"

namespace game {

class BuildingsProgressService final : public ILocationProgressSerializeService {
public:
    BuildingsProgressService(std::shared_ptr<IEcsContext> ecsContext,
                             std::shared_ptr<const LocationConfig> locationConfig);

    [[nodiscard]] std::string Serialize() override;
    void Apply(const std::string& data) override;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<const LocationConfig> _locationConfig;
};

} // namespace game
