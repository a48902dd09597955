/*
 * Puts the sawmill on the shared build flow and adds two event hooks: one when the popup is first
 * found, one when the build is done. BeforeBuildTutorial is not overridden, so the camera flight
 * follows directly once the view is ready.
 */
#include "game/tutorials/handlers/BuildSawmill/BuildSawmill_TutorialHandler.h"

#include "game/foundation/contracts/TutorialConstants.h"
#include "game/tutorials/handlers/build_base/BuildTutorialTemplates.h"

namespace game {

std::string BuildSawmill_TutorialHandler::TutorialKey() const { return TutorialConstants::_BuildSawmill; }

// A popup closed without building and opened again does not bring a second call within the same
// build step.
void BuildSawmill_TutorialHandler::OnPopupOpened() {
    BaseBuildTutorial::OnPopupOpened();
    SendSingleEvent(TutorialEvents::Sawmill_PlusClick(), TutorialEvents::Sawmill_PlusClick::Step);
}

void BuildSawmill_TutorialHandler::OnEnd() {
    BaseBuildTutorial::OnEnd();
    SendEvent(TutorialEvents::Sawmill_BuildProcess());
}

namespace BuildSawmillTutorial {

void Register(const eng::assets::AssetDatabase& assets) {
    BuildTutorialTemplates::RegisterView<BuildSawmill_UITutorial>(assets, BuildSawmill_UITutorial::Address);
    BuildTutorialTemplates::RegisterHandler<BuildSawmill_TutorialHandler>(
        BuildSawmill_TutorialHandler::TemplateKey, BuildSawmill_UITutorial::Address,
        BuildSawmill_TutorialHandler::BuildingKey, false, {0, 0, BuildTutorialTemplates::CameraDepth});
}

} // namespace BuildSawmillTutorial

} // namespace game
