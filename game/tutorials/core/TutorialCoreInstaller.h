#pragma once
// The tutorial core of the whole game, on the bootstrap scene's context (every location scene's
// container reaches it): the device's pass records, the pass service over them and the tutorial
// service with the designer's tutorials provider. All three are made when the context starts.
#include <memory>

#include "engine/di/MonoInstaller.h"
#include "game/tutorials/core/TutorialsProvider.h"

namespace game {

class TutorialCoreInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override;

    std::shared_ptr<const TutorialsProvider> tutorialsProvider;
};

} // namespace game
