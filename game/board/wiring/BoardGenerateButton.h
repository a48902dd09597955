#pragma once
// A generate button under a board image: a click makes the linked board's generator produce when
// the board has a free cell; its label shows the generator's capacity left. It stands in for the
// merge table's generate control until the location's HUD exists.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "game/board/wiring/BaseBoardLinkProvider.h"
#include "game/board/wiring/BoardGeneratorProvider.h"

namespace game {

class BoardGenerateButton final : public eng::Component, public eng::IPointerClickHandler {
public:
    void OnPointerClick(eng::PointerEventData& data) override;

    eng::ObjectRef<BoardGeneratorProvider> generatorProvider;
    eng::ObjectRef<BaseBoardLinkProvider> boardProvider;
    eng::ObjectRef<eng::Text> label;

protected:
    void Update() override;
};

} // namespace game
