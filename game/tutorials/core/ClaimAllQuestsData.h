#pragma once
// The start datum of the claim-all-quests tutorial: the identifier that run marks passed and the
// analytics step it sends at its end (none for most runs). The chain hands it to StartTutorial; the
// tutorial's handler takes it in Configure (as this type, or a plain string as the identifier).
// Its own namespace: the game has another Qwe (a feature of the settlement's systems).
#include <optional>
#include <string>

namespace game::ClaimAllQuests {

struct Qwe {
    std::string CurrentTutorialKey;
    std::optional<std::string> FinishEventKey;

    [[nodiscard]] bool operator==(const Qwe&) const = default;
};

} // namespace game::ClaimAllQuests
