#pragma once
// The tap receiver of a canvas: it marks a canvas (most often a nested one that overrides its
// sorting) as one whose graphics are meant to take pointer hits. The event system hit-tests every
// enabled canvas's graphics in drawing order, so the component carries no state of its own; code
// that adds a canvas for a while adds one beside it and removes it with the canvas.
#include "engine/scene/Component.h"

namespace eng {

class GraphicRaycaster final : public Component {};

} // namespace eng
