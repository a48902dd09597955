#pragma once
// Carries an element's Visible flag to the visibility handlers of its scene view, in the handlers'
// order: Open(false) when visible, else Close(closeImmediately). The handlers show or hide over the
// next frames; nobody waits for them.
#include "game/foundation/contracts/BuildingViewContracts.h"

namespace game {

void ApplyElementVisibility(const ILocationElementView* view, bool visible, bool closeImmediately);

} // namespace game
