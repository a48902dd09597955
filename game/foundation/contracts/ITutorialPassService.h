#pragma once
// Which tutorials the player has passed, by identifier, kept on the device under
// "_Passed_Tutorials_" (a JSON array of the identifiers in the order they were passed).
#include <string>

namespace game {

namespace TutorialConstants {
inline constexpr const char* _EnergyTutorial = "_EnergyTutorial";
}

class ITutorialPassService {
public:
    virtual ~ITutorialPassService() = default;
    [[nodiscard]] virtual bool IsTutorialPassed(const std::string& key) const = 0;
    // Adds the identifier (once) and saves at once.
    virtual void MarkTutorialPassed(const std::string& key) = 0;
};

} // namespace game
