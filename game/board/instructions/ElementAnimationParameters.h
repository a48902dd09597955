#pragma once
// The animation an instruction's view step plays on an element view, and the animation names the
// board uses.
#include <map>
#include <string>
#include <vector>

namespace game {

class ElementAnimationParameters {
public:
    // An animation state the element view plays first; empty plays none.
    std::string AnimationName;
    // When the element is removed, the view plays its destroy particle effect.
    bool PlayDestroyParticle = false;
    // Animation triggers fired on the element view, in order.
    std::vector<std::string> Triggers;
    // Animation booleans set on the element view.
    std::map<std::string, bool> BoolParameters;
};

struct ElementAnimationConstants {
    struct Triggers {
        static constexpr const char* merge_item = "merge_item";     // the element a merge creates
        static constexpr const char* produce_item = "produce_item"; // spawned and swapped elements
        static constexpr const char* hint = "hint";
        static constexpr const char* idle = "idle";
    };
    struct BoolValue {
        static constexpr const char* isHint = "isHint";
    };
};

struct GeneratorAnimationConstants {
    // Played as an animation state by the generate button.
    static constexpr const char* Hint = "hint";
};

} // namespace game
