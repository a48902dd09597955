#pragma once
// The quest side of a location scene: the quest assets and models, the shown row progress, the
// quest service and the follow actions.
#include "engine/di/MonoInstaller.h"

namespace game {

class QuestsInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override;
};

} // namespace game
