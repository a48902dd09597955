#pragma once
#include "engine/core/Math.h"
#include "game/foundation/random/IRandomService.h"
#include "game/foundation/random/MinMaxValue.h"

namespace game::MinMaxUtils {

// min + (max - min) x factor; the factor is not clamped, so values outside 0..1 extrapolate.
float Lerp(const IMinMaxValue<float>& range, float factor);
eng::Vector2 Lerp(const IMinMaxValue<eng::Vector2>& range, float factor);
eng::Vector3 Lerp(const IMinMaxValue<eng::Vector3>& range, float factor);
// Colours and rotations clamp the factor to 0..1.
eng::Color Lerp(const IMinMaxValue<eng::Color>& range, float factor);
eng::Quaternion Lerp(const IMinMaxValue<eng::Quaternion>& range, float factor);

// Draws by the given service; both ends included, for integers too.
float Random(const IMinMaxValue<float>& range, IRandomService& randomService);
int Random(const IMinMaxValue<int>& range, IRandomService& randomService);
eng::Vector2 Random(const IMinMaxValue<eng::Vector2>& range, IRandomService& randomService);
eng::Vector3 Random(const IMinMaxValue<eng::Vector3>& range, IRandomService& randomService);

} // namespace game::MinMaxUtils
