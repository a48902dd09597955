#pragma once
// The location entity's part of the saved settlement (its clock): a bare JSON array of its saved
// components. Applying without a location entity changes nothing.
#include <memory>
#include <string>

#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/save/ILocationProgressSerializeService.h"
#include "game/foundation/contracts/LocationConfig.h"

namespace game {

class LocationSaveService final : public ILocationProgressSerializeService {
public:
    LocationSaveService(std::shared_ptr<IEcsContext> ecsContext,
                        std::shared_ptr<const LocationConfig> locationConfig);

    // "[]" while there is no location entity.
    [[nodiscard]] std::string Serialize() override;
    void Apply(const std::string& data) override;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<const LocationConfig> _locationConfig;
};

} // namespace game
