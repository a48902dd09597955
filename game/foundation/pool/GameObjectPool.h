#pragma once
// The plain pool of scene objects keyed by name; its instances show and hide as they leave and
// enter it.
#include <string>

#include "engine/scene/GameObject.h"
#include "game/foundation/pool/GenericPool.h"
#include "game/foundation/pool/PoolingComponent.h"

namespace game {

class GameObjectPool : public GenericPool<std::string, PoolingComponent, eng::GameObject> {};

} // namespace game
