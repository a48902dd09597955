#pragma once
// The orders of a location scene: the board synchronisation, the order service and the daily tasks
// (with the location id of the bound LocationConfig) and the board's order wrapper, made when the container
// is built so that it is registered before the first board batch.
#include "engine/di/Container.h"

namespace game {

class OrdersInstaller final {
public:
    void InstallBindings(eng::di::Container& container);
};

} // namespace game
