#pragma once
// The view of the kitchen description tutorial: two explanation panels, each with the "next"
// button that ends its wait, and the hand with its tap zone over the go button of a daily task.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/rx/Subject.h"
#include "game/tutorials/firstgen/common/FirstGenView.h"

namespace eng {
class Transform;
}

namespace eng::assets {
class AssetDatabase;
}

namespace game {

class KitchenDescription_UITutorial final : public FirstGenView {
public:
    static constexpr const char* Address = "ui/tutorials/KitchenDescription_UITutorial";

    // ---- template data ------------------------------------------------------------------------
    Button* skipButton = nullptr;
    Button* goToTheTableButton = nullptr;
    eng::CanvasGroup* furnaceCandler = nullptr;
    eng::CanvasGroup* helloCanvas = nullptr;
    eng::CanvasGroup* clickGoButtonCanvas = nullptr;
    eng::CanvasGroup* nextCanvas = nullptr;

    [[nodiscard]] eng::rx::Observable<uint32_t> SkipClicks() const { return _skip.AsObservable(); }
    [[nodiscard]] eng::rx::Observable<uint32_t> GoClicks() const { return _go.AsObservable(); }

    void Show() override;

    void ShowOpenFirePlace();
    void HideOpenFirePlace(bool isImmediately);
    void ShowOpenFirePlace1();
    void HideOpenFirePlace1(bool isImmediately);
    [[nodiscard]] std::shared_ptr<eng::rx::IDisposable> ShowGoToTheTable(eng::Transform* uiPosition);
    void HideGoToTheTable(bool isImmediately);

    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    [[nodiscard]] std::vector<eng::CanvasGroup*> Groups() const override {
        return {furnaceCandler, helloCanvas, clickGoButtonCanvas, nextCanvas};
    }

private:
    eng::rx::Subject<uint32_t> _skip;
    eng::rx::Subject<uint32_t> _go;
};

} // namespace game
