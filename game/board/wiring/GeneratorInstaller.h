#pragma once
// The generator services of a location scene, installed by BoardInstaller from code:
//
//   GeneratorsList                          the generators list asset      instance
//   IGeneratorService                       GeneratorService (location id) single
//   ITimerService, tickable, disposable     TimerService (location id)     single
#include <memory>
#include <string>

#include "engine/di/Installer.h"
#include "game/board/model/MergeElementsList.h"

namespace game {

class GeneratorInstaller final : public eng::di::Installer {
public:
    GeneratorInstaller(std::shared_ptr<const GeneratorsList> generatorsList, std::string locationId)
        : _generatorsList(std::move(generatorsList)), _locationId(std::move(locationId)) {}

    void InstallBindings(eng::di::Container& container) override;

private:
    std::shared_ptr<const GeneratorsList> _generatorsList;
    std::string _locationId;
};

} // namespace game
