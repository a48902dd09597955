/*
 * Keeps the generator's availability up to date and runs one generation at a time. Initialize
 * subscribes to the board, the energy and the timer's capacity; the last two feed Recheck, which
 * combines them with the running flag into CanBeGenerated. GenerateNew raises that flag and hands
 * copies of the services to the coroutine Generate, which applies the spawn, charges for it if the
 * board shows the element, and lowers the flag through EndGeneration.
 */
#include "game/board/generators/BoardGeneratorBehaviour.h"

#include <exception>

#include "game/board/model/BoardConfigExtensions.h"

namespace game {
namespace {

// The Create of a spawn list, null when the spawn refused (a full board or a taken cell).
std::shared_ptr<IInstruction> FindCreate(const Instructions& instructions) {
    for (const auto& instruction : instructions)
        if (instruction && instruction->Type() == InstructionType::Create) return instruction;
    return nullptr;
}

// The board now holds what the Create put there.
bool WasProduced(IBoardService& boardService, const IInstruction& create) {
    // Looks at the board itself, since a Create in the applied list does not prove that the
    // element is there. The cell must hold the very id the Create names; a missing board or an
    // empty cell counts as not produced, so nothing is charged.
    const auto property = boardService.LoadBoard(create.BoardId());
    if (!property || !property->Value()) return false;
    const auto element = GetElement(*property->Value(), create.SourceCell());
    return element && element->ElementId() == create.SourceElementId();
}

} // namespace

void BoardGeneratorBehaviour::Initialize(std::string boardId, std::shared_ptr<ITimerService> timerService,
                                         std::shared_ptr<IBoardController> boardController,
                                         std::shared_ptr<IEnergyProvider> energyProvider,
                                         std::shared_ptr<IEnergyDecrementService> energyDecrementService,
                                         std::shared_ptr<IInstructionsProcessor> instructionsProcessor,
                                         std::shared_ptr<IBoardService> boardService) {
    // Drops the earlier subscriptions first, so that initialising again does not leave callbacks
    // of the previous board writing to this object.
    _disposables.Clear();
    _lifetime.Clear();
    _boardId = std::move(boardId);
    _timerService = std::move(timerService);
    _boardController = std::move(boardController);
    _energyProvider = std::move(energyProvider);
    _energyDecrementService = std::move(energyDecrementService);
    _instructionsProcessor = std::move(instructionsProcessor);
    _boardService = std::move(boardService);
    _canBeGenerated.SetValue(false);

    // This watch ends when the component is disabled, after which the id and level keep their last
    // values. The energy and capacity watches sit in _lifetime and go on.
    if (const auto board = _boardService->LoadBoard(_boardId)) {
        board
            ->Subscribe([this](const std::shared_ptr<const BoardConfigDto>& value) {
                if (!value) return;
                _generatorId =
                    value->GeneratorConfig() ? value->GeneratorConfig()->GeneratorID() : std::string();
                _generatorLevel = value->Level();
            })
            .AddTo(_disposables);
    }
    _timer = _timerService->LoadTimer(_boardId);
    // Without a timer neither watch below is set up, and AvailableItems reports 0.
    if (!_timer) return;
    _energyProvider->Value()
        .Subscribe([this](float energy) {
            // Energy is fractional: 0.9 is not enough for a cost of 1, while exactly 1 is.
            _isEnoughEnergy.SetValue(energy >= static_cast<float>(GenerateEnergyCost));
            Recheck();
        })
        .AddTo(_lifetime);
    _timer->CurrentCapacity()
        .Subscribe([this](int capacity) {
            _isEnoughItems.SetValue(capacity > 0);
            Recheck();
        })
        .AddTo(_lifetime);
}

// Has to run after every change to one of its three inputs, as CanBeGenerated is stored and not
// computed on reading.
void BoardGeneratorBehaviour::Recheck() {
    _canBeGenerated.SetValue(_isEnoughEnergy.Value() && _isEnoughItems.Value() && !_isGenerating);
}

eng::async::Task<> BoardGeneratorBehaviour::GenerateNew() {
    if (!_canBeGenerated.Value()) return {};
    // Set before the coroutine starts, so a second call made while the first is waiting returns an
    // empty task at the check above.
    _isGenerating = true;
    Recheck();
    Generation generation{_boardId,      _boardController,        _instructionsProcessor,
                          _timerService, _energyDecrementService, _boardService,
                          std::nullopt};
    // Only the first entry is used, and it is not removed here: the same spawn is forced again
    // until another list is assigned.
    if (!_whiteListElementIds.empty()) generation.forced = _whiteListElementIds.front();
    return Generate(std::move(generation), AliveFlag(), this);
}

// Static, with its arguments taken by value, because a coroutine keeps its parameters in its own
// frame: they stay valid across the co_await even if the component is gone by then.
eng::async::Task<> BoardGeneratorBehaviour::Generate(Generation generation, std::shared_ptr<bool> alive,
                                                     BoardGeneratorBehaviour* self) {
    IBoardController::InstructionsBuilder build =
        [processor = generation.processor, boardId = generation.boardId, forced = generation.forced]() {
            if (forced) return processor->CreateSpawnInstructions(boardId, forced->first, forced->second);
            return processor->CreateSpawnInstructions(boardId);
        };
    std::exception_ptr failure;
    bool produced = false;
    try {
        const eng::async::Task<Instructions> apply =
            generation.controller->ApplyInstructionsInTurn(std::move(build));
        const Instructions applied = co_await apply;
        const auto create = FindCreate(applied);
        produced = create && WasProduced(*generation.boardService, *create);
    } catch (...) {
        // Held back so that the generation can be ended first, then rethrown to whoever awaits the
        // task. As produced is still false, a failed spawn costs nothing.
        failure = std::current_exception();
    }
    if (produced) {
        // Charged while _isGenerating is still set, so a Recheck set off by the new capacity or
        // energy cannot allow another generation yet.
        generation.timerService->IncreaseCapacity(generation.boardId, -1);
        generation.energyDecrementService->Dec(GenerateEnergyCost);
    }
    // The component may have been destroyed during the wait, so self must not be touched before
    // this check.
    if (*alive) self->EndGeneration();
    if (failure) std::rethrow_exception(failure);
}

void BoardGeneratorBehaviour::EndGeneration() {
    // Cleared before Recheck, which would otherwise keep CanBeGenerated false.
    _isGenerating = false;
    Recheck();
}

} // namespace game
