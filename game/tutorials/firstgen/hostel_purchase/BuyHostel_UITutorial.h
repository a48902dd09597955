#pragma once
// The view of the hostel purchase tutorial: a hint panel that lets taps through while its pointer
// follows the building on screen.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "game/tutorials/firstgen/common/FirstGenView.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

class BuyHostel_UITutorial final : public FirstGenView {
public:
    static constexpr const char* Address = "ui/tutorials/BuyHostel_UITutorial";

    // ---- template data ------------------------------------------------------------------------
    eng::CanvasGroup* goExpeditionCanvas = nullptr;

    // The pointer follows the building until the handle is disposed; the panel fades in.
    [[nodiscard]] std::shared_ptr<eng::rx::IDisposable> ShowRewards(eng::GameObject* building);
    void HideRewards(bool isImmediately);

    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    [[nodiscard]] std::vector<eng::CanvasGroup*> Groups() const override { return {goExpeditionCanvas}; }
};

} // namespace game
