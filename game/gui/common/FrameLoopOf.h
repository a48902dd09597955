#pragma once
// The frame loop that runs a scene component: the App of the component's scene. Views that come
// from templates (buttons, visual controllers, particle handlers) read their frame time here: no
// container injects every copy of a template, and the scene they live in always knows its App.
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game {

[[nodiscard]] inline eng::App& FrameLoopOf(const eng::Component& component) {
    return component.gameObject().GetScene().Manager().GetApp();
}

} // namespace game
