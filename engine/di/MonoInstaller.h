#pragma once
// An installer that is also a scene component, placed on a context's object by scene data:
//   auto& installer = root.AddComponent<EventBusInstaller>();
//   context.AddInstaller(installer);
#include "engine/di/Installer.h"
#include "engine/scene/Component.h"

namespace eng::di {

class MonoInstaller : public Component, public Installer {};

} // namespace eng::di
