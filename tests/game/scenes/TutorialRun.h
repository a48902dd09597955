#pragma once
// A start on the location with one tutorial of the chain running, driven as a player drives it:
// taps where the finger would touch the screen, frames of game time, and what a test reads of the
// tutorial, its view and the settlement.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputReplay.h"
#include "game/ecs/components/LocationComponents.h"
#include "game/ecs/components/ResourceComponents.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/entities/ResourcesBufferEntity.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/meta/daily/IDailyTasksService.h"
#include "game/meta/quests/IQuestService.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "tests/game/scenes/GameFixture.h"

namespace game::test {

template <typename THandler, typename TView> struct TutorialRun {
    // prepare runs on the device before the game starts (the passes it begins with).
    TutorialRun(std::shared_ptr<eng::KeyValueStorage> device,
                const std::function<void(GameFixture&)>& prepare)
        : f(eng::assets::AssetDatabase::DefaultContentRoot(), std::move(device)) {
        if (prepare) prepare(f);
        // The buttons' shared guard against double taps outlives a run whose app the next one
        // may be made in the place of.
        Button::SetLastClickTime(Button::NeverClicked);
        location = f.StartOnLocation();
    }

    [[nodiscard]] THandler* Handler() const {
        for (ITutorialHandler* handler : location->Resolve<ITutorialService>()->ActiveTutorials())
            if (auto* running = dynamic_cast<THandler*>(handler)) return running;
        return nullptr;
    }
    [[nodiscard]] TView* View() const {
        THandler* handler = Handler();
        return handler ? handler->gameObject().template GetComponentInChildren<TView>() : nullptr;
    }
    [[nodiscard]] static bool Shown(eng::CanvasGroup* group) {
        return group && group->gameObject().ActiveInHierarchy() && group->Alpha() > 0.99f;
    }
    // Runs frames until the condition holds, at most the given seconds of game time.
    bool Until(const std::function<bool()>& condition, double seconds = 20) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (condition()) return true;
            f.Frames(1);
        }
        return condition();
    }
    // A tap where the finger would touch the object on the screen, once input is free.
    void Tap(const eng::GameObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(Until([] { return TouchLocker::LockersCount().Value() == 0; }, 2)) << "input comes back";
        const std::optional<eng::Vector2> at = eng::InputReplay::ScreenPointOf(*object);
        ASSERT_TRUE(at.has_value()) << object->Name();
        eng::EventSystem* events = eng::EventSystem::Current();
        ASSERT_NE(events, nullptr);
        events->PointerDown(0, *at);
        events->PointerUp(0, *at);
        f.Frames(1);
    }
    void Tap(const Button* button) {
        ASSERT_NE(button, nullptr);
        Tap(&button->gameObject());
    }
    // The object's middle lies at the screen point (a few pixels either way).
    static void ExpectOver(const eng::GameObject& object, eng::Vector2 point) {
        const std::optional<eng::Vector2> at = eng::InputReplay::ScreenPointOf(object);
        ASSERT_TRUE(at.has_value()) << object.Name();
        EXPECT_NEAR(at->x, point.x, 4) << object.Name();
        EXPECT_NEAR(at->y, point.y, 4) << object.Name();
    }

    // The "tutorial" analytics steps sent so far.
    [[nodiscard]] std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const auto& call : f.sink->Calls(eng::sdk::StandInNetwork::ProductAnalytics)) {
            if (call.name != "tutorial") continue;
            if (const eng::sdk::Value* step = call.params.Find("step"))
                steps.push_back(eng::sdk::TextForm(*step));
        }
        return steps;
    }
    [[nodiscard]] ::game::Contexts& Contexts() const {
        return location->template Resolve<IEcsContext>()->Contexts();
    }
    [[nodiscard]] LocationEntity& Location() const { return *Contexts().location.GetLocationEntity(); }
    [[nodiscard]] bool Ticking() const { return Location().template Is<TickTimeComponent>(); }
    // All the wood the settlement holds.
    [[nodiscard]] double Wood() const {
        double held = 0;
        for (ResourcesBufferEntity* buffer :
             GetEntitiesWithResourceKey(Contexts().resourcesBuffer, "gr_wood").ToVector())
            if (buffer->Has<ResourcesCountComponent>()) held += buffer->Get<ResourcesCountComponent>().Value;
        return held;
    }
    [[nodiscard]] std::string Passed() const { return f.storage->GetString(TutorialProgress::Key, ""); }
    // The settlement as the tutorial found it: the clock on, the quest list and the daily tasks at
    // their usual lengths, input free.
    void ExpectLimitsGivenBack() const {
        EXPECT_TRUE(Ticking()) << "the settlement's clock runs again";
        EXPECT_EQ(location->Resolve<IQuestService>()->QuestsCount().Value(), 3);
        EXPECT_EQ(location->Resolve<IDailyTasksService>()->MaxActiveOrdersCount(), 5);
        EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    }

    GameFixture f;
    eng::di::Container* location = nullptr;
};

} // namespace game::test
