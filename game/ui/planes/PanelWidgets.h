#pragma once
// The general widgets of the building panels.
//
//   BuildingCarouselWidget   an arrow to the next (or, with a negative direction, the previous)
//                            building of the location's carousel that is visible and not a fully
//                            upgraded one that hides its orders at the top level; its container
//                            (the widget's parent) shows only while there is such a building other
//                            than the panel's; a click force-opens that building
//   GetInformationAbout...   a button, enabled while a cell of the panel's board is selected, that
//   RemoveSelected...        asks for the element's information ("open-merge-resource-info") or
//                            destroys the element at once
//   BuildingTitleUIWidget    the building's title, or its key without one
//   UpgradeBuildButtonUIWidget  enabled while the building may be upgraded ("open-upgrade-popup")
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/ui/planes/PanelBases.h"

namespace eng {
class Text;
}

namespace game {

class BaseBoardLinkProvider;
class BuildingEntity;
class Button;
class IBoard;

class BuildingCarouselWidget final : public UIWidget {
public:
    using InjectMethod = eng::di::Deps<const LocationConfig, ILocationLinksProvider, IEcsContext>;
    void Construct(std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<ILocationLinksProvider> locationLinksProvider,
                   std::shared_ptr<IEcsContext> ecsContext);
    void Initialize(const IPanelModel* config) override;
    void Dispose() override { _disposables.Clear(); }

    // The next valid building from current in the carousel (none when no building is valid;
    // current itself when only it is).
    [[nodiscard]] static std::optional<std::string> NextCandidate(const std::vector<std::string>& carousel,
                                                                  const Contexts& contexts, int direction,
                                                                  const std::string& current);

    eng::ObjectRef<Button> _arrowButton; // template data
    int _direction = 1;                  // template data

protected:
    void OnDestroy() override { _disposables.Dispose(); }

private:
    [[nodiscard]] std::optional<std::string> Next() const;
    void Switch();

    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<ILocationLinksProvider> _locationLinksProvider;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::string _currentBuilding;
    eng::rx::CompositeDisposable _disposables;
};

// The two selected-cell buttons: what they share is following the board's selection.
class SelectedMergeElementUIWidget : public UIWidget {
public:
    void Initialize(const IPanelModel* config) override;
    void Dispose() override;

    eng::ObjectRef<BaseBoardLinkProvider> _boardLinkProvider; // template data
    eng::ObjectRef<Button> openInterfaceButton;               // template data

protected:
    void OnDestroy() override { Dispose(); }
    virtual void Act(IBoard& board, int cell) = 0;
    [[nodiscard]] int SelectedCell() const { return _selectedCell; }

private:
    static eng::async::Task<> WaitForBoard(eng::ObjectRef<SelectedMergeElementUIWidget> self,
                                           eng::async::CancellationToken token);
    void OnClick();

    std::optional<eng::async::CancellationTokenSource> _wait;
    eng::rx::CompositeDisposable _disposable;
    int _selectedCell = -1;
};

class GetInformationAboutSelectedMergeElementUIWidget final : public SelectedMergeElementUIWidget {
public:
    static constexpr const char* OpenInfoEvent = "open-merge-resource-info";

protected:
    void Act(IBoard& board, int cell) override;
};

class RemoveSelectedMergeElementUIWidget final : public SelectedMergeElementUIWidget {
protected:
    void Act(IBoard& board, int cell) override;
};

class BuildingTitleUIWidget final : public UIWidget {
public:
    using InjectMethod = eng::di::Deps<IEcsContext>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext) { _ecsContext = std::move(ecsContext); }
    void Initialize(const IPanelModel* config) override;

    eng::ObjectRef<eng::Text> titleLabel; // template data

private:
    std::shared_ptr<IEcsContext> _ecsContext;
    BuildingEntity* _entity = nullptr;
};

class UpgradeBuildButtonUIWidget final : public UIWidget {
public:
    static constexpr const char* OpenUpgradePopupEvent = "open-upgrade-popup";

    using InjectMethod = eng::di::Deps<IEcsContext>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext) { _ecsContext = std::move(ecsContext); }
    void Initialize(const IPanelModel* config) override;
    void Dispose() override { _disposable.Clear(); }
    // The button's parent, where the upgrade tutorials point.
    [[nodiscard]] eng::GameObject* ButtonRoot() const;

    eng::ObjectRef<Button> button; // template data

protected:
    void OnDestroy() override { _disposable.Dispose(); }

private:
    std::shared_ptr<IEcsContext> _ecsContext;
    BuildingEntity* _entity = nullptr;
    eng::rx::CompositeDisposable _disposable;
};

} // namespace game
