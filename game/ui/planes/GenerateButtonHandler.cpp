/*
 * Ties the generate button to its board's generator through reactive subscriptions. Initialize
 * sets them up: the current generator is watched, its item state switches the button between
 * energy mark and countdown, and an interval drives the hints. A tap reads the generator's state
 * afresh and either produces or sends an event on the UI bus. Disabling the button drops the
 * subscriptions, so it reacts again only after another Initialize.
 */
#include "game/ui/planes/GenerateButtonHandler.h"

#include <cmath>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/Task.h"
#include "engine/core/TimeSpan.h"
#include "engine/render/Animator.h"
#include "engine/rx/Sources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/generators/IGenerator.h"
#include "game/board/instructions/ElementAnimationParameters.h"
#include "game/board/model/BoardConfig.h"
#include "game/board/view/IBoard.h"
#include "game/board/wiring/BaseBoardLinkProvider.h"
#include "game/board/wiring/BoardGeneratorProvider.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/particles/BaseParticleHandler.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/common/TimeSpanExtensions.h"

namespace game {
namespace {

// A null generator gives null, as does one that doesn't implement the observer interface, so
// callers can test the result alone.
const IGeneratorObserver* Observer(const IGenerator* generator) {
    return dynamic_cast<const IGeneratorObserver*>(generator);
}

} // namespace

// ---- countdown --------------------------------------------------------------------------------

float CooldownButtonHandler::Fill(float left, float period) {
    // A generator that restores at once has nothing to count down.
    if (!(period > 0)) return 1;
    // The fill grows as time runs out: with a period of 60, 15 seconds left gives 1 - 15 / 60 =
    // 0.75, and 0 left gives 1.
    return 1 - left / period;
}

std::string CooldownButtonHandler::Text(float left, float period) {
    // Negative time counts as 0 and fractions are cut, so 12.9 seconds left is formatted as 12.
    // Without a positive period the time left is ignored.
    const double whole = period > 0 ? std::floor(std::max(0.0f, left)) : 0;
    return TimeSpanExtensions::ToColonSmartFormat(eng::TimeSpan::FromSeconds(whole), "0s");
}

void CooldownButtonHandler::Cooldown(std::shared_ptr<TimerDTO> timer) {
    // The old subscription goes first, so a previous timer can't keep writing to the same image
    // and text. A null timer then leaves both as they last were.
    _subscriptions.Clear();
    _timer = std::move(timer);
    if (!_timer) return;
    // The period is read once per call and captured; a changed maximum shows only after the next
    // Cooldown.
    const float period = _timer->MaxRestoreRate().Value();
    _timer->CurrentRestoreRate()
        .Subscribe([this, period](float left) {
            if (eng::Image* fill = _fillImage.Get()) fill->SetFillAmount(Fill(left, period));
            if (eng::Text* text = _timerText.Get()) text->SetText(Text(left, period));
        })
        .AddTo(_subscriptions);
}

// ---- generate button --------------------------------------------------------------------------

void GenerateButtonHandler::Construct(std::shared_ptr<IBoardConfigProvider> boardConfigProvider,
                                      std::shared_ptr<ITimerService> timerService,
                                      std::shared_ptr<IGeneratorService> generatorService,
                                      std::shared_ptr<eng::assets::AssetDatabase> assets) {
    _boardConfigProvider = std::move(boardConfigProvider);
    _timerService = std::move(timerService);
    _generatorService = std::move(generatorService);
    _assets = std::move(assets);
}

// Looked up on each call rather than cached, because the provider can switch generators. Null
// without a provider or while it holds no generator.
IGenerator* GenerateButtonHandler::Generator() const {
    const BoardGeneratorProvider* provider = generatorProvider.Get();
    return provider ? provider->Generator().Value() : nullptr;
}

void GenerateButtonHandler::Initialize(const std::string& boardId) {
    // Clearing first makes a repeated call replace the subscriptions; otherwise one click would
    // run OnTap twice.
    _disposable.Clear();
    if (_generatorService)
        _generatorService->OnRestoredGenerator()
            .Subscribe([this](const std::string& generatorId) {
                const IGenerator* generator = Generator();
                // The service reports restored generators by id, so the particle plays only when
                // the id is that of this button's generator.
                if (generator && restoreParticle && generator->GeneratorID() == generatorId)
                    restoreParticle->Play();
            })
            .AddTo(_disposable);
    LoadIcon(boardId);
    Subscribe();
    ResetHint();
    if (Button* own = button.Get()) own->OnClick().Subscribe([this](Button*) { OnTap(); }).AddTo(_disposable);
}

void GenerateButtonHandler::OnTap() {
    IGenerator* generator = Generator();
    const IGeneratorObserver* observer = Observer(generator);
    if (!generator || !observer) return;
    // With both energy and items short, both events go out, energy first. When neither is short
    // but the generator still can't produce, the tap ends silently.
    if (!observer->CanBeGenerated().Value()) {
        if (!UiInputBus::IsInitialized()) return;
        // To NoEnergyPopupOpenHandler (ui/popups/noenergy), and DailyTask_TutorialHandler while it runs.
        if (!observer->IsEnoughEnergy().Value()) UiInputBus::Send(NoEnergyEvent);
        // To ResetGeneratorPopupHandler (ui/popups/resetgenerator), which offers the refill.
        if (!observer->IsEnoughItems().Value())
            UiInputBus::Send<std::string>(ResetGeneratorEvent, generator->GeneratorID());
        return;
    }
    const BaseBoardLinkProvider* link = boardProvider.Get();
    const IBoard* board = link ? link->Board() : nullptr;
    if (!board || !board->HasEmptyCells()) return;
    // Production runs on without being awaited; the hint wait restarts at once, not when the
    // element is done.
    eng::async::Forget(generator->GenerateNew());
    ResetHint();
}

void GenerateButtonHandler::LoadIcon(const std::string& boardId) {
    // The icon is created at most once while its object lives, so a later Initialize, even with
    // another board id, keeps it.
    if (_icon || !_boardConfigProvider || !_assets) return;
    const auto config = _boardConfigProvider->GetDeafultConfig(boardId);
    if (!config || !config->GeneratorConfig) return;
    const std::string& address = config->GeneratorConfig->GeneratorIcon.AssetGUID();
    if (address.empty()) return;
    _icon = _assets->Instantiate(address, iconRoot.Get());
}

void GenerateButtonHandler::Subscribe() {
    const BoardGeneratorProvider* provider = generatorProvider.Get();
    if (!provider) return;
    provider->Generator()
        .Subscribe([this](IGenerator* generator) {
            // Dropped before the null check, so that after a switch to no generator the former one
            // can't change the button any more. The item subscription has its own container
            // because it is replaced with each generator, while the outer one stays.
            _itemsSubscription.Clear();
            const IGeneratorObserver* observer = Observer(generator);
            if (!observer) return;
            observer->IsEnoughItems()
                .Subscribe([this](bool items) {
                    CooldownButtonHandler* cooldown = _cooldownButtonHandler.Get();
                    if (items) {
                        if (cooldown) cooldown->gameObject().SetActive(false);
                        if (thunderImageComponent) thunderImageComponent->SetActive(true);
                        ResetHint();
                        return;
                    }
                    StopHint();
                    if (cooldown) {
                        // Activation comes before Cooldown because the countdown clears its
                        // subscriptions when disabled: showing the object again doesn't resume it,
                        // so the timer is loaded and linked anew each time items run out.
                        cooldown->gameObject().SetActive(true);
                        const BoardGeneratorProvider* p = generatorProvider.Get();
                        const std::optional<std::string> board = p ? p->BoardId() : std::nullopt;
                        if (_timerService && board) cooldown->Cooldown(_timerService->LoadTimer(*board));
                    }
                    if (thunderImageComponent) thunderImageComponent->SetActive(false);
                })
                .AddTo(_itemsSubscription);
        })
        .AddTo(_disposable);
}

void GenerateButtonHandler::StopHint() {
    _hintSubscription = {};
    if (BaseParticleHandler* particle = _hintParticleHandler.Get()) particle->Stop();
}

// Stops the running interval before starting another, so hints don't overlap and the full wait
// begins again.
void GenerateButtonHandler::ResetHint() {
    const BoardGeneratorProvider* provider = generatorProvider.Get();
    if (!provider) return;
    StopHint();
    _hintSubscription = eng::rx::Interval(HintPeriod).Subscribe([this](int64_t) { Hint(); });
}

void GenerateButtonHandler::Hint() {
    const IGeneratorObserver* observer = Observer(Generator());
    // The interval may also run while nothing can be produced, since Initialize and OnTap start it
    // without looking at the items. This check keeps such ticks from showing a hint.
    if (!observer || !observer->CanBeGenerated().Value()) return;
    if (BaseParticleHandler* particle = _hintParticleHandler.Get()) particle->Play();
    if (eng::Animator* animator = _imageAnimator.Get()) animator->Play(GeneratorAnimationConstants::Hint);
}

void GenerateButtonHandler::OnDisable() {
    // Clear leaves the containers usable for the next Initialize, whereas Dispose in OnDestroy is
    // final. The hint has its own handle and must be stopped separately.
    _disposable.Clear();
    _itemsSubscription.Clear();
    StopHint();
}

void GenerateButtonHandler::OnDestroy() {
    _disposable.Dispose();
    _itemsSubscription.Dispose();
    StopHint();
}

} // namespace game
