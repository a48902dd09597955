/*
 * Small helpers for popup code: a label write that skips unchanged text, and a row spawn with
 * injection.
 */
#include "game/ui/popups/common/PopupSteps.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Text.h"

namespace game::PopupSteps {

void SetText(eng::Text* label, const std::string& text) {
    if (label && label->GetText() != text) label->SetText(text);
}

eng::GameObject* Spawn(const std::string& address, eng::GameObject* parent, eng::di::Container* container) {
    eng::GameObject* row = eng::Instantiate(address, parent);
    // Without a container the row is still returned, but not injected.
    if (row && container) container->InjectGameObject(*row);
    return row;
}

} // namespace game::PopupSteps
