/*
 * Keeps its object alive across scene loads and passes start and end on to the two controllers,
 * skipping one that isn't set.
 */
#include "game/gui/manager/GuiManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game {

void GuiManager::Awake() { gameObject().GetScene().Manager().DontDestroyOnLoad(gameObject()); }

void GuiManager::Initialize() {
    // Both controllers receive _uiCamera as it is now, so Construct must have run before.
    if (screensController) screensController->Initialize(_uiCamera, emptyCamera.Get());
    if (popupsController) popupsController->Initialize(_uiCamera, emptyCamera.Get());
}

void GuiManager::Dispose() {
    if (screensController) screensController->Deinitialize();
    if (popupsController) popupsController->Deinitialize();
}

} // namespace game
