#pragma once
// A scene with the real popup templates and content, and a container that injects what the
// popups ask for; frames of a chosen length.
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "game/ui/popups/PopupTemplates.h"
#include "tests/support/SceneTestUtil.h"

namespace game::test {

class PopupTestWorld {
public:
    // Over its own scene, or over a scene and a parent container that a location world gives.
    PopupTestWorld() : PopupTestWorld(nullptr, nullptr) {}
    PopupTestWorld(eng::test::SceneFixture& scene, eng::di::Container& parent)
        : PopupTestWorld(&scene, &parent) {}

private:
    PopupTestWorld(eng::test::SceneFixture* scene, eng::di::Container* parent);

    std::unique_ptr<eng::test::SceneFixture> _own;

public:
    ~PopupTestWorld();
    PopupTestWorld(const PopupTestWorld&) = delete;
    PopupTestWorld& operator=(const PopupTestWorld&) = delete;

    // The template at address, injected; null when it did not build.
    template <typename T> T* Make(const std::string& address) {
        eng::GameObject* object = assets->Instantiate(address, &s.Root("Holder"));
        if (!object) return nullptr;
        container.InjectGameObject(*object);
        return object->GetComponent<T>();
    }

    // Runs frames of dt seconds for the given time.
    void Run(double seconds, double dt = 0.05);

    eng::test::SceneFixture& s;
    std::shared_ptr<eng::assets::AssetDatabase> assets = std::make_shared<eng::assets::AssetDatabase>();
    std::shared_ptr<const RewardIconsProvider> icons;
    eng::di::Container container;
};

} // namespace game::test
