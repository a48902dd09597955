/*
 * Lets a test stand on both sides of a board tutorial: FakeBoardService feeds it board contents,
 * and RecordingBoardTutorial keeps the restrictions it sends back. Each Put publishes a whole new
 * read model, so code observing the board property reacts within that call. For the click and move
 * lists the recorder holds the last value beside a count of assignments, which tells a list that
 * was never set from one that was set and then lifted. ShownPanel and OrderOf supply ready-made
 * inputs.
 */
#pragma once
// For the board tutorials' tests: an analytics adapter that drops the events, a board whose read
// model is set by hand, a tutorial port that records the restrictions it is given, a shown panel
// and an order's record.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/rx/ReactiveProperty.h"
#include "game/board/model/BoardConfig.h"
#include "game/board/model/BoardElement.h"
#include "game/board/model/IBoardService.h"
#include "game/board/view/IBoardTutorial.h"
#include "game/foundation/contracts/IPlanesController.h"
#include "game/meta/orders/IOrdersSyncable.h"
#include "game/meta/orders/OrderRecords.h"
#include "game/services/analytics/IAnalyticsAdapter.h"

namespace game::test {

class NullAnalytics final : public IAnalyticsAdapter {
public:
    void SendEvent(const EventBase&) override {}
    void SendEvent(AnalyticsNetwork, const EventBase&) override {}
};

class FakeBoardService final : public IBoardService {
public:
    // Every cell starts empty. Publishing here means the property holds a board from the start, so
    // a subscriber never meets the null it was created with.
    explicit FakeBoardService(std::string key, int cells) : _key(std::move(key)), _elements(cells) {
        Publish();
    }

    // Any id but the key given at construction yields null, which is how a test gets a missing
    // board. For the right id the one shared property is returned, so callers see later Put calls
    // too.
    std::shared_ptr<BoardProperty> LoadBoard(const std::string& id) override {
        return id == _key ? _property : nullptr;
    }
    void UpdateBoard(std::shared_ptr<BoardConfigSerializable>) override {}

    // Puts the element into the cell ("" empties it) and publishes the board.
    void Put(int cell, std::string elementId, MergeElementComponents components = {}) {
        // at() throws for a cell outside the board, before components or the published board
        // change. A negative cell becomes a huge index in the cast and throws as well.
        _elements.at(static_cast<size_t>(cell)) = std::move(elementId);
        // Components are replaced together with the element: a Put without them uncovers a cell
        // that an earlier Put had covered.
        _components[cell] = std::move(components);
        Publish();
    }

private:
    // Builds the read model afresh from _elements and _components, so boards handed out earlier
    // stay as they were. A cell's id is its index, and an empty cell is present in the list with a
    // null element.
    void Publish() {
        std::vector<std::shared_ptr<BoardCellDto>> cells;
        for (size_t i = 0; i < _elements.size(); ++i) {
            auto element =
                _elements[i].empty()
                    ? nullptr
                    : std::make_shared<BoardElementDto>(_elements[i], _components[static_cast<int>(i)]);
            cells.push_back(std::make_shared<BoardCellDto>(static_cast<int>(i), element));
        }
        _property->SetValue(std::make_shared<BoardConfigDto>(_key, static_cast<int>(_elements.size()), 1, 1,
                                                             nullptr, std::move(cells)));
    }

    std::string _key;
    std::vector<std::string> _elements;
    std::map<int, MergeElementComponents> _components;
    std::shared_ptr<eng::rx::ReactiveProperty<std::shared_ptr<const BoardConfigDto>>> _property =
        std::make_shared<eng::rx::ReactiveProperty<std::shared_ptr<const BoardConfigDto>>>(nullptr);
};

class RecordingBoardTutorial final : public IBoardTutorial {
public:
    // An empty optional is stored as it comes and means that the restriction is lifted; the count
    // rises for setting and lifting alike.
    void AssingClickWhitelist(std::optional<std::vector<int>> cellIds) override {
        click = std::move(cellIds);
        ++clickChanges;
    }
    void AssignMoveWhiteList(std::optional<std::vector<int>> cellIds) override {
        move = std::move(cellIds);
        ++moveChanges;
    }
    void StopHintAnimations() override { ++hintStops; }
    void ResetHint() override {}
    void AssignGeneratorWhiteList(GeneratorWhiteList elements) override { generator = std::move(elements); }
    void UpdateLockView() override { ++lockViewUpdates; }
    // Cells lie on one line, 0.1 apart: cell 3 gives {0.3, 0.5}. Ids 0 to 99 are accepted whatever
    // the board's size, and viewport is written even when the answer is false.
    bool TryGetCellViewport(int cellId, eng::Vector2& viewport) const override {
        viewport = {0.1f * static_cast<float>(cellId), 0.5f};
        return cellId >= 0 && cellId < 100;
    }

    std::optional<std::vector<int>> click;
    std::optional<std::vector<int>> move;
    GeneratorWhiteList generator;
    int clickChanges = 0;
    int moveChanges = 0;
    int hintStops = 0;
    int lockViewUpdates = 0;
};

// A panel on screen with its view, shown and hidden at once.
class ShownPanel final : public IPanelController {
public:
    // The view is not owned and has to outlive the panel.
    explicit ShownPanel(IPanelView* view) : _view(view) {}
    [[nodiscard]] IPanelView* View() const override { return _view; }
    eng::async::Task<> Show(bool) override { co_return; }
    eng::async::Task<> Hide(bool) override { co_return; }

private:
    IPanelView* _view;
};

// The sawmill's order of these elements, none of them done.
inline OrderReadOnlyPtr OrderOf(const std::string& id, const std::vector<std::string>& elements) {
    std::vector<std::shared_ptr<const OrderItemReadOnlyUI>> items;
    for (const std::string& element : elements)
        items.push_back(
            std::make_shared<OrderItemReadOnlyUI>(element, std::make_shared<BoolProperty>(false), ""));
    return std::make_shared<OrderModelReadOnlyUI>(id, "sawmill", "", "",
                                                  std::make_shared<BoolProperty>(false), std::move(items));
}

} // namespace game::test
