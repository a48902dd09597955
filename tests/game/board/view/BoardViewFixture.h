/*
 * Builds a complete board view inside a test scene and replaces its services with recorders that
 * tests can steer. `BoardFixture` registers the templates, wires the board's objects, subscribes
 * to selection changes and only then initializes the board and its backgrounds. Tests place
 * elements with `Add`, turn cells into pointer positions with `At` and read the results from the
 * public record lists. A drop goes from the board to `FakeProcessor`, which answers with
 * instructions, and on to `FakeBoardController`, which records them without touching any view.
 * Setting `hold` on the controller keeps that last step pending.
 */
#pragma once
// Fixtures of the board view tests: element, overlay, cell and selection templates, fakes of the
// board's services, and an open 7 x 6 board view built as the board view template builds it (its
// camera 10 units in front, drawing into a square texture), without a generator.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/instructions/IBoardController.h"
#include "game/board/instructions/IInstructionsProcessor.h"
#include "game/board/instructions/Instruction.h"
#include "game/board/model/IAlreadyViewedElements.h"
#include "game/board/view/BoardBehaviour.h"
#include "game/board/view/CellBackgroundBehaviour.h"
#include "game/board/view/ElementBehaviour.h"
#include "game/board/view/ModificatorBehaviour.h"
#include "game/board/view/RendererTextureProvider.h"
#include "game/board/view/SelectionBehaviour.h"
#include "game/foundation/events/BoardSelectionBus.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/random/GeneratorRandomService.h"
#include "tests/game/board/BoardFakes.h"
#include "tests/support/SceneTestUtil.h"

namespace game::test {

constexpr const char* ElementTemplate = "test/element";
constexpr const char* BlockerTemplate = "test/blocker";
constexpr const char* HiderTemplate = "test/hider";
// Has a renderer but neither `BlockerBehaviour` nor `HiderBehaviour`.
constexpr const char* BareOverlayTemplate = "test/bare-overlay";
constexpr const char* CellTemplate = "test/cell";
constexpr const char* SelectionTemplate = "test/selection";
// Shared by the board's destroy particle and the blocker's. The spawned object goes by the last
// part of the path, "destroy-effect".
constexpr const char* DestroyEffectTemplate = "test/destroy-effect";
// The move test gives an animated move twelve frames to finish, so a longer state may need a
// longer wait there.
constexpr float IdleLength = 0.125f; // seconds of the element's one animator state
constexpr int ElementOrder = 10;

// Each call makes new component objects, so elements built from separate calls share none of them.
inline MergeElementComponents Movable() {
    return {std::make_shared<IsDraggableComponent>(), std::make_shared<IsClickableComponent>()};
}

// Passing nullopt leaves the component without a view template; omitting the argument gives the
// test template.
inline std::shared_ptr<BlockerElementComponent> Blocker(std::optional<std::string> guid = BlockerTemplate) {
    auto blocker = std::make_shared<BlockerElementComponent>();
    blocker->BlockerViewGUID = std::move(guid);
    return blocker;
}

inline std::shared_ptr<HiderElementComponent> Hider(std::optional<std::string> guid = HiderTemplate) {
    auto hider = std::make_shared<HiderElementComponent>();
    hider->HiderViewGUID = std::move(guid);
    return hider;
}

// Carries order ids on the element itself; adding a view that has them turns its cell's background
// to Complete.
inline std::shared_ptr<ReadyForOrderComponent> Orders(std::vector<std::string> ids) {
    auto marks = std::make_shared<ReadyForOrderComponent>();
    marks->Orders = std::move(ids);
    return marks;
}

// The read model of an element "KVL_" + name; movable unless other components are given.
inline std::shared_ptr<BoardElementDto> Element(const std::string& name,
                                                MergeElementComponents components = Movable()) {
    return std::make_shared<BoardElementDto>("KVL_" + name, std::move(components));
}

inline std::shared_ptr<const ElementAnimationParameters> Bools(std::string name, bool value) {
    auto aparms = std::make_shared<ElementAnimationParameters>();
    aparms->BoolParameters[std::move(name)] = value;
    return aparms;
}

// Chains of elements "KVL_" + name, lowest first.
inline std::shared_ptr<FakeChains> Chains(const std::vector<std::vector<std::string>>& chains) {
    // The outer list holds chains and the inner lists their elements: `{{"a", "b", "c"}}` is one
    // chain of three, while `{{"a"}, {"b"}}` is two chains of one.
    auto provider = std::make_shared<FakeChains>();
    for (const auto& names : chains) {
        auto chain = std::make_shared<ElementsChain>();
        for (const std::string& name : names)
            chain->Chain.emplace_back(MakeElement(name));
        provider->chains.push_back(chain);
    }
    return provider;
}

// Records the lists it is given (a list built in turn is built at once: no call runs before it);
// while `hold` is set their tasks wait for it. An empty list built in turn is not recorded.
class FakeBoardController final : public IBoardController {
public:
    eng::async::Task<> ApplyInstructions(Instructions instructions) override {
        applied.push_back(std::move(instructions));
        return hold ? hold->GetTask() : eng::async::Task<>();
    }
    eng::async::Task<Instructions> ApplyInstructionsInTurn(InstructionsBuilder build) override {
        // Runs before any task exists, so an exception from the builder goes straight to the
        // caller instead of faulting a task.
        Instructions list = build();
        if (!list.empty()) applied.push_back(list);
        // An empty list completes at once even while `hold` is set.
        if (!hold || list.empty()) return eng::async::Task<Instructions>::FromResult(std::move(list));
        return Held(hold->GetTask(), std::move(list));
    }
    void ProvideWrapper(const std::shared_ptr<IInstructionWrapper>&) override {}

    std::vector<Instructions> applied;
    // Read at the time of a call, so call `emplace()` before the drop that should stay pending,
    // then `TrySetResult` or `TrySetException` to end it. A source completes only once, so holding
    // another drop takes a new `emplace()`.
    std::optional<eng::async::TaskCompletionSource<>> hold;

private:
    // A coroutine with parameters taken by value, so the gate and the list live in its frame while
    // it is suspended. If the gate fails, `co_await` rethrows and the returned task fails with the
    // same exception.
    static eng::async::Task<Instructions> Held(eng::async::Task<> gate, Instructions list) {
        co_await gate;
        co_return list;
    }
};

// Answers every drop with `moves` (a [None] by default) and records the drops.
class FakeProcessor final : public IInstructionsProcessor {
public:
    std::optional<Instructions> CreateMoveInstructions(const std::string&, int sourceCell,
                                                       int targetCell) override {
        drops.emplace_back(sourceCell, targetCell);
        // An engaged `moves`, even an empty one, is copied out for each drop. Unset, it yields a
        // list with one None, which is not empty and so gets recorded by the controller. No path
        // returns nullopt, so this fake never refuses a drop that way.
        if (moves) return moves;
        return Instructions{std::make_shared<Instruction>(InstructionType::None)};
    }
    Instructions CreateSpawnInstructions(const std::string&) override { return {}; }
    Instructions CreateSpawnInstructions(const std::string&, int, const std::string&) override { return {}; }
    Instructions CreateAssignOrderInstructions(const std::string&, int,
                                               const std::vector<std::string>&) override {
        return {};
    }
    Instructions CreateUnassignOrderInstructions(const std::string&, int,
                                                 const std::vector<std::string>&) override {
        return {};
    }
    Instructions CreateDestroyInstructions(const std::string&, int) override { return {}; }

    // Source and target cells in call order, as the processor received them. They can be the
    // reverse of the pointer's path, since the board exchanges the two for a tutorial's pair
    // dragged backwards.
    std::vector<std::pair<int, int>> drops;
    std::optional<Instructions> moves;
};

class FakeViewedElements final : public IAlreadyViewedElementsWritable {
public:
    void OpenedElementsForBoard(const std::string& boardKey, const std::string& resourceKey) override {
        recorded.emplace_back(boardKey, resourceKey);
    }
    // Board id and element id in call order, duplicates kept, so the size counts the calls.
    std::vector<std::pair<std::string, std::string>> recorded;
};

// The templates of elements, overlays, cells and the selection frame, for the life of a test.
class ViewTemplates {
public:
    ViewTemplates()
        : _element(ElementTemplate,
                   [](eng::GameObject& root) {
                       root.AddComponent<eng::SpriteRenderer>().SetSprite("element");
                       root.GetComponent<eng::SpriteRenderer>()->SetSortingOrder(ElementOrder);
                       auto controller = std::make_shared<eng::AnimatorController>();
                       controller->AddState("Idle", IdleLength, true);
                       for (const char* trigger : {"merge_item", "produce_item", "hint", "idle"})
                           controller->AddParameter(trigger, eng::AnimatorParameterType::Trigger);
                       controller->AddParameter("isHint", eng::AnimatorParameterType::Bool);
                       root.AddComponent<eng::Animator>().SetController(controller);
                       root.AddComponent<ElementBehaviour>();
                   }),
          _blocker(BlockerTemplate,
                   [](eng::GameObject& root) {
                       root.AddComponent<eng::SpriteRenderer>().SetSprite("lock");
                       root.AddComponent<BlockerBehaviour>()._destroyParticleHandler = DestroyEffectTemplate;
                   }),
          _hider(HiderTemplate,
                 [](eng::GameObject& root) {
                     root.AddComponent<eng::SpriteRenderer>().SetSprite("cover");
                     root.AddComponent<HiderBehaviour>();
                 }),
          _bare(BareOverlayTemplate, [](eng::GameObject& root) { root.AddComponent<eng::SpriteRenderer>(); }),
          _cell(
              CellTemplate,
              [](eng::GameObject& root) {
                  root.AddComponent<eng::SpriteRenderer>().SetSprite("cell");
                  auto controller = std::make_shared<eng::AnimatorController>();
                  for (const char* state : {"Start", "Idle", "Complete", "CompleteImmediatly", "Uncomplete"})
                      controller->AddState(state, 1);
                  root.AddComponent<eng::Animator>().SetController(controller);
                  auto& cell = root.AddComponent<CellBackgroundBehaviour>();
                  eng::GameObject& locker = root.CreateChild("Locker");
                  // Starts inactive, so a new cell does not show its lock.
                  locker.SetActive(false);
                  cell.visualLocker = &locker;
              }),
          _selection(SelectionTemplate,
                     [](eng::GameObject& root) { root.AddComponent<eng::SpriteRenderer>(); }),
          _effect(DestroyEffectTemplate, [](eng::GameObject&) {}) {}

private:
    eng::test::ScopedTemplate _element;
    eng::test::ScopedTemplate _blocker;
    eng::test::ScopedTemplate _hider;
    eng::test::ScopedTemplate _bare;
    eng::test::ScopedTemplate _cell;
    eng::test::ScopedTemplate _selection;
    eng::test::ScopedTemplate _effect;
};

// A new element view showing the element (not on any board).
inline ElementBehaviour& MakeView(std::shared_ptr<const BoardElementDto> element) {
    // Finds the template by name, so a `ViewTemplates` must be alive. The scene holds the object;
    // the caller only borrows the reference.
    eng::GameObject* object = eng::Instantiate(ElementTemplate);
    auto* view = object->GetComponent<ElementBehaviour>();
    view->Init(std::move(element));
    return *view;
}

// An open 7 x 6 board view at `position`, with its services faked, cell backgrounds and no
// elements; the selection announcements are recorded as "cell:element" or "none".
class BoardFixture : public eng::test::SceneFixture {
public:
    static constexpr const char* BoardId = "Board_test";

    explicit BoardFixture(std::shared_ptr<IElementsChainProvider> chains = Chains({{"a", "b", "c"}}),
                          eng::Vector3 position = {0, 0, 0}) {
        eng::GameObject& root = Root("BoardView");
        root.transform().SetPosition(position);
        board = &root.AddComponent<BoardBehaviour>();
        auto& provider = root.AddComponent<RendererTextureProvider>();
        // The square texture gives the camera an aspect of 1, so the orthographic size comes to 7
        // / 1 * 0.5 + 0.5 = 4, where the last 0.5 is `additionalCameraSize`. The viewport
        // positions in the input tests rest on this value.
        provider.texture = eng::RenderTexture::Create(512, 512, "board");
        eng::GameObject& cameraObject = root.CreateChild("Camera");
        cameraObject.transform().SetLocalPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<eng::Camera>();
        camera->SetOrthographic(true);
        eng::GameObject& elements = root.CreateChild("Elements");
        auto& selection = root.CreateChild("Selection").AddComponent<SelectionBehaviour>();
        selection.selectionTemplate = SelectionTemplate;

        board->rendererTextureProvider = &provider;
        board->additionalCameraSize = 0.5f;
        board->renderCamera = camera;
        board->elementsParent = &elements;
        board->elementSize = 0.9f;
        board->_selectionBehaviour = &selection;
        board->_destroyParticle = DestroyEffectTemplate;

        // Subscribed before `Initialize`, so announcements made during set-up would be recorded
        // too. The callback captures `this`, so the fixture must stay where it was constructed.
        _selectionChanges =
            buses->Get(BoardSelectionBus::Context::BoardSelection)
                .OnTriggeredKey(BoardSelectionBus::Events::SelectionChanged)
                .Subscribe([this](const std::shared_ptr<BusData>& data) {
                    // The cast gives null both for missing data and for data of another type;
                    // either is recorded as "none".
                    const auto* change = dynamic_cast<const BoardSelectionEventData*>(data.get());
                    selections.push_back(change ? std::to_string(change->CellId) + ":" + change->ElementId
                                                : "none");
                });
        auto initialize = board->Initialize(
            {7, 6}, nullptr, std::move(chains), controller, buses, nullptr, nullptr, processor, viewed,
            nullptr, std::make_shared<GeneratorRandomService>(eng::Random::Shared()), BoardId);
        board->SetupBackground({TemplateReference(CellTemplate)});
    }

    // Puts a new view of the element into the cell, as the board controller does.
    ElementBehaviour& Add(int cell, std::shared_ptr<const BoardElementDto> element) {
        ElementBehaviour& view = MakeView(std::move(element));
        // The view is returned whether or not the board accepted it, so check `ElementAt` when
        // that matters. The reference dangles once the view has been removed and destroyed.
        auto add = board->AddElement(cell, &view, nullptr);
        return view;
    }

    // The viewport position of the cell's centre.
    [[nodiscard]] eng::Vector2 At(int cell) const {
        // An id off the board gives (0, 0), because `TryGetCellViewport` clears its output on
        // failure. That corner of the viewport lies outside the board.
        eng::Vector2 viewport;
        board->TryGetCellViewport(cell, viewport);
        return viewport;
    }

    [[nodiscard]] bool Shown(int cell) const {
        // False for an empty cell as well as for a hidden view.
        const ElementBehaviour* view = board->ElementAt(cell);
        return view && view->SpriteRenderer()->Enabled();
    }

    // Declared ahead of the services and so destroyed after them; the templates are in place
    // before the constructor body instantiates anything.
    ViewTemplates templates;
    std::shared_ptr<EventBusesProvider> buses = std::make_shared<EventBusesProvider>();
    std::shared_ptr<FakeBoardController> controller = std::make_shared<FakeBoardController>();
    std::shared_ptr<FakeProcessor> processor = std::make_shared<FakeProcessor>();
    std::shared_ptr<FakeViewedElements> viewed = std::make_shared<FakeViewedElements>();
    BoardBehaviour* board = nullptr;
    eng::Camera* camera = nullptr;
    std::vector<std::string> selections;

private:
    // Declared last and so destroyed first, before the `selections` list its callback appends to.
    eng::rx::Subscription _selectionChanges;
};

} // namespace game::test
