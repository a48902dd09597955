/*
 * Shows one reward as an amount and an icon. The Fill overloads funnel into the one that takes
 * JSON, which releases the earlier icon, writes the amount and starts the new icon's load, keeping
 * its handle in _spawned for Release.
 */
#include "game/ui/popups/common/RewardElementUI.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "game/foundation/assets/RAddressables.h"
#include "game/ui/indicators/format/Formatter.h"
#include "game/ui/popups/common/PopupSteps.h"

namespace game {

void RewardElementUI::Construct(std::shared_ptr<const RewardIconsProvider> rewardIconsProvider,
                                std::shared_ptr<eng::assets::AssetDatabase> assets) {
    _rewardIconsProvider = std::move(rewardIconsProvider);
    _assets = std::move(assets);
}

void RewardElementUI::Fill(const ReadyRewardInfo& rewardInfo) {
    Fill(rewardInfo.element, rewardInfo.count, rewardInfo.payload);
}

void RewardElementUI::Fill(const std::string& resourceKey, float count, const std::string& payload) {
    // An empty payload counts as blank too. The cast is needed because isspace is undefined for
    // negative char values.
    const bool blank = std::all_of(payload.begin(), payload.end(),
                                   [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    // Text that is not JSON counts as no payload.
    const nlohmann::json json = blank ? nlohmann::json() : nlohmann::json::parse(payload, nullptr, false);
    // With exceptions turned off, parse returns a discarded value on bad text; it is swapped for
    // null, so the amount falls back to DefaultFormat.
    Fill(resourceKey, count, json.is_discarded() ? nlohmann::json() : json);
}

void RewardElementUI::Fill(const std::string& resourceKey, float count, const nlohmann::json& payload) {
    Release();
    FillCount(count, payload);
    const TemplateReference* icon =
        _rewardIconsProvider ? _rewardIconsProvider->GetMedium(resourceKey) : nullptr;
    // A reward without an icon still has its amount written.
    if (icon && _assets) _spawned.push_back(RAddressables(_assets).InstantiateAsync(*icon, root));
}

void RewardElementUI::FillCount(float count, const nlohmann::json& payload) {
    std::string format = DefaultFormat;
    if (payload.is_object()) {
        const auto formatter = payload.find("formatter");
        // A payload of {"formatter":"x{0:#1}"} replaces the default, while {"formatter":5} keeps
        // it.
        if (formatter != payload.end() && formatter->is_string()) format = formatter->get<std::string>();
    }
    const std::string text = Formatter::Format(format, count);
    PopupSteps::SetText(countLabel, text);
}

void RewardElementUI::Release() {
    for (const auto& handle : _spawned)
        handle->Dispose();
    // Emptied so that a later Release does not dispose of the same handles again.
    _spawned.clear();
}

} // namespace game
