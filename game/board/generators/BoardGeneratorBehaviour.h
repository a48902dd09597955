#pragma once
// The generator of an open board (a component of the board view): it produces one element for one
// unit of the board timer's capacity and one unit of energy, which it adds to the energy provider's
// decrement buffer.
//
// It can generate while there is energy (at least GenerateEnergyCost) and capacity (more than 0) and
// no generation is under way. A generation asks the board controller to apply a spawn, built when
// its turn comes: the first forced spawn of the tutorials' white list while one is set, else a
// random element of the board's generator in a random free cell. It is charged only when the spawn
// put an element on the board: on a full board (or a taken forced cell) it produces nothing and
// costs nothing.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "game/board/generators/IGenerator.h"
#include "game/board/generators/ITimerService.h"
#include "game/board/instructions/IBoardController.h"
#include "game/board/instructions/IInstructionsProcessor.h"
#include "game/board/model/IBoardService.h"
#include "game/foundation/contracts/IEnergyProvider.h"

namespace game {

class BoardGeneratorBehaviour final : public eng::Component, public IGenerator, public IGeneratorObserver {
public:
    static constexpr int GenerateEnergyCost = 1;

    // Called by the board view while it initialises.
    void Initialize(std::string boardId, std::shared_ptr<ITimerService> timerService,
                    std::shared_ptr<IBoardController> boardController,
                    std::shared_ptr<IEnergyProvider> energyProvider,
                    std::shared_ptr<IEnergyDecrementService> energyDecrementService,
                    std::shared_ptr<IInstructionsProcessor> instructionsProcessor,
                    std::shared_ptr<IBoardService> boardService);

    [[nodiscard]] const std::string& GeneratorID() const override { return _generatorId; }
    [[nodiscard]] int GeneratorLevel() const override { return _generatorLevel; }
    eng::async::Task<> GenerateNew() override;
    void AssignGeneratorWhiteList(GeneratorWhiteList elementIds) override {
        _whiteListElementIds = std::move(elementIds);
    }

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& CanBeGenerated() const override {
        return _canBeGenerated;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& IsEnoughEnergy() const override {
        return _isEnoughEnergy;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& IsEnoughItems() const override {
        return _isEnoughItems;
    }
    [[nodiscard]] int AvailableItems() const override {
        return _timer ? _timer->CurrentCapacity().Value() : 0;
    }

protected:
    // Ends the watch of the board.
    void OnDisable() override { _disposables.Clear(); }

private:
    // What a generation needs once it has started, held apart from the component, which may be
    // destroyed while the spawn is applied.
    struct Generation {
        std::string boardId;
        std::shared_ptr<IBoardController> controller;
        std::shared_ptr<IInstructionsProcessor> processor;
        std::shared_ptr<ITimerService> timerService;
        std::shared_ptr<IEnergyDecrementService> energyDecrementService;
        std::shared_ptr<IBoardService> boardService;
        std::optional<std::pair<int, std::string>> forced;
    };
    static eng::async::Task<> Generate(Generation generation, std::shared_ptr<bool> alive,
                                       BoardGeneratorBehaviour* self);
    void EndGeneration();
    void Recheck();

    std::string _boardId;
    std::shared_ptr<IBoardController> _boardController;
    std::shared_ptr<IInstructionsProcessor> _instructionsProcessor;
    std::shared_ptr<ITimerService> _timerService;
    std::shared_ptr<IBoardService> _boardService;
    std::shared_ptr<IEnergyProvider> _energyProvider;
    std::shared_ptr<IEnergyDecrementService> _energyDecrementService;
    std::shared_ptr<TimerDTO> _timer;
    std::string _generatorId;
    int _generatorLevel = 0;
    eng::rx::ReactiveProperty<bool> _canBeGenerated{false};
    eng::rx::ReactiveProperty<bool> _isEnoughEnergy{false};
    eng::rx::ReactiveProperty<bool> _isEnoughItems{false};
    bool _isGenerating = false;
    GeneratorWhiteList _whiteListElementIds;
    eng::rx::CompositeDisposable _disposables; // the board's watch
    eng::rx::CompositeDisposable _lifetime;    // the energy and capacity watches
};

} // namespace game
