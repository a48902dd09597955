#pragma once
// The furnace's panel: one toggle per burn mode and what the applied mode costs and yields per
// minute, with two close buttons.
//
//   FurnaceViewLinker       registers the panel under its key (the furnace's building key)
//   FurnacePanelController  while shown: the model follows the furnace's applied mode and level,
//                           and a mode chosen on the panel (not the one it opened with) is written
//                           to the furnace's entity as its chosen burn mode
//   FurnacePanelView        the mode rule for a click on the button of mode k with mode m shown:
//                           k when m is below k, else k - 1, never below None; the rate texts
//                           ("-{0:0.##}/m" consumed, "+{0:0.##}/m" produced) two frames after each
//                           mode or temperature-table change ("-0/m" and "+0/m" without a furnace);
//                           a fire that yields nothing shows the warmth its mode adds instead
//   ModeSelectorElement     a mode button: selected while the shown mode is one of allModes,
//                           usable while its mode is available
//   ModeToggleView          a two-state button: clicked only while usable
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/foundation/contracts/IFurnaceModeProvider.h"
#include "game/foundation/ui/TemperatureConvertService.h"
#include "game/gui/ui/ModeToggleView.h"
#include "game/location/buildings/ActualFurnaceResourceCalculator.h"
#include "game/ui/planes/PanelBases.h"

namespace eng {
class Text;
}

namespace game {

class Button;

struct FurnaceConfig {
    std::string buildingId;
    std::string boardId;     // the board the orders strip considers
    std::string furnaceView; // the address of the panel's template
};

class ILevelModel : public virtual IPanelModel {
public:
    [[nodiscard]] virtual eng::rx::ReactiveProperty<int>& Level() const = 0;
};

// Its reactive state is the panel's to change, also through a const model.
class FurnaceViewModel final : public ILevelModel,
                               public IBuildingIdProvidable,
                               public IOrderBoardIdProvidable {
public:
    [[nodiscard]] eng::rx::ReactiveProperty<int>& Level() const override { return _level; }
    [[nodiscard]] const std::string& BuidlingID() const override { return buildingId; }
    [[nodiscard]] const std::string& BoardID() const override { return boardId; }

    mutable eng::rx::ReactiveProperty<FurnaceMode> ActualMode{FurnaceMode::None};
    mutable eng::rx::ReactiveCollection<FurnaceMode> AvailableModes;
    std::string buildingId;
    std::string boardId;

private:
    mutable eng::rx::ReactiveProperty<int> _level{0};
};

class ModeSelectorElement final : public eng::Component {
public:
    void Link(const eng::rx::IReadOnlyReactiveProperty<FurnaceMode>& mode,
              const eng::rx::ReactiveCollection<FurnaceMode>& availableElements);
    void UnLink() { _disposable.Clear(); }
    [[nodiscard]] eng::rx::Observable<FurnaceMode> OnSelect() const { return _onSelect.AsObservable(); }

    eng::ObjectRef<ModeToggleView> modeToggleView; // template data
    FurnaceMode currentMode = FurnaceMode::None;   // template data
    std::vector<FurnaceMode> allModes;             // template data

protected:
    void OnDestroy() override { _disposable.Dispose(); }

private:
    eng::rx::CompositeDisposable _disposable;
    eng::rx::Subject<FurnaceMode> _onSelect;
};

class FurnacePanelView final : public BasePanelView<FurnaceViewModel> {
public:
    static constexpr const char* IncomePattern = "-{0:0.##}/m";
    static constexpr const char* OutcomePattern = "+{0:0.##}/m";
    static constexpr int RateDelayFrames = 2;

    // The mode a click on the button of mode `clicked` gives while `current` is shown.
    [[nodiscard]] static FurnaceMode NextMode(FurnaceMode current, FurnaceMode clicked);
    // The texts of the consumed and produced rates per minute.
    [[nodiscard]] static std::pair<std::string, std::string> RateTexts(const FurnaceResourcesByState& rates);
    // The warmth a mode adds over an unlit hearth, in the player's unit ("+19 °C").
    [[nodiscard]] static std::string WarmthText(float celsius, CurrentTemperature unit);

    using InjectMethod = eng::di::DepsWithContainer<IActualFurnaceResourceCalculator, IEcsContext>;
    void Construct(std::shared_ptr<IActualFurnaceResourceCalculator> furnaceResourceCalculator,
                   std::shared_ptr<IEcsContext> ecsContext, eng::di::Container& container);

    void Link(const FurnaceViewModel& model) override;
    void Unlink() override;

    [[nodiscard]] const FurnaceViewModel* Model() const { return _model; }
    [[nodiscard]] eng::GameObject* IncomeRoot() const;
    [[nodiscard]] eng::GameObject* OutComeRoot() const;
    [[nodiscard]] eng::GameObject* OrdersRoot() const { return ordersRoot.Get(); }
    [[nodiscard]] const std::vector<eng::ObjectRef<ModeSelectorElement>>& ModeSelectorElements() const {
        return selectorElements;
    }

    // ---- template data ------------------------------------------------------------------------
    std::vector<eng::ObjectRef<ModeSelectorElement>> selectorElements;
    eng::ObjectRef<Button> closeContextButton;
    eng::ObjectRef<Button> anotherCloseContextButton; // may be empty
    eng::ObjectRef<eng::GameObject> ordersRoot;
    eng::ObjectRef<eng::Text> income;
    eng::ObjectRef<eng::Text> outCome;

protected:
    void OnDestroy() override { _disposable.Dispose(); }

private:
    static eng::async::Task<> UpdateIncomeNOutCome(eng::ObjectRef<FurnacePanelView> self);
    // The warmth of a mode at the location's time; none without a temperature table.
    [[nodiscard]] std::optional<std::string> WarmthText(FurnaceMode mode) const;
    std::shared_ptr<ITemperatureConfigService> _temperatures;

    std::shared_ptr<IActualFurnaceResourceCalculator> _furnaceResourceCalculator;
    std::shared_ptr<IEcsContext> _ecsContext;
    const FurnaceViewModel* _model = nullptr;
    eng::rx::CompositeDisposable _disposable;
};

class FurnacePanelController final : public BasePanelController<FurnacePanelView, FurnaceConfig>,
                                     public std::enable_shared_from_this<FurnacePanelController> {
public:
    FurnacePanelController(std::shared_ptr<IPlanesRootProvider> planesRootProvider,
                           std::shared_ptr<IEcsContext> ecsContext, eng::di::Container& container);
    ~FurnacePanelController() override;

    [[nodiscard]] PrefabLoadHandler<FurnacePanelView>* Loader() const override { return _handler.get(); }
    [[nodiscard]] IPanelView* View() const override { return _view.Get(); }
    void Initialize(const FurnaceConfig& config) override;
    eng::async::Task<> Show(bool isImmediately) override;
    eng::async::Task<> Hide(bool isImmediately) override;

    [[nodiscard]] FurnaceViewModel* Model() const { return _model.get(); }
    FurnaceConfig Config;

private:
    static eng::async::Task<> RunShow(std::shared_ptr<FurnacePanelController> self);
    static eng::async::Task<> RunHide(std::shared_ptr<FurnacePanelController> self);

    std::shared_ptr<IEcsContext> _ecsContext;
    eng::di::Container* _container;
    std::shared_ptr<IFurnaceModeProvider> _furnaceModeProvider;
    eng::rx::CompositeDisposable _disposable;
    std::unique_ptr<AsyncPrefabLoadHandler<FurnacePanelView>> _handler;
    std::shared_ptr<FurnaceViewModel> _model;
    eng::ObjectRef<FurnacePanelView> _view;
};

class FurnaceViewLinker final : public BasePanelLinker {
public:
    using InjectMethod = eng::di::DepsWithContainer<IPlanesController, IPlanesRootProvider, IEcsContext>;
    void Construct(std::shared_ptr<IPlanesController> planesController,
                   std::shared_ptr<IPlanesRootProvider> planesRootProvider,
                   std::shared_ptr<IEcsContext> ecsContext, eng::di::Container& container);
    void Register() override;

    [[nodiscard]] const std::shared_ptr<FurnacePanelController>& Instance() const { return _instance; }

    // ---- scene data ---------------------------------------------------------------------------
    std::string key;
    FurnaceConfig configs;

private:
    std::shared_ptr<IPlanesController> _planesController;
    std::shared_ptr<IPlanesRootProvider> _planesRootProvider;
    std::shared_ptr<IEcsContext> _ecsContext;
    eng::di::Container* _container = nullptr;
    std::shared_ptr<FurnacePanelController> _instance;
};

} // namespace game
