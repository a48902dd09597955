/*
 * Declares the generator service, which joins the generators list, the boards and their timers
 * under one generator id. It keeps no generator state of its own: each call looks the id up again,
 * and the one thing it publishes itself is the restored event.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/rx/Subject.h"
#include "game/board/generators/IGeneratorService.h"
#include "game/board/generators/ITimerService.h"
#include "game/board/model/IBoardConfigProvider.h"
#include "game/board/model/IBoardService.h"
#include "game/board/model/LocationIdWrapper.h"
#include "game/board/model/MergeElementsList.h"

namespace game {

class GeneratorService final : public IGeneratorService {
public:
    using Inject = eng::di::Deps<const GeneratorsList, IBoardService, ITimerService, IBoardConfigProvider>;
    // The first four arguments follow the order of Inject; locationId is not in that list.
    GeneratorService(std::shared_ptr<const GeneratorsList> generatorsList,
                     std::shared_ptr<IBoardService> boardService, std::shared_ptr<ITimerService> timerService,
                     std::shared_ptr<IBoardConfigProvider> boardConfigProvider, LocationIdWrapper locationId);

    // Hands out an observable, so outside code can listen but only this class can send.
    [[nodiscard]] eng::rx::Observable<std::string> OnRestoredGenerator() const override {
        return _onRestoredGenerator.AsObservable();
    }
    [[nodiscard]] std::shared_ptr<GeneratorConfigDto>
    LoadGenerator(const std::string& generatorId) const override;
    [[nodiscard]] TemplateReference LoadGeneratorIcon(const std::string& generatorId) const override;
    // Not const, as the timer service may create the timer on the first request.
    [[nodiscard]] std::shared_ptr<TimerDTO> LoadTimer(const std::string& generatorId) override;
    void IncreaseCapacity(const std::string& generatorId, int restoreCapacity) override;
    [[nodiscard]] int GetGeneratorLevel(const std::string& generatorId) const override;

private:
    // The generator's asset; null (after an error line for an id that is not empty) when unknown.
    [[nodiscard]] std::shared_ptr<const GeneratorConfigScriptable>
    FindGenerator(const std::string& generatorId) const;
    // The id of the first designer board with that generator; empty (after an error line) when none.
    [[nodiscard]] std::string OwningBoard(const std::string& generatorId) const;

    // May be null, which makes every lookup fail; the three services below are used without a test
    // and must be set.
    std::shared_ptr<const GeneratorsList> _generatorsList;
    std::shared_ptr<IBoardService> _boardService;
    std::shared_ptr<ITimerService> _timerService;
    std::shared_ptr<IBoardConfigProvider> _boardConfigProvider;
    // Used only in the error line of OwningBoard.
    std::string _locationId;
    eng::rx::Subject<std::string> _onRestoredGenerator;
};

} // namespace game
