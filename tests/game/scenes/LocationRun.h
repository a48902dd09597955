#pragma once
// A game started on the first location from a device of its own, as the tutorial tests play it:
// the device's passed tutorials as a test gives them, frames of game time, taps where the finger
// would touch an object, and what the tests read back of the tutorials and the settlement. The
// runs of the tutorial tests build on it.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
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
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/entities/LocationEntity.h"
#include "game/gui/ui/Button.h"
#include "game/meta/daily/IDailyTasksService.h"
#include "game/meta/quests/IQuestService.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/game/scenes/ShownPopups.h"
#include "tests/game/scenes/TutorialSteps.h"
#include "tests/support/TutorialPasses.h"

namespace game::test {

// The passes of a player past the whole chain, less the ids given.
inline std::string PastTheChainWithout(std::initializer_list<std::string> ids) {
    std::string record = PastTheTutorials;
    for (const std::string& id : ids) {
        const std::string quoted = "\"" + id + "\"";
        const size_t at = record.find(quoted);
        if (at == std::string::npos) continue;
        const bool comma = at + quoted.size() < record.size() && record[at + quoted.size()] == ',';
        record.erase(at, quoted.size() + (comma ? 1 : 0));
    }
    if (record.size() > 2 && record[record.size() - 2] == ',') record.erase(record.size() - 2, 1);
    return record;
}
// The record with id stored after the others.
inline std::string With(std::string record, const std::string& id) {
    record.insert(record.size() - 1, (record.size() > 2 ? ",\"" : "\"") + id + "\"");
    return record;
}

struct LocationRun {
    // passed: the stored tutorial ids; seed: further device entries; beforeStart runs once the
    // game is made, before it starts.
    explicit LocationRun(const std::string& passed, const std::function<void(eng::MemoryStorage&)>& seed = {},
                         const std::function<void()>& beforeStart = {})
        : device(std::make_shared<eng::MemoryStorage>()) {
        device->SetString(TutorialProgress::Key, passed);
        if (seed) seed(*device);
        Start(beforeStart);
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
        Start({});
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
    // Frames for seconds of game time (60 a second).
    void Seconds(double seconds) { f->Frames(static_cast<int>(seconds * 60)); }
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
    void Tap(const eng::GameObject* object) {
        ASSERT_NE(object, nullptr);
        Press(*object);
    }

    [[nodiscard]] Contexts& Ecs() const { return location->Resolve<IEcsContext>()->Contexts(); }
    [[nodiscard]] LocationEntity& Location() const { return *Ecs().location.GetLocationEntity(); }
    [[nodiscard]] bool Ticking() const { return Location().Is<TickTimeComponent>(); }
    // The stored passed ids, as saved.
    [[nodiscard]] std::string Passed() const { return device->GetString(TutorialProgress::Key, ""); }
    [[nodiscard]] bool Stored(const std::string& id) const {
        return Passed().find('"' + id + '"') != std::string::npos;
    }
    // The "step" of every "tutorial" event the analytics got, in order.
    [[nodiscard]] std::vector<std::string> Steps() const { return TutorialSteps(*f->sink); }
    [[nodiscard]] int DailyMax() const {
        return location->Resolve<IDailyTasksService>()->MaxActiveOrdersCount();
    }
    [[nodiscard]] int Quests() const { return location->Resolve<IQuestService>()->QuestsCount().Value(); }
    [[nodiscard]] int Orders() const { return location->Resolve<ITaskService>()->GetOrders().Count(); }

    std::shared_ptr<eng::MemoryStorage> device;
    std::optional<GameFixture> f;
    eng::di::Container* location = nullptr;
    std::optional<Shown> popups;

private:
    void Start(const std::function<void()>& beforeStart) {
        f.emplace(eng::assets::AssetDatabase::DefaultContentRoot(), device);
        if (beforeStart) beforeStart();
        location = f->StartOnLocation();
        if (location) popups.emplace(*location);
    }
};

} // namespace game::test
