#pragma once
// Writes a reward's count into the icon's label through the icon's format ("+{0:#1}").
#include <string>

#include "engine/scene/Component.h"
#include "game/ui/popups/rewardfly/IElementConfigurator.h"

namespace eng {
class Text;
}

namespace game {

class CountElementConfigurator final : public eng::Component, public IElementConfigurator {
public:
    void Initialize(const ReadyRewardInfo& element) override;

    // Set on the template.
    eng::Text* countLabel = nullptr;
    std::string formatter = "{0:#1}";
};

} // namespace game
