/*
 * Adds a two-line conversation in front of the shared build flow and registers the view and
 * handler templates. The base flow awaits BeforeBuildTutorial before it flies the camera to the
 * building, and calls OnPopupOpened when the build popup is first found.
 */
#include "game/tutorials/handlers/BuildHostel2/BuildHostel2_TutorialHandler.h"

#include "game/foundation/contracts/TutorialConstants.h"
#include "game/tutorials/handlers/build_base/BuildTutorialTemplates.h"
#include "game/tutorials/presentation/TutorialViewParts.h"

namespace game {

std::string BuildHostel2_TutorialHandler::TutorialKey() const { return TutorialConstants::_BuildHostel2; }

eng::async::Task<> BuildHostel2_TutorialHandler::BeforeBuildTutorial() {
    auto base = BaseBuildTutorial::BeforeBuildTutorial();
    co_await base;
    // A shelter that already stands gets no dialogs; the base flow makes the same check after the
    // flight and skips the build request too.
    if (IsBuild()) co_return;
    FocusOnWorld();
    SetStep("dialogs");
    auto first = Speak(View().PlayDialog1());
    // The first dialog must finish before the second is created, so the two never overlap.
    co_await first;
    auto second = Speak(View().PlayDialog2());
    co_await second;
}

void BuildHostel2_TutorialHandler::OnPopupOpened() {
    BaseBuildTutorial::OnPopupOpened();
    SendSingleEvent(TutorialEvents::Tutorial1("dorm2_plus_click"), "dorm2_plus_click");
}

namespace BuildHostel2Tutorial {

void Register(const eng::assets::AssetDatabase& assets) {
    BuildTutorialTemplates::RegisterView<BuildHostel2_UITutorial>(
        assets, BuildHostel2_UITutorial::Address, [](BuildHostel2_UITutorial& view, LayoutLinks& links) {
            view.dialog1 = &TutorialViewParts::LinkDialog(links, "Dialog1");
            view.dialog2 = &TutorialViewParts::LinkDialog(links, "Dialog2");
            // Relies on dialog1 and dialog2 having been linked just above, since both start as
            // null.
            view.skipButtons.push_back(view.dialog1->skipButton);
            view.skipButtons.push_back(view.dialog2->skipButton);
        });
    BuildTutorialTemplates::RegisterHandler<BuildHostel2_TutorialHandler>(
        BuildHostel2_TutorialHandler::TemplateKey, BuildHostel2_UITutorial::Address,
        BuildHostel2_TutorialHandler::BuildingKey, false, {0, 0, BuildTutorialTemplates::CameraDepth});
}

} // namespace BuildHostel2Tutorial

} // namespace game
