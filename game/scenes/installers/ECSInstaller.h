#pragma once
#include "engine/di/MonoInstaller.h"

namespace game {

// The settlement's frame time, furnace modes and ECS context; readies the UI input bus while
// binding, before any location service runs.
class ECSInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override;
};

} // namespace game
