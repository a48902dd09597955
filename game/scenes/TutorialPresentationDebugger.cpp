#include "game/scenes/TutorialPresentationDebugger.h"

#include "engine/debug/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/InputReplay.h"
#include "game/tutorials/presentation/TutorialPreviewView.h"

namespace game {

void TutorialPresentationDebugger::Construct(eng::di::Container& container) {
    _container = &container;
    _registration.Disconnect();
    eng::debug::OptionContainer options(Category);
    options.AddAction(PreviewAction, [this] { Preview(); });
    _registration = eng::debug::DebugConsole::Add(options);
}

void TutorialPresentationDebugger::Preview() {
    TutorialPreviewView* view = nullptr;
    {
        // The view's cameras are injected before it wakes up, as a tutorial handler's view is.
        eng::SceneManager::BuildScope scope(eng::SceneManager::Current());
        eng::GameObject* object = eng::Instantiate(TutorialPreviewView::Address, &gameObject());
        if (!object) return;
        if (_container) _container->InjectGameObject(*object);
        view = object->GetComponent<TutorialPreviewView>();
    }
    if (view) eng::async::Forget(view->Play(eng::InputReplay::FindByPath(TargetPath)));
}

} // namespace game
