/*
 * Wires a button to a board generator in both directions: the generator's state drives whether the
 * button is enabled, and clicks start a generation. OnEnable picks the generator and hands it to
 * Bind, which puts its subscriptions into _disposables, so disabling the component cuts them all.
 * Because a generator can go away before the button does, the callbacks test a shared alive flag
 * before they use its raw pointer.
 */
#include "game/board/generators/GeneratorButton.h"

#include <memory>

#include "engine/async/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/board/generators/BoardGeneratorBehaviour.h"
#include "game/board/wiring/BoardGeneratorProvider.h"
#include "game/gui/ui/Button.h"
#include "game/gui/ui/ButtonVisibilityHandlers.h"

namespace game {

GeneratorButton& GeneratorButton::Build(eng::GameObject& object, BoardGeneratorProvider& provider) {
    auto& group = object.GetOrAddComponent<eng::CanvasGroup>();
    // The handler gets its canvas group before the button gets the handler. Unlike the group, the
    // other components are added anew on each call, so build an object once.
    auto& dim = object.AddComponent<AlphaInteractivityVisibilityHandler>();
    dim.canvasGroup = &group;
    auto& button = object.AddComponent<Button>();
    button.scaleOnClick = true;
    button.handler = &dim;
    auto& generate = object.AddComponent<GeneratorButton>();
    generate.button = &button;
    generate.generatorProvider = &provider;
    return generate;
}

void GeneratorButton::EmulateClick() {
    if (Button* b = button.Get()) b->ProcessClick();
}

void GeneratorButton::OnEnable() {
    // Enabling again starts from an empty list, so one click never runs two copies of the same
    // subscription.
    _disposables.Clear();
    if (BoardGeneratorBehaviour* behaviour = boardGeneratorBehaviour.Get()) {
        Bind(behaviour);
        return;
    }
    if (const BoardGeneratorProvider* provider = generatorProvider.Get())
        provider->Generator()
            .Subscribe([this](IGenerator* generator) {
                // A null generator is passed over; the subscription stays and binds when a real
                // one arrives.
                if (generator) Bind(generator);
            })
            .AddTo(_disposables);
}

void GeneratorButton::Bind(IGenerator* generator) {
    // The two interfaces are unrelated, so this casts across the object; a generator that
    // implements only IGenerator is not bound at all.
    auto* observer = dynamic_cast<IGeneratorObserver*>(generator);
    Button* target = button.Get();
    if (!observer || !target) return;
    const auto* owner = dynamic_cast<const eng::Component*>(generator);
    // A generator that is no component has no flag to share and gets one that stays true, so it
    // must outlive these subscriptions.
    const std::shared_ptr<bool> alive = owner ? owner->AliveFlag() : std::make_shared<bool>(true);
    const eng::ObjectRef<Button> ref = target;
    observer->CanBeGenerated()
        .Subscribe([ref, observer, alive](bool canBeGenerated) {
            Button* b = ref.Get();
            // Has to come before the observer is read: the pointer dangles once the flag is false.
            if (!b || !*alive) return;
            const bool energy = observer->IsEnoughEnergy().Value();
            const bool items = observer->IsEnoughItems().Value();
            if (energy && !items)
                b->SetIsEnabledButton(false);
            else if (!energy && items)
                b->SetIsEnabledButton(true);
            else
                b->SetIsEnabledButton(canBeGenerated);
        })
        .AddTo(_disposables);
    // The board view that owns the generator may close while the button stays.
    target->OnClick()
        .Subscribe([generator, alive](Button*) {
            if (*alive) eng::async::Forget(generator->GenerateNew());
        })
        .AddTo(_disposables);
}

} // namespace game
