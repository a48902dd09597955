#pragma once
// Markers without members: BoardUiElement marks the interface parts of a board, GeneratorIconUI
// the generator icon templates.
#include "engine/scene/Component.h"

namespace game {

class BoardUiElement final : public eng::Component {};

class GeneratorIconUI final : public eng::Component {};

} // namespace game
