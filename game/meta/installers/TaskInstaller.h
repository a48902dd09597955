#pragma once
// The task side of a location scene: the active boards' keys (which the location start-up fills),
// the task configuration (read here, while the scene is composed, so no service waits for it), and
// the orders and daily tasks (OrdersInstaller), the task facade over them and the order card's
// completion flight.
#include "engine/di/MonoInstaller.h"

namespace game {

class TaskInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override;
};

} // namespace game
