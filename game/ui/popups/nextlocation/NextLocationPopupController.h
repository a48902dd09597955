#pragma once
// The next-location popup: the current location is complete; "load" reports it and moves the game
// to the location the opener set (the bootstrap then loads its scene), "close" just closes. A key
// the scene settings do not know moves nowhere: one error line, and the popup stays open.
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/foundation/contracts/RewardPopupContracts.h"
#include "game/gui/popups/BasePopup.h"
#include "game/ui/popups/nextlocation/NextLocationMove.h"

namespace eng {
class Text;
}

namespace game {

class Button;

class NextLocationPopupController final : public BasePopup, public INextLocationPopup {
public:
    using InjectMethod = eng::di::Deps<const LocationConfig, const LocationSceneSettings, ILocationSetHandler,
                                       IAnalyticsService>;
    void Construct(std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<const LocationSceneSettings> sceneSettings,
                   std::shared_ptr<ILocationSetHandler> locationSetHandler,
                   std::shared_ptr<IAnalyticsService> analyticsService);

    void SetNextLocationKey(std::string nextLocationKey) override {
        NextLocationKey = std::move(nextLocationKey);
    }

    std::string NextLocationKey;

    // Set on the template.
    eng::Text* titleLabel = nullptr;
    Button* load = nullptr;

protected:
    void OnShowing(bool isImmediately) override;
    void OnShown(bool isImmediately) override;

private:
    void Load();

    NextLocationMove _move;
};

} // namespace game
