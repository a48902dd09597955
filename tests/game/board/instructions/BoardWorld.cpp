/*
 * Builds a small board game around the real board, timer and dispatcher services, with fakes for
 * the designer data, the element chains, the catalogue and the views. The constructor prepares the
 * elements and chains; a test then adds its boards, calls Start() to make the services, and goes
 * on with Open(), Apply() and the readers Board() and At(). Stop() drops the services but keeps
 * the data they were built on, so a second Start() can pick up what was stored. The board views
 * write to a journal inside the world, which therefore has to outlive them.
 */
#include "tests/game/board/instructions/BoardWorld.h"

namespace game::test {

eng::async::Task<std::shared_ptr<const BoardElementScriptable>>
FakeElementsCatalogue::GetElementConfig(std::string elementId) {
    return Find(this, std::move(elementId));
}

// std::move is only a cast, so the id is still read from the element before the assignment takes
// the pointer over. Adding an id again replaces the earlier element.
void FakeElementsCatalogue::Add(std::shared_ptr<const BoardElementScriptable> element) {
    elements[element->ID()] = std::move(element);
}

// The id is taken by value so that it lives in the coroutine while it waits; the catalogue is a
// plain pointer and must outlive a pending lookup.
eng::async::Task<std::shared_ptr<const BoardElementScriptable>>
FakeElementsCatalogue::Find(FakeElementsCatalogue* self, std::string elementId) {
    // With a gate set, a lookup stays pending until the test completes the gate; without one it
    // runs through at once.
    if (self->gate) {
        const eng::async::Task<> wait = self->gate->GetTask();
        co_await wait;
    }
    // Looked up after the wait, so elements added in the meantime are found. An unknown id gives
    // null.
    const auto it = self->elements.find(elementId);
    co_return it == self->elements.end() ? nullptr : it->second;
}

// The services are made here rather than where they are declared, so that a test file including the
// world does not compile their construction.
BoardWorld::BoardWorld()
    : elementTemplate(ElementViewTemplate,
                      [](eng::GameObject& root) { root.AddComponent<FakeElementView>(); }),
      viewTemplate(BoardViewTemplate,
                   [this](eng::GameObject& root) { root.AddComponent<FakeBoardView>().journal = &journal; }),
      a1(MakeElement("a1")), a2(MakeElement("a2")), a3(MakeElement("a3")), b1(MakeElement("b1")),
      storage(std::make_shared<eng::MemoryStorage>()), data(std::make_shared<DataManager>(storage)),
      designer(std::make_shared<FakeBoardConfigProvider>()), chains(std::make_shared<FakeChains>()),
      catalogue(std::make_shared<FakeElementsCatalogue>()),
      activeBoards(std::make_shared<ActiveBuildingsGUIDProvider>()),
      buses(std::make_shared<EventBusesProvider>()), energy(std::make_shared<EnergyProvider>()),
      viewed(std::make_shared<FakeAlreadyViewed>()), assets(std::make_shared<eng::assets::AssetDatabase>()),
      random(std::make_shared<GeneratorRandomService>(eng::Random::Shared())) {
    // All four share one view template, so the elements differ by id and chain, not by what is
    // shown.
    for (const auto& element : {a1, a2, a3, b1}) {
        element->View = TemplateReference(ElementViewTemplate);
        catalogue->Add(element);
    }
    // The chain a1, a2, a3 gives both kinds of equal pairs: two a1 merge into a2, while two a3
    // have nothing after them.
    auto chain = std::make_shared<ElementsChain>();
    for (const auto& element : {a1, a2, a3})
        chain->Chain.emplace_back(element);
    chains->chains.push_back(chain);
    // b1 is alone in its chain, which makes it the piece that merges with nothing.
    auto single = std::make_shared<ElementsChain>();
    single->Chain.emplace_back(b1);
    chains->chains.push_back(single);
}

BoardWorld::~BoardWorld() = default;

// Call before Start(), as the tests do. Each board gets its own generator, "gen-A" for board "A",
// built for a1 with the given models. An inactive board is known to the designer data but not
// listed among the active ones.
void BoardWorld::AddBoard(std::string id, std::vector<BoardCellScriptable> cells, bool active,
                          std::vector<GeneratorModelScriptable> models) {
    auto board = MakeBoard(id, std::move(cells));
    auto generator = MakeGenerator("gen-" + id, a1);
    generator->Models = std::move(models);
    board->GeneratorConfig = AssetRef<GeneratorConfigScriptable>(generator);
    designer->configs.push_back(board);
    // The id is moved away only here, after the board and the generator have used it.
    if (active) activeBoards->AddKey(std::move(id));
}

// The order follows the dependencies: the timers take the board service, and the dispatcher takes
// both.
void BoardWorld::Start() {
    boardService = std::make_shared<BoardService>(designer, data, catalogue, activeBoards,
                                                  LocationIdWrapper("location-1"));
    timers = std::make_shared<TimerService>(boardService, data, buses, std::make_shared<DeltaTimeProvider>(),
                                            scene.t.app().ClockPtr(), LocationIdWrapper("location-1"));
    // The energy object is passed twice because it serves both as the provider and as the service
    // that counts what is spent.
    dispatcher = std::make_shared<BoardDispatcher>(designer, catalogue, chains, boardService, timers, energy,
                                                   energy, buses, viewed, activeBoards, assets, random,
                                                   TemplateReference(BoardViewTemplate));
}

// Goes backwards through Start(), since the dispatcher holds the other two and the timers hold the
// board service. Each is disposed explicitly before its pointer is reset, and the checks allow a
// call without a Start().
void BoardWorld::Stop() {
    dispatcher.reset();
    if (timers) timers->Dispose();
    timers.reset();
    if (boardService) boardService->Dispose();
    boardService.reset();
}

// Gives null when the view is not there after three frames, which is what happens while the
// catalogue's gate or another wait holds the opening up.
FakeBoardView* BoardWorld::Open(const std::string& boardId) {
    auto opening = dispatcher->CreateBoardView(boardId, eng::Vector3{0, 0, 0});
    scene.Frames(3);
    return opening.IsCompleted() ? dynamic_cast<FakeBoardView*>(opening.Result()) : nullptr;
}

std::shared_ptr<const BoardConfigDto> BoardWorld::Board(const std::string& boardId) const {
    const auto property = boardService->LoadBoard(boardId);
    return property ? property->Value() : nullptr;
}

// An unknown board and an empty cell both give an empty string, so a test can compare the result
// directly with an id such as "KVL_a1".
std::string BoardWorld::At(const std::string& boardId, int cell) const {
    const auto board = Board(boardId);
    const auto element = board ? GetElement(*board, cell) : nullptr;
    return element ? element->ElementId() : std::string();
}

// Runs frames until the dispatcher has finished the list, 60 at most, so a call that never ends
// fails the test instead of hanging it.
void BoardWorld::Apply(Instructions instructions) {
    auto task = dispatcher->ApplyInstructions(std::move(instructions));
    for (int i = 0; i < 60 && !task.IsCompleted(); ++i)
        scene.Frame();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
}

// Sets all the fields whatever the type, so a test can also build instructions that the processor
// would not.
std::shared_ptr<Instruction> BoardWorld::Make(InstructionType type, const std::string& boardId, int source,
                                              int target, std::string elementId) const {
    auto instruction = std::make_shared<Instruction>(type);
    instruction->SetBoardId(boardId).SetSourceCellId(source).SetTargetCellId(target).SetSourceEelementId(
        std::move(elementId));
    return instruction;
}

} // namespace game::test
