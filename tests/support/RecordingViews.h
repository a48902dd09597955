/*
 * Stands in for views and services so that simulation code can run without a real scene. The views
 * hand out lists of raw handler pointers, and a call on a handler appends one line to the journal
 * the test passed in. Views given the same journal therefore leave one ordered record across all
 * of them. The level handler and the board service use no journal: they keep counters and values
 * that a test reads directly.
 */
#pragma once
// Recording doubles of the scene side that the simulation drives: element views with their
// visibility handlers, a building view with its ready-for-upgrade and upgrade handlers, a level
// handler, and a board service. Every call is written to a shared journal as text
// ("bed-1 open", "sawmill close now", "sawmill ready 2 yes", "sawmill upgrade 3"), so a test reads
// what reached the scene and in which order. Header-only; the real views plug into the same
// interfaces.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/board/model/IBoardService.h"
#include "game/foundation/contracts/BuildingViewContracts.h"

namespace game::test {

using Journal = std::vector<std::string>;

// Open and Close write their line first and return a task that is already completed, so a caller
// awaiting it has no animation to wait for. With the name "bed-1", Open(true) writes "bed-1 open
// now" and Open(false) writes "bed-1 open".
class RecordingVisibilityHandler final : public IElementVisibilityHandler {
public:
    RecordingVisibilityHandler(Journal& journal, std::string name)
        : _journal(&journal), _name(std::move(name)) {}
    eng::async::Task<> Open(bool isImmediately) override {
        _journal->push_back(_name + " open" + (isImmediately ? " now" : ""));
        return eng::async::Task<>::Completed();
    }
    eng::async::Task<> Close(bool isImmediately) override {
        _journal->push_back(_name + " close" + (isImmediately ? " now" : ""));
        return eng::async::Task<>::Completed();
    }

private:
    // Not owned: the journal must outlive the handler.
    Journal* _journal;
    std::string _name;
};

// The visibility handlers of one element view, one per name given.
class RecordingElementViewBase {
public:
    RecordingElementViewBase(Journal& journal, const std::vector<std::string>& handlerNames) {
        for (const std::string& name : handlerNames) {
            _owned.push_back(std::make_unique<RecordingVisibilityHandler>(journal, name));
            // The raw pointer stays valid when _owned grows, because the vector moves the
            // unique_ptrs and not the handlers they own.
            _handlers.push_back(_owned.back().get());
        }
    }

protected:
    std::vector<std::unique_ptr<RecordingVisibilityHandler>> _owned;
    std::vector<IElementVisibilityHandler*> _handlers;
};

class RecordingBedView final : public IBedView, private RecordingElementViewBase {
public:
    RecordingBedView(Journal& journal, const std::string& name) : RecordingElementViewBase(journal, {name}) {}
    [[nodiscard]] const std::vector<IElementVisibilityHandler*>& VisibilityHandlers() const override {
        return _handlers;
    }
    // There is no scene object behind the bed, so code that asks for either transform gets null.
    [[nodiscard]] eng::Transform* StandTransform() const override { return nullptr; }
    [[nodiscard]] eng::Transform* SleepTransform() const override { return nullptr; }
};

class RecordingThingView final : public IThingView, private RecordingElementViewBase {
public:
    RecordingThingView(Journal& journal, const std::string& name)
        : RecordingElementViewBase(journal, {name}) {}
    [[nodiscard]] const std::vector<IElementVisibilityHandler*>& VisibilityHandlers() const override {
        return _handlers;
    }
};

// Acts as its own ready and upgrade handler, while its visibility handler is a separate object
// from the base. All of them write under the same name to the same journal, so the lines of one
// building can be compared in order.
class RecordingBuildView final : public ILocationBuildView,
                                 public IReadyForUpgradeHandler,
                                 public IBuildUpgradeHandler,
                                 private RecordingElementViewBase {
public:
    // The base copies the name before _name takes it by move, since bases are initialised before
    // members.
    RecordingBuildView(Journal& journal, std::string name)
        : RecordingElementViewBase(journal, {name}), _journal(&journal), _name(std::move(name)) {}
    [[nodiscard]] const std::vector<IElementVisibilityHandler*>& VisibilityHandlers() const override {
        return _handlers;
    }
    [[nodiscard]] eng::Transform* InfoRoot() const override { return nullptr; }
    [[nodiscard]] const std::vector<IBuildUpgradeHandler*>& UpgradeHandlers() const override {
        return _upgrade;
    }
    [[nodiscard]] const std::vector<IReadyForUpgradeHandler*>& ReadyForUpgradeHandlers() const override {
        return _ready;
    }
    // The two Process overloads differ only in the flag. For "sawmill", Process(3, false) writes
    // "sawmill ready 3 no", and Process(3) writes "sawmill upgrade 3".
    void Process(int level, bool isReady) override {
        _journal->push_back(_name + " ready " + std::to_string(level) + (isReady ? " yes" : " no"));
    }
    void Process(int level) override { _journal->push_back(_name + " upgrade " + std::to_string(level)); }

private:
    Journal* _journal;
    std::string _name;
    // Both lists hold this object's own address, so the view must stay where it was constructed.
    std::vector<IBuildUpgradeHandler*> _upgrade{this};
    std::vector<IReadyForUpgradeHandler*> _ready{this};
};

// Upgrade only counts the call and leaves Level as it is; a test that needs a new level sets it
// through the reference. Level and MaxLevel start at -1, and IsAllowedToLevelUp stays false
// because nothing here changes it.
class RecordingLevelHandler final : public IUpgradeLevelHandler {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& IsAllowedToLevelUp() const override {
        return _allowed;
    }
    [[nodiscard]] eng::rx::ReactiveProperty<int>& Level() override { return _level; }
    [[nodiscard]] eng::rx::ReactiveProperty<int>& MaxLevel() override { return _maxLevel; }
    void Upgrade() override { ++upgrades; }

    int upgrades = 0;

private:
    eng::rx::ReactiveProperty<bool> _allowed{false};
    eng::rx::ReactiveProperty<int> _level{-1};
    eng::rx::ReactiveProperty<int> _maxLevel{-1};
};

// Boards by id, as the board service keeps them; counts the updates.
class RecordingBoardService final : public IBoardService {
public:
    void Add(const BoardConfigSerializable& board) {
        // Puts a new property under the id, even when one is there already. A property loaded
        // earlier keeps its old board and reports no change, so call LoadBoard again to see the
        // new one.
        _boards[board.BoardId] =
            std::make_shared<eng::rx::ReactiveProperty<std::shared_ptr<const BoardConfigDto>>>(board.ToDto());
    }
    [[nodiscard]] std::shared_ptr<BoardProperty> LoadBoard(const std::string& boardId) override {
        const auto found = _boards.find(boardId);
        // An unknown id gives null, not an empty property.
        return found == _boards.end() ? nullptr : found->second;
    }
    void UpdateBoard(std::shared_ptr<BoardConfigSerializable> board) override {
        // Counts only calls to UpdateBoard; boards a test seeds through Add leave it at 0. The
        // board must not be null.
        ++updates;
        Add(*board);
    }
    [[nodiscard]] int Level(const std::string& boardId) const {
        // Throws std::out_of_range when no board was added under the id, unlike LoadBoard.
        return _boards.at(boardId)->Value()->Level();
    }

    int updates = 0;

private:
    std::map<std::string, std::shared_ptr<eng::rx::ReactiveProperty<std::shared_ptr<const BoardConfigDto>>>>
        _boards;
};

} // namespace game::test
