#pragma once
// The board's generate button: a click on it makes the board's generator produce, without waiting.
// While enabled it keeps the button's enabled state after the generator's: disabled when there is
// energy but no capacity, enabled when there is capacity but no energy (so the tap reaches the
// player's no-energy path; the generator itself produces nothing), else CanBeGenerated.
//
// The generator is boardGeneratorBehaviour when set; otherwise the one the generator provider
// hands out once a board is open.
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace eng {
class GameObject;
}

namespace game {

class BoardGeneratorBehaviour;
class BoardGeneratorProvider;
class Button;
class IGenerator;

class GeneratorButton final : public eng::Component {
public:
    // Makes the button process a click as if tapped.
    void EmulateClick();

    // The generate button on object (which shows its picture): a button that springs on press and
    // dims while disabled, following the provider's generator.
    static GeneratorButton& Build(eng::GameObject& object, BoardGeneratorProvider& provider);

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<Button> button;
    eng::ObjectRef<BoardGeneratorBehaviour> boardGeneratorBehaviour;
    eng::ObjectRef<BoardGeneratorProvider> generatorProvider;

protected:
    void OnEnable() override;
    void OnDisable() override { _disposables.Clear(); }

private:
    void Bind(IGenerator* generator);

    eng::rx::CompositeDisposable _disposables;
};

} // namespace game
