/*
 * Formats the reward's count with the format set on the template and shows it in the icon's label.
 */
#include "game/ui/popups/rewardfly/CountElementConfigurator.h"

#include "engine/ui/Text.h"
#include "game/ui/indicators/format/Formatter.h"
#include "game/ui/popups/common/PopupSteps.h"

namespace game {

void CountElementConfigurator::Initialize(const ReadyRewardInfo& element) {
    PopupSteps::SetText(countLabel, Formatter::Format(formatter, element.count));
}

} // namespace game
