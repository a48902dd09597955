#pragma once
// The location's generators by generator id, for the reset-generator popup and the HUD. The board
// that owns a generator is the first designer board whose generator has that id.
#include <memory>
#include <string>

#include "engine/rx/Observable.h"
#include "game/board/generators/GeneratorConfig.h"
#include "game/board/generators/Timer.h"
#include "game/foundation/contracts/TemplateReference.h"

namespace game {

class IGeneratorService {
public:
    virtual ~IGeneratorService() = default;
    // The generator id after every IncreaseCapacity.
    [[nodiscard]] virtual eng::rx::Observable<std::string> OnRestoredGenerator() const = 0;
    // The generator's read model from its designer asset; null for an empty or unknown id.
    [[nodiscard]] virtual std::shared_ptr<GeneratorConfigDto>
    LoadGenerator(const std::string& generatorId) const = 0;
    // The asset's icon template; none for an empty or unknown id.
    [[nodiscard]] virtual TemplateReference LoadGeneratorIcon(const std::string& generatorId) const = 0;
    // The timer of the owning board; null when no board owns the generator.
    [[nodiscard]] virtual std::shared_ptr<TimerDTO> LoadTimer(const std::string& generatorId) = 0;
    virtual void IncreaseCapacity(const std::string& generatorId, int restoreCapacity) = 0;
    // The owning board's level; -1 for an empty id or a generator no board owns.
    [[nodiscard]] virtual int GetGeneratorLevel(const std::string& generatorId) const = 0;
};

} // namespace game
