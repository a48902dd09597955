#pragma once
// The resource buffers' part of the saved settlement (BufferProgress): the buffers of the location
// configuration, in its order, by their keys. Applying never creates a buffer; a saved buffer that
// the world lacks is skipped.
#include <memory>
#include <string>

#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/save/ILocationProgressSerializeService.h"
#include "game/foundation/contracts/LocationConfig.h"

namespace game {

class BufferProgressSaveService final : public ILocationProgressSerializeService {
public:
    BufferProgressSaveService(std::shared_ptr<IEcsContext> ecsContext,
                              std::shared_ptr<const LocationConfig> locationConfig);

    [[nodiscard]] std::string Serialize() override;
    void Apply(const std::string& data) override;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<const LocationConfig> _locationConfig;
};

} // namespace game
