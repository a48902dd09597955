#pragma once
// Scene fixtures: a TestApp with a SceneManager, and a component that records its callbacks.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "tests/support/TestApp.h"

namespace eng::test {

// Frames by hand and one scene manager; objects go to the "Untitled" scene unless said.
class SceneFixture {
public:
    SceneFixture() : scenes(t.app()) {}

    void Frame() { t.Frame(); }
    void Frames(int n) { t.Frames(n); }
    [[nodiscard]] int64_t FrameCount() const { return t.Time().frameCount; }
    [[nodiscard]] GameObject& Root(std::string name) {
        return scenes.ActiveScene().CreateRoot(std::move(name));
    }

    // Declared first: callbacks of the objects destroyed with the manager still write to it.
    std::vector<std::string> journal;
    TestApp t;
    SceneManager scenes;
};

// A scene builder registered for the life of the test.
class ScopedScene {
public:
    ScopedScene(std::string name, SceneBuilder builder) : _name(std::move(name)) {
        SceneRegistry::Register(_name, std::move(builder));
    }
    ~ScopedScene() { SceneRegistry::Unregister(_name); }
    ScopedScene(const ScopedScene&) = delete;
    ScopedScene& operator=(const ScopedScene&) = delete;

private:
    std::string _name;
};

// A template builder registered for the life of the test.
class ScopedTemplate {
public:
    ScopedTemplate(std::string address, TemplateBuilder builder) : _address(std::move(address)) {
        TemplateRegistry::Register(_address, std::move(builder));
    }
    ~ScopedTemplate() { TemplateRegistry::Unregister(_address); }
    ScopedTemplate(const ScopedTemplate&) = delete;
    ScopedTemplate& operator=(const ScopedTemplate&) = delete;

private:
    std::string _address;
};

// Writes "<tag>:<callback>" to a shared journal for every callback.
class Probe : public Component {
public:
    Probe(std::vector<std::string>& journal, std::string tag) : _journal(&journal), _tag(std::move(tag)) {}

    [[nodiscard]] const std::string& Tag() const { return _tag; }

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

    void Write(const char* callback) { _journal->push_back(_tag + ":" + callback); }

private:
    std::vector<std::string>* _journal;
    std::string _tag;
};

} // namespace eng::test
