#pragma once
// A two-colour gradient over the graphics of its object: Color1 at one end and Color2 at the
// other, along the direction Rotation (degrees), shifted by Offset (-1..1).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class UIGradient : public Component {
public:
    Color color1 = Color::White();
    Color color2 = Color::White();
    float rotation = 0;
    float offset = 0;
};

} // namespace eng
