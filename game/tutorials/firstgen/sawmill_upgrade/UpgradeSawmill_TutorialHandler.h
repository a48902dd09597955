#pragma once
// The sawmill upgrade tutorial ("upgrade-sawmill-tutorial", passed as "UpgradeSawmillTutorial"),
// run inside the open board view of a building: with the clock stopped it points at the merge-table
// panel's upgrade button; a tap on the pointed zone opens the building's upgrade popup
// ("open-upgrade-popup" with buildingKey), whose upgrade button is then lifted and pointed at.
// Steps "upgrade_click" when the popup first opens, "upgrade_popup_click" when the building has
// been upgraded; then the building view closes and the id is recorded.
//
// A popup closed without an upgrade points at the panel's upgrade button again, and the lift of
// the pooled popup's button ends with each showing. Without an open merge-table panel the
// tutorial cannot run: that is an error, and it stops as any failure does (nothing recorded, the
// clock ticking again).
#include <string>

#include "engine/async/Task.h"
#include "game/tutorials/firstgen/common/FirstGenTutorial.h"
#include "game/tutorials/firstgen/sawmill_upgrade/UpgradeSawmill_UITutorial.h"

namespace game {

class UpgradeSawmill_TutorialHandler final : public FirstGenTutorial<UpgradeSawmill_UITutorial> {
public:
    static constexpr const char* OpenUpgradePopup = "open-upgrade-popup";
    static constexpr const char* SawmillKey = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";
    static constexpr double PopupLockSeconds = 0.3;
    static constexpr double CloseSeconds = 1.5;
    // Frames an upgrade asked for as the popup hides may take to land.
    static constexpr int UpgradeSettleFrames = 10;

    // ---- template data ------------------------------------------------------------------------
    std::string buildingKey;

    static void Register(const eng::assets::AssetDatabase& assets, const char* key);

protected:
    eng::async::Task<> ShowTutorial() override;

    virtual void OnStart() {}
    virtual void OnPopupOpened() {}
    virtual void OnEnd() {}

private:
    eng::async::Task<> ProcessUpgrade();
    [[nodiscard]] int Level() const;
};

} // namespace game
