/*
 * Answers questions about a generator id from two sources. The configuration and the icon come
 * from the asset in the generators list; the timer, the capacity and the level belong to a board,
 * so those calls first find the owning board and then ask the timer or board service by board id.
 * An id that can't be resolved ends in a null, an empty value or -1, not an exception.
 */
#include "game/board/generators/GeneratorService.h"

#include <utility>

#include "engine/core/Log.h"

namespace game {

GeneratorService::GeneratorService(std::shared_ptr<const GeneratorsList> generatorsList,
                                   std::shared_ptr<IBoardService> boardService,
                                   std::shared_ptr<ITimerService> timerService,
                                   std::shared_ptr<IBoardConfigProvider> boardConfigProvider,
                                   LocationIdWrapper locationId)
    : _generatorsList(std::move(generatorsList)), _boardService(std::move(boardService)),
      _timerService(std::move(timerService)), _boardConfigProvider(std::move(boardConfigProvider)),
      _locationId(locationId.Value()) {}

std::shared_ptr<const GeneratorConfigScriptable>
GeneratorService::FindGenerator(const std::string& generatorId) const {
    if (generatorId.empty()) return nullptr;
    // A missing list is treated like an unknown id: null and an error line.
    auto generator = _generatorsList ? _generatorsList->Get(generatorId) : nullptr;
    if (!generator) eng::Log::Error("Generator {0} is not in the generators list", generatorId);
    return generator;
}

std::string GeneratorService::OwningBoard(const std::string& generatorId) const {
    if (generatorId.empty()) return {};
    // Scans the configs on every call, skipping null boards and boards without a generator. If two
    // boards share a generator id, the earlier one wins.
    for (const auto& board : _boardConfigProvider->LoadAllConfigs())
        if (board && board->GeneratorConfig && board->GeneratorConfig->GeneratorID() == generatorId)
            return board->BoardId;
    eng::Log::Error("Generator {0} belongs to no board of location {1}", generatorId, _locationId);
    return {};
}

std::shared_ptr<GeneratorConfigDto> GeneratorService::LoadGenerator(const std::string& generatorId) const {
    const auto generator = FindGenerator(generatorId);
    // Goes through the saved form, which adds the id's prefix, and builds a new read model on each
    // call.
    return generator ? generator->ToSerializable()->ToDto() : nullptr;
}

TemplateReference GeneratorService::LoadGeneratorIcon(const std::string& generatorId) const {
    const auto generator = FindGenerator(generatorId);
    return generator ? generator->GeneratorIcon : TemplateReference();
}

std::shared_ptr<TimerDTO> GeneratorService::LoadTimer(const std::string& generatorId) {
    const std::string board = OwningBoard(generatorId);
    return board.empty() ? nullptr : _timerService->LoadTimer(board);
}

void GeneratorService::IncreaseCapacity(const std::string& generatorId, int restoreCapacity) {
    const std::string board = OwningBoard(generatorId);
    if (board.empty()) return;
    _timerService->IncreaseCapacity(board, restoreCapacity);
    // Sent after the timer service has been called, so a subscriber that reads the capacity finds
    // the change already requested. A generator without a board sends nothing.
    _onRestoredGenerator.OnNext(generatorId);
}

int GeneratorService::GetGeneratorLevel(const std::string& generatorId) const {
    const std::string board = OwningBoard(generatorId);
    if (board.empty()) return -1;
    const auto property = _boardService->LoadBoard(board);
    // A board that can't be loaded also gives -1, a level for which GeneratorConfigDto::GetLevel
    // returns null.
    return property && property->Value() ? property->Value()->Level() : -1;
}

} // namespace game
