#pragma once
// For the board tutorials on the running location: a game started over a device that holds the
// passed tutorials and the built buildings, with the player's drags and taps on what the tutorial
// points at, and what the tests read of the settlement.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryStorage.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/RectTransform.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/BoardElement.h"
#include "game/board/model/IBoardService.h"
#include "game/board/view/IBoardTutorial.h"
#include "game/ecs/components/LocationComponents.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/ui/Button.h"
#include "game/meta/daily/IDailyTasksService.h"
#include "game/meta/orders/OrderRecords.h"
#include "game/meta/quests/IQuestService.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/board/BoardLookup.h"
#include "game/tutorials/board/MergeCanvasHandler.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "game/ui/planes/PanelTemplates.h"
#include "tests/game/scenes/LocationRun.h"

namespace game::test {

// The saved buildings of a location where these buildings are built (at their first level).
[[nodiscard]] inline std::string BuiltBuildings(const std::vector<std::string>& keys) {
    std::string infos;
    for (const std::string& key : keys) {
        if (!infos.empty()) infos += ",";
        infos += R"({"buildingKey":")" + key +
                 R"(","isOpened":true,"buildingProcess":[{"Key":"upgrade_level","Value":"{\"value\":1}"}]})";
    }
    return R"({"locationConfig":[],"buildingInfos":[)" + infos + "]}";
}

struct BoardTutorialRun : LocationRun {
    static constexpr const char* BuildingsKey = "__location__building__l:location-1";

    // passed: the stored tutorial ids; built: the buildings standing; stored: further device
    // entries; beforeStart runs once the game is made, before it starts.
    BoardTutorialRun(const char* passed, const std::vector<std::string>& built,
                     const std::vector<std::pair<std::string, std::string>>& stored = {},
                     const std::function<void()>& beforeStart = {})
        : LocationRun(
              passed,
              [&built, &stored](eng::MemoryStorage& storage) {
                  storage.SetString(BuildingsKey, BuiltBuildings(built));
                  for (const auto& [key, value] : stored)
                      storage.SetString(key, value);
              },
              beforeStart) {}

    [[nodiscard]] static eng::Vector2 ScreenOf(const eng::GameObject* object) {
        const std::optional<eng::Vector2> at =
            object ? eng::InputReplay::ScreenPointOf(*object) : std::nullopt;
        EXPECT_TRUE(at.has_value());
        return at.value_or(eng::Vector2{});
    }
    // Where the open table's board picture shows the cell.
    [[nodiscard]] static eng::Vector2 CellOnScreen(int cell) {
        eng::GameObject* image = GameObjectIdentifier::Get(MergeTablePanelTemplate::BoardImageKey);
        IBoardTutorial* board = FindBoardTutorial();
        EXPECT_TRUE(image && board);
        eng::Vector2 viewport;
        if (!image || !board || !board->TryGetCellViewport(cell, viewport)) return {};
        const eng::Vector3 at = MergeCanvasHandler::GetWorldPositionByViewport(
            *image->GetComponent<eng::RectTransform>(), {viewport.x, viewport.y, 0});
        return {at.x, at.y};
    }
    // The event system, once input is back (it comes back a frame after the last lock goes).
    eng::EventSystem* Events() {
        Until([] { return eng::EventSystem::Current() != nullptr; }, 1);
        return eng::EventSystem::Current();
    }
    // A finger down at from, moved there in a few frames, up at to.
    void Drag(eng::Vector2 from, eng::Vector2 to) {
        eng::EventSystem* events = Events();
        ASSERT_NE(events, nullptr);
        events->PointerDown(0, from);
        f->Frames(1);
        for (int i = 1; i <= 10; ++i) {
            const float share = static_cast<float>(i) / 10;
            events->PointerMove(0, {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
            f->Frames(1);
        }
        events->PointerUp(0, to);
        f->Frames(2);
    }
    void Drag(const eng::GameObject* from, const eng::GameObject* to) { Drag(ScreenOf(from), ScreenOf(to)); }
    void Tap(const eng::GameObject* object) {
        const eng::Vector2 at = ScreenOf(object);
        eng::EventSystem* events = Events();
        // The buttons' one debounce outlives a game: a tap of a test before must not swallow this one.
        Button::SetLastClickTime(Button::NeverClicked);
        ASSERT_NE(events, nullptr);
        events->PointerDown(0, at);
        f->Frames(1);
        events->PointerUp(0, at);
        f->Frames(1);
    }

    // The element id in the cell of the board's read model; "" for an empty cell.
    [[nodiscard]] std::string Cell(const std::string& boardKey, int cell) const {
        const auto board = location->Resolve<IBoardService>()->LoadBoard(boardKey);
        const auto found = board && board->Value() ? board->Value()->GetCell(cell) : nullptr;
        return found && found->Element ? found->Element->ElementId() : "";
    }
    [[nodiscard]] std::vector<std::string> OrderBuildings() const {
        std::vector<std::string> buildings;
        for (const auto& order : location->Resolve<ITaskService>()->GetOrders<OrderModelReadOnlyUI>())
            buildings.push_back(order->BuildingId());
        return buildings;
    }
};

} // namespace game::test
