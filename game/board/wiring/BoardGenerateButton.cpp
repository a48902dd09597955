/*
 * Connects a click and a label to the published generator, which is read again each time because
 * it can change or vanish between frames.
 */
#include "game/board/wiring/BoardGenerateButton.h"

#include "engine/async/Task.h"
#include "engine/core/Format.h"
#include "game/board/generators/IGenerator.h"
#include "game/board/view/IBoard.h"

namespace game {

void BoardGenerateButton::OnPointerClick(eng::PointerEventData&) {
    const BoardGeneratorProvider* provider = generatorProvider.Get();
    const BaseBoardLinkProvider* link = boardProvider.Get();
    IGenerator* generator = provider ? provider->Generator().Value() : nullptr;
    const IBoard* board = link ? link->Board() : nullptr;
    if (!generator || !board || !board->HasEmptyCells()) return;
    // The task is not awaited; the click returns without its result.
    eng::async::Forget(generator->GenerateNew());
}

void BoardGenerateButton::Update() {
    eng::Text* text = label.Get();
    const BoardGeneratorProvider* provider = generatorProvider.Get();
    if (!text || !provider) return;
    // The cast gives null both for no generator and for one that is no observer, so both show the
    // plain label.
    const auto* observer = dynamic_cast<const IGeneratorObserver*>(provider->Generator().Value());
    text->SetText(observer ? eng::Format("Generate ({0} left)", observer->AvailableItems()) : "Generate");
}

} // namespace game
