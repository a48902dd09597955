#pragma once
// What the frame draws, as the tutorial tests read it: where an object's graphics come in the
// draw order, whether a tutorial's pointed element is drawn above its darkening and takes the
// tap aimed at it, and whether a speech leaves what it talks about clear.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGraphics.h"

namespace game::test {

inline bool Within(const eng::GameObject* object, const eng::GameObject& root) {
    for (; object; object = object->Parent())
        if (object == &root) return true;
    return false;
}

// Where the last visible graphic of the object or of its children comes in this frame's draw
// order, back to front; none when nothing of it is drawn.
inline std::optional<size_t> DrawnAt(const eng::GameObject& root) {
    std::optional<size_t> at;
    const std::vector<eng::UiGraphic> graphics = eng::CollectUiGraphics();
    for (size_t i = 0; i < graphics.size(); ++i)
        if (graphics[i].alpha > 0.01f && Within(&graphics[i].graphic->gameObject(), root)) at = i;
    return at;
}

// The element is drawn after the darkening.
inline void ExpectDrawnAbove(const eng::GameObject& element, const eng::GameObject& darkening) {
    const std::optional<size_t> dark = DrawnAt(darkening);
    const std::optional<size_t> shown = DrawnAt(element);
    ASSERT_TRUE(dark.has_value()) << "the darkening is shown";
    ASSERT_TRUE(shown.has_value()) << element.Name() << " is drawn";
    EXPECT_GT(*shown, *dark) << element.Name() << " is under the darkening";
}

// A tap at the middle of target reaches expected or something inside it.
inline void ExpectTapReaches(const eng::GameObject& target, const eng::GameObject& expected) {
    const std::optional<eng::Vector2> at = eng::InputReplay::ScreenPointOf(target);
    ASSERT_TRUE(at.has_value()) << target.Name();
    const auto hit = eng::EventSystem::Current()->Raycast(*at);
    ASSERT_TRUE(hit && hit->IsValid()) << "nothing takes a tap on " << target.Name();
    EXPECT_TRUE(Within(hit->gameObject.Get(), expected))
        << "a tap on " << target.Name() << " reaches " << hit->gameObject->Name();
}

// The cover's rectangle on the screen leaves each of the shown objects' rectangles clear.
inline void ExpectLeavesClear(const eng::GameObject& cover,
                              const std::vector<const eng::GameObject*>& shown) {
    const auto* rect = cover.GetComponent<eng::RectTransform>();
    ASSERT_NE(rect, nullptr) << cover.Name();
    const eng::Rect c = rect->WorldRect();
    for (const eng::GameObject* object : shown) {
        ASSERT_NE(object, nullptr);
        const auto* other = object->GetComponent<eng::RectTransform>();
        ASSERT_NE(other, nullptr) << object->Name();
        const eng::Rect o = other->WorldRect();
        EXPECT_FALSE(c.x < o.x + o.width && o.x < c.x + c.width && c.y < o.y + o.height &&
                     o.y < c.y + c.height)
            << cover.Name() << " covers " << object->Name();
    }
}

} // namespace game::test
