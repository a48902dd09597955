/*
 * Offers a console action that plays the tutorial presentation on demand. Construct keeps the
 * container and registers the action; each press builds a fresh handler under this object and
 * injects it from that container.
 */
#include "game/scenes/TutorialPresentationDebugger.h"

#include "engine/debug/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/tutorials/presentation/TutorialPreviewView.h"

namespace game {

void TutorialPresentationDebugger::Construct(eng::di::Container& container) {
    // Kept as a plain pointer for later presses, so the container must outlive this component's
    // use of it.
    _container = &container;
    _registration.Disconnect();
    eng::debug::OptionContainer options(Category);
    options.AddAction(PreviewAction, [this] { Preview(); });
    _registration = eng::debug::DebugConsole::Add(options);
}

void TutorialPresentationDebugger::Preview() {
    // Made and injected the way the tutorial service makes a handler from its template.
    eng::SceneManager::BuildScope scope(eng::SceneManager::Current());
    auto& handler = gameObject().CreateChild("TutorialPreview").AddComponent<TutorialPreviewHandler>();
    // Both fields are filled before the injection below, so that code run by it already finds them
    // set.
    handler.uiPrefab = TemplateReference(TutorialPreviewView::Address);
    handler.targetPath = TargetPath;
    if (_container) _container->Inject(handler);
}

} // namespace game
