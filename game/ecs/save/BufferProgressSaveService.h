#pragma once
// The resource buffers' part of the saved settlement (BufferProgress): the buffers of the location
// configuration, in its order, by their keys. Applying never creates a buffer; a saved buffer that
// the world lacks is skipped. Once written the text is always a record: the JSON null is not
// "nothing saved" but a damaged text (Apply throws), so it is never taken for buffers at zero.
#include <memory>
#include <string>
#include <string_view>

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
    // True when the text holds saved buffers that Apply takes.
    [[nodiscard]] static bool HoldsProgress(std::string_view text);

private:
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<const LocationConfig> _locationConfig;
};

} // namespace game
