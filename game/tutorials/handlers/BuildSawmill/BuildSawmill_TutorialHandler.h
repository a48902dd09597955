#pragma once
// The sawmill's build ("build-sawmill-tutorial", passed as "_BuildSawmill"): the camera to the
// sawmill, its build popup's income and then its price pointed out, then its build button.
#include <string>

#include "game/tutorials/handlers/build_base/BaseBuildTutorial.h"

namespace game {

class BuildSawmill_UITutorial final : public BaseBuild_UITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/BuildSawmill_UITutorial";
};

class BuildSawmill_TutorialHandler final
    : public BaseBuildTutorial<BuildSawmill_UITutorial, TutorialEvents::MainTutorialStepCompleteEvent> {
public:
    static constexpr const char* TemplateKey = "build-sawmill-tutorial";
    static constexpr const char* BuildingKey = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";

protected:
    [[nodiscard]] std::string TutorialKey() const override;
    [[nodiscard]] bool ShowCostUpgrade() const override { return true; }
    void OnPopupOpened() override;
    void OnEnd() override;
};

namespace BuildSawmillTutorial {
void Register(const eng::assets::AssetDatabase& assets);
} // namespace BuildSawmillTutorial

} // namespace game
