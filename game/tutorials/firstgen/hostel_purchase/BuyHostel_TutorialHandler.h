#pragma once
// The hostel purchase tutorial ("buy-hostel-tutorial"): points at a hostel of the location until
// it has been opened (built), reporting "start" and "complete" as steps of the "new_dorm"
// tutorial, then stops. It does not stop the clock, lock the input or record an id. A building
// key the location does not have ends the pointing at once.
#include <string>

#include "engine/async/Task.h"
#include "game/tutorials/firstgen/common/FirstGenTutorial.h"
#include "game/tutorials/firstgen/hostel_purchase/BuyHostel_UITutorial.h"

namespace game {

class BuyHostel_TutorialHandler final : public FirstGenTutorial<BuyHostel_UITutorial> {
public:
    static constexpr const char* HostelKey = "877197e4-1476-4c04-8ae5-be18557433c6-[shelter-2]";

    // ---- template data ------------------------------------------------------------------------
    std::string key;

    static void Register(const eng::assets::AssetDatabase& assets, const char* templateKey);

protected:
    eng::async::Task<> ShowTutorial() override;

private:
    eng::async::Task<> ShowOverlayUpgrade();
    [[nodiscard]] bool IsOpened() const;
};

} // namespace game
