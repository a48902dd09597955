#pragma once
// The second shelter's build ("build-hostel-2-tutorial", passed as "_BuildHostel2"): back to the
// whole settlement, two words of the character, then the camera to the shelter and its build popup.
#include <string>

#include "game/tutorials/handlers/build_base/BaseBuildTutorial.h"

namespace game {

class BuildHostel2_UITutorial final : public BaseBuild_UITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/BuildHostel2_UITutorial";

    // ---- template data ------------------------------------------------------------------------
    TutorialCharacterDialog* dialog1 = nullptr;
    TutorialCharacterDialog* dialog2 = nullptr;

    DialogHandle PlayDialog1() { return Dialog(dialog1); }
    DialogHandle PlayDialog2() { return Dialog(dialog2); }
};

class BuildHostel2_TutorialHandler final
    : public BaseBuildTutorial<BuildHostel2_UITutorial, TutorialEvents::MainTutorialStepCompleteEvent> {
public:
    static constexpr const char* TemplateKey = "build-hostel-2-tutorial";
    static constexpr const char* BuildingKey = "877197e4-1476-4c04-8ae5-be18557433c6-[shelter-2]";

protected:
    [[nodiscard]] std::string TutorialKey() const override;
    [[nodiscard]] bool ShowCostUpgrade() const override { return false; }
    eng::async::Task<> BeforeBuildTutorial() override;
    void OnPopupOpened() override;
};

namespace BuildHostel2Tutorial {
void Register(const eng::assets::AssetDatabase& assets);
} // namespace BuildHostel2Tutorial

} // namespace game
