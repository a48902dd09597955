#pragma once
// The kitchen's build ("build-kitchen-tutorial", passed as "_BuildKitchen"): the quests window
// opened (when it is not shown already), a word of the character, the first quest pointed at until
// the player taps it, then the camera to the kitchen and its build popup's build button.
#include <string>

#include "game/tutorials/handlers/build_base/BaseBuildTutorial.h"

namespace game {

class BuildKitchen_UITutorial final : public BaseBuild_UITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/BuildKitchen_UITutorial";

    // ---- template data ------------------------------------------------------------------------
    TutorialCharacterDialog* dialog1 = nullptr;
    eng::CanvasGroup* buildCanvas = nullptr;

    DialogHandle ShowDialog1() { return Dialog(dialog1); }
    // The pointers follow the element and the hint over it fades in.
    eng::async::Task<Handle> ShowGoKitchen(eng::GameObject* element) {
        return ShowFollowing(buildCanvas, element);
    }
    eng::async::Task<> HideGoKitchen() { return AffectCanvas(buildCanvas, 0); }

protected:
    void DeclareFields(TutorialViewFields& fields) const override {
        BaseBuild_UITutorial::DeclareFields(fields);
        fields.Add(&BuildKitchen_UITutorial::buildCanvas, FieldAccess::Public);
    }
};

class BuildKitchen_TutorialHandler final
    : public BaseBuildTutorial<BuildKitchen_UITutorial, TutorialEvents::MainTutorialStepCompleteEvent> {
public:
    static constexpr const char* TemplateKey = "build-kitchen-tutorial";
    static constexpr const char* BuildingKey = "b736c0cb-62cd-4b61-b689-004b4c496277-[kitchen]";
    static constexpr const char* OpenQuestsPopup = "open-quests-popup";
    // Frames the quests window has to show by itself before it is opened.
    static constexpr int QuestsWindowFrames = 2;

protected:
    [[nodiscard]] std::string TutorialKey() const override;
    [[nodiscard]] bool ShowCostUpgrade() const override { return false; }
    eng::async::Task<> BeforeBuildTutorial() override;
    void OnPopupOpened() override;
    void OnEnd() override;
};

namespace BuildKitchenTutorial {
void Register(const eng::assets::AssetDatabase& assets);
} // namespace BuildKitchenTutorial

} // namespace game
