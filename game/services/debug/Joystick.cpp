/*
 * Turns pointer positions into a direction: press and drag go through PushTowards, which measures
 * from the rectangle's centre, and SetDirection clamps the result, stores it and places the knob.
 */
#include "game/services/debug/Joystick.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

void Joystick::SetDirection(eng::Vector2 direction) {
    _direction = {std::clamp(direction.x, -1.0f, 1.0f), std::clamp(direction.y, -1.0f, 1.0f)};
    const auto* rect = gameObject().GetComponent<eng::RectTransform>();
    // The direction is already stored, so a joystick without a knob still steers.
    if (!knob || !rect) return;
    const eng::Rect ring = rect->GetRect();
    // A ring 200 wide with a knob 80 wide leaves 60 each way; a knob larger than its ring stays
    // centred.
    const eng::Vector2 room{std::max(0.0f, (ring.width - knob->GetRect().width) / 2),
                            std::max(0.0f, (ring.height - knob->GetRect().height) / 2)};
    knob->SetAnchoredPosition({_direction.x * room.x, _direction.y * room.y});
}

void Joystick::OnPointerUp(eng::PointerEventData& /*data*/) { SetDirection({}); }

void Joystick::PushTowards(const eng::PointerEventData& data) {
    const auto* rect = gameObject().GetComponent<eng::RectTransform>();
    if (!rect) return;
    eng::Vector2 local;
    if (!eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, data.position,
                                                                       data.pressEventCamera(), local))
        return;
    // From the rectangle's centre, a half side to each edge.
    const eng::Rect r = rect->GetRect();
    // Both sides are divisors below.
    if (r.width <= 0 || r.height <= 0) return;
    SetDirection(
        {(local.x - (r.x + r.width / 2)) / (r.width / 2), (local.y - (r.y + r.height / 2)) / (r.height / 2)});
}

} // namespace game
