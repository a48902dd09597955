#pragma once
// The reset-generator popup: a generator whose capacity is used up can be refilled at once for 20
// gems. It shows the generator's icon and the capacity of its current level. Opened by
// ResetGeneratorPopupHandler on "open-reset-generator" (the generator id); a popup filled with an
// empty id hides at once, and the handler then does not show it.
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Deps.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "game/board/generators/IGeneratorService.h"
#include "game/board/model/IGemService.h"
#include "game/gui/popups/BasePopup.h"
#include "game/ui/popups/common/PopupOpenHandler.h"

namespace eng {
class Text;
namespace rx {
class IDisposable;
}
} // namespace eng

namespace game {

class Button;

class ResetGeneratorPopupController final : public BasePopup {
public:
    static constexpr float Price = 20;
    static constexpr float IconScale = 1.4f;

    using InjectMethod = eng::di::Deps<IGemService, IGeneratorService, eng::assets::AssetDatabase>;
    void Construct(std::shared_ptr<IGemService> gemService,
                   std::shared_ptr<IGeneratorService> generatorService,
                   std::shared_ptr<eng::assets::AssetDatabase> assets);

    using BasePopup::Initialize;
    void Initialize(const std::string& generatorId);
    void BuyReset();

    [[nodiscard]] Button* CloseButton() const { return closeButton; }
    [[nodiscard]] const std::string& GeneratorId() const { return _generatorId; }

    // Set on the template.
    Button* buyEnergyButton = nullptr;
    eng::Text* itemsCountText = nullptr;
    eng::GameObject* generatorRoot = nullptr;

protected:
    void OnShown(bool isImmediately) override;
    void OnDestroy() override { ReleaseIcon(); }

private:
    void ReleaseIcon();
    eng::async::Task<> ScaleIcon(std::shared_ptr<eng::rx::IDisposable> handle);

    std::shared_ptr<IGemService> _gemService;
    std::shared_ptr<IGeneratorService> _generatorService;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    std::string _generatorId;
    std::shared_ptr<eng::rx::IDisposable> _icon;
};

// Opens the reset-generator popup on "open-reset-generator" while enabled.
class ResetGeneratorPopupHandler final : public PopupOpenHandler {
public:
    static constexpr const char* OpenResetGenerator = "open-reset-generator";

protected:
    void Listen(eng::rx::CompositeDisposable& group) override;

private:
    static eng::async::Task<> Open(std::shared_ptr<IPopupsController> popups, eng::di::Container* container,
                                   std::string generatorId);
};

} // namespace game
