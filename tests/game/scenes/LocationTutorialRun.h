#pragma once
// A tutorial of the chain on the running first location: a player whose passed tutorials are
// given, with what a test reads of the run (steps sent, ids stored, the clock) and the taps and
// waits it plays with.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryStorage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputReplay.h"
#include "game/ecs/components/LocationComponents.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/game/scenes/ShownPopups.h"

namespace game::test {

struct LocationTutorialRun {
    explicit LocationTutorialRun(const char* passed) : device(std::make_shared<eng::MemoryStorage>()) {
        device->SetString(TutorialProgress::Key, passed);
        f.emplace(eng::assets::AssetDatabase::DefaultContentRoot(), device);
        location = f->StartOnLocation();
        if (location) popups.emplace(*location);
    }

    // The game closed (the settlement saved) and started again on the same device, with these
    // passed tutorials.
    void Restart(const std::string& passed) {
        f->t.app().RaiseFocus(false);
        f->Frames(2);
        popups.reset();
        location = nullptr;
        f.reset();
        Button::SetLastClickTime(Button::NeverClicked);
        device->SetString(TutorialProgress::Key, passed);
        f.emplace(eng::assets::AssetDatabase::DefaultContentRoot(), device);
        location = f->StartOnLocation();
        if (location) popups.emplace(*location);
    }

    template <typename THandler> [[nodiscard]] THandler* Handler() const {
        for (ITutorialHandler* handler : location->Resolve<ITutorialService>()->ActiveTutorials())
            if (auto* found = dynamic_cast<THandler*>(handler)) return found;
        return nullptr;
    }
    [[nodiscard]] static bool IsShown(const eng::CanvasGroup* group) {
        return group && group->gameObject().ActiveInHierarchy() && group->Alpha() > 0.99f;
    }
    // Frames of 1/60 s until the condition holds, at most seconds.
    bool Until(const std::function<bool()>& condition, double seconds = 10) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (condition()) return true;
            f->Frames(1);
        }
        return condition();
    }
    // A press and release on the object's screen point, then a frame.
    void Press(const eng::GameObject& object) {
        const std::optional<eng::Vector2> at = eng::InputReplay::ScreenPointOf(object);
        ASSERT_TRUE(at.has_value()) << object.Name();
        eng::EventSystem* events = eng::EventSystem::Current();
        ASSERT_NE(events, nullptr);
        events->PointerDown(0, *at);
        events->PointerUp(0, *at);
        f->Frames(1);
    }

    [[nodiscard]] Contexts& Ecs() const { return location->Resolve<IEcsContext>()->Contexts(); }
    [[nodiscard]] bool Ticking() const { return Ecs().location.GetLocationEntity()->Is<TickTimeComponent>(); }
    // The stored passed ids, as saved.
    [[nodiscard]] std::string Passed() const { return device->GetString(TutorialProgress::Key, ""); }
    [[nodiscard]] bool Stored(const std::string& id) const {
        return Passed().find('"' + id + '"') != std::string::npos;
    }
    // The "step" of every "tutorial" event the analytics got, in order.
    [[nodiscard]] std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const auto& call : f->sink->Calls(eng::sdk::StandInNetwork::ProductAnalytics)) {
            if (call.name != "tutorial") continue;
            if (const eng::sdk::Value* step = call.params.Find("step"))
                steps.push_back(eng::sdk::TextForm(*step));
        }
        return steps;
    }

    std::shared_ptr<eng::MemoryStorage> device;
    std::optional<GameFixture> f;
    eng::di::Container* location = nullptr;
    std::optional<test::Shown> popups;
};

} // namespace game::test
