#pragma once
// A loaded scene: a name and the root objects it owns. Made by SceneManager (from a builder
// registered with SceneRegistry, or empty with CreateScene); gone when it is unloaded.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class SceneManager;

class Scene {
public:
    Scene(SceneManager& manager, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] SceneManager& Manager() const { return *_manager; }

    // A new root object of this scene.
    GameObject& CreateRoot(std::string name);
    [[nodiscard]] std::vector<GameObject*> RootObjects() const;
    [[nodiscard]] size_t RootCount() const { return _roots.size(); }

private:
    friend class GameObject;
    friend class SceneManager;

    void AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> ReleaseRoot(const GameObject& object);
    [[nodiscard]] size_t RootIndex(const GameObject& object) const;

    SceneManager* _manager;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace eng
