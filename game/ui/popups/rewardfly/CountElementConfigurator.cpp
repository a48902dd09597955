#include "game/ui/popups/rewardfly/CountElementConfigurator.h"

#include "engine/ui/Text.h"
#include "game/ui/indicators/format/Formatter.h"

namespace game {

void CountElementConfigurator::Initialize(const ReadyRewardInfo& element) {
    if (!countLabel) return;
    const std::string text = Formatter::Format(formatter, element.count);
    if (countLabel->GetText() != text) countLabel->SetText(text);
}

} // namespace game
