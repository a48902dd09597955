#pragma once
// The running manufacture's part of the saved settlement (ManufacturesData): every manufacturer
// that a building of the location names among its workers, by key, with its processors when all of
// them were running and the progress of its first processor.
//
// Applying resumes a manufacturer saved with all processors running: each of its processors (up to
// the number saved) is set running at the first processor's saved progress, with its finished and
// waiting flags cleared. A manufacturer saved otherwise is left as start-up made it.
#include <memory>
#include <string>
#include <vector>

#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/save/ILocationProgressSerializeService.h"
#include "game/foundation/contracts/LocationConfig.h"

namespace game {

class ManufactureProcessSaveService final : public ILocationProgressSerializeService {
public:
    ManufactureProcessSaveService(std::shared_ptr<IEcsContext> ecsContext,
                                  std::shared_ptr<const LocationConfig> locationConfig);

    [[nodiscard]] std::string Serialize() override;
    void Apply(const std::string& data) override;

private:
    // The worker ids of every level configuration of every building, each once, in the order met.
    [[nodiscard]] std::vector<std::string> ManufacturerKeys() const;

    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<const LocationConfig> _locationConfig;
};

} // namespace game
