#pragma once
// The merge table's generate button: a tap makes the board's generator produce an element, or says
// why it cannot ("open-no-energy" without energy, then "open-reset-generator" with the generator's
// id without items); a busy generator or a full board does nothing. While the generator has items
// the button shows its energy mark and hints every 3 seconds that a tap would produce (the wait
// starts again after each production); without items it shows the restore countdown instead.
//
//   CooldownButtonHandler   fill 1 - left / period, text the time left ("{0}m", "{0}s" ... or
//                           "0s"); a restore period of 0 shows a full fill and "0s"
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/board/generators/IGeneratorService.h"
#include "game/board/generators/ITimerService.h"
#include "game/board/generators/Timer.h"
#include "game/board/model/IBoardConfigProvider.h"

namespace eng {
class Animator;
class Image;
class Text;
namespace assets {
class AssetDatabase;
}
} // namespace eng

namespace game {

class BaseBoardLinkProvider;
class BaseParticleHandler;
class BoardGeneratorProvider;
class Button;
class IGenerator;

class CooldownButtonHandler final : public eng::Component {
public:
    void Cooldown(std::shared_ptr<TimerDTO> timer);
    // The countdown's fill and text for a time left and a restore period, in seconds.
    [[nodiscard]] static float Fill(float left, float period);
    [[nodiscard]] static std::string Text(float left, float period);

    eng::ObjectRef<eng::Image> _fillImage; // template data
    eng::ObjectRef<eng::Text> _timerText;  // template data

protected:
    void OnDisable() override { _subscriptions.Clear(); }
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    std::shared_ptr<TimerDTO> _timer;
    eng::rx::CompositeDisposable _subscriptions;
};

class GenerateButtonHandler final : public eng::Component {
public:
    static constexpr const char* NoEnergyEvent = "open-no-energy";
    static constexpr const char* ResetGeneratorEvent = "open-reset-generator";
    static constexpr double HintPeriod = 3;

    using InjectMethod =
        eng::di::Deps<IBoardConfigProvider, ITimerService, IGeneratorService, eng::assets::AssetDatabase>;
    void Construct(std::shared_ptr<IBoardConfigProvider> boardConfigProvider,
                   std::shared_ptr<ITimerService> timerService,
                   std::shared_ptr<IGeneratorService> generatorService,
                   std::shared_ptr<eng::assets::AssetDatabase> assets);

    void Initialize(const std::string& boardId);
    // What one tap does (also the button's click).
    void OnTap();

    // ---- template data ------------------------------------------------------------------------
    eng::ObjectRef<Button> button;
    eng::ObjectRef<BoardGeneratorProvider> generatorProvider;
    eng::ObjectRef<BaseBoardLinkProvider> boardProvider;
    eng::ObjectRef<eng::Animator> _imageAnimator;
    eng::ObjectRef<BaseParticleHandler> _hintParticleHandler; // may be empty
    eng::ObjectRef<eng::GameObject> iconRoot;
    eng::ObjectRef<eng::GameObject> thunderImageComponent;
    eng::ObjectRef<CooldownButtonHandler> _cooldownButtonHandler;
    eng::ObjectRef<BaseParticleHandler> restoreParticle; // may be empty

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    [[nodiscard]] IGenerator* Generator() const;
    void LoadIcon(const std::string& boardId);
    void Subscribe();
    void ResetHint();
    void StopHint();
    void Hint();

    std::shared_ptr<IBoardConfigProvider> _boardConfigProvider;
    std::shared_ptr<ITimerService> _timerService;
    std::shared_ptr<IGeneratorService> _generatorService;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    eng::rx::CompositeDisposable _disposable;
    eng::rx::CompositeDisposable _itemsSubscription; // of the current generator
    eng::rx::Subscription _hintSubscription;
    eng::ObjectRef<eng::GameObject> _icon;
};

} // namespace game
