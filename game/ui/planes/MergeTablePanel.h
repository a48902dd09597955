#pragma once
// The merge table: the panel of a building with a merge board, shown while the building is open.
// It frames the board (its input image and generate button), carries the building's widgets and
// closes the building again.
//
//   MergeTablePanelLinker      one per building in the scene: fills in the building's board id
//                              from the location's configuration and registers the panel under
//                              its key (the building's key)
//   MergeTablePanelController  loads the view in the background (inactive); Show activates,
//                              injects and links it and offers the building's debug actions,
//                              Hide deactivates and unlinks it
//   MergeTablePanelView        its close buttons send "open-building" with the building's key,
//                              which closes the open building
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/ui/planes/PanelBases.h"

namespace game {

class Button;
class GenerateButtonHandler;

struct MergePanelConfigs {
    std::string buildingId;
    std::string tableView; // the address of the panel's template
    std::string boardId;   // filled in when the panel is registered
};

class MergeTablePanelView final : public BasePanelView<BuildingViewModel> {
public:
    using InjectMethod = eng::di::DepsWithContainer<IEcsContext>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext, eng::di::Container& container);

    void Link(const BuildingViewModel& model) override;
    void Unlink() override;

    [[nodiscard]] eng::GameObject* InputBoard() const { return inputBoard.Get(); }
    [[nodiscard]] eng::GameObject* GenerateButtonRoot() const;
    [[nodiscard]] eng::GameObject* OrdersRoot() const { return ordersRoot.Get(); }
    [[nodiscard]] eng::GameObject* UpgradeButtonRoot() const { return upgradeButtonRoot.Get(); }
    [[nodiscard]] const std::string& BuildingId() const { return _buildingId; }
    [[nodiscard]] const std::string& BoardId() const { return _boardId; }

    // ---- template data ------------------------------------------------------------------------
    eng::ObjectRef<Button> closeContextButton;
    eng::ObjectRef<Button> anotherCloseContextButton; // may be empty
    eng::ObjectRef<eng::GameObject> upgradeButtonRoot;
    eng::ObjectRef<GenerateButtonHandler> buttonHandler;
    eng::ObjectRef<eng::GameObject> ordersRoot;
    eng::ObjectRef<eng::GameObject> inputBoard;
    std::vector<eng::ObjectRef<eng::GameObject>> gameObjectsInject;

protected:
    void OnDestroy() override { _disposable.Dispose(); }

private:
    eng::rx::CompositeDisposable _disposable;
    std::string _buildingId;
    std::string _boardId;
};

class MergeTablePanelController final : public BasePanelController<MergeTablePanelView, MergePanelConfigs>,
                                        public std::enable_shared_from_this<MergeTablePanelController> {
public:
    MergeTablePanelController(std::shared_ptr<IPlanesRootProvider> planesRootProvider,
                              eng::di::Container& container);
    ~MergeTablePanelController() override;

    [[nodiscard]] PrefabLoadHandler<MergeTablePanelView>* Loader() const override { return _handler.get(); }
    [[nodiscard]] IPanelView* View() const override { return _view.Get(); }
    void Initialize(const MergePanelConfigs& config) override;
    eng::async::Task<> Show(bool isImmediately) override;
    eng::async::Task<> Hide(bool isImmediately) override;

    [[nodiscard]] const BuildingViewModel* Model() const { return _model.get(); }

private:
    static eng::async::Task<> RunShow(std::shared_ptr<MergeTablePanelController> self);
    static eng::async::Task<> RunHide(std::shared_ptr<MergeTablePanelController> self);

    eng::di::Container* _container;
    std::unique_ptr<AsyncPrefabLoadHandler<MergeTablePanelView>> _handler;
    std::shared_ptr<BuildingViewModel> _model;
    eng::ObjectRef<MergeTablePanelView> _view;
};

class MergeTablePanelLinker final : public BasePanelLinker {
public:
    using InjectMethod =
        eng::di::DepsWithContainer<IPlanesController, IPlanesRootProvider, const LocationConfig>;
    void Construct(std::shared_ptr<IPlanesController> planesController,
                   std::shared_ptr<IPlanesRootProvider> planesRootProvider,
                   std::shared_ptr<const LocationConfig> locationConfig, eng::di::Container& container);
    void Register() override;

    [[nodiscard]] const std::shared_ptr<MergeTablePanelController>& Instance() const { return _instance; }

    // ---- scene data ---------------------------------------------------------------------------
    std::string key;
    MergePanelConfigs configs;

private:
    std::shared_ptr<IPlanesController> _planesController;
    std::shared_ptr<IPlanesRootProvider> _planesRootProvider;
    std::shared_ptr<const LocationConfig> _locationConfig;
    eng::di::Container* _container = nullptr;
    std::shared_ptr<MergeTablePanelController> _instance;
};

} // namespace game
