#pragma once
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "game/board/model/MergeElementSerializationHandler.h"

namespace game {

// Teaches the progress data manager's shared settings the saved form of the element components;
// it must run before the first board is read.
class ZelInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override {
        MergeElementSerializationHandler::Install(*container.Resolve<IDataManager>());
    }
};

} // namespace game
