#pragma once
// The element information popup: every level of the merge chain that holds an element, the
// element itself shining, the levels the player has not discovered yet behind a closed placeholder
// (the chain's first level is always shown), and one button for the building whose board
// generator produces the element. The button takes the player to that building: into its view
// when it is open, otherwise a camera flight to it (input locked) and then its build popup.
// Opened by ElementInfoPopupOpenHandler on "open-merge-resource-info" with the element key.
//
// A chain longer than the template's level views shows the levels that fit, with one warning.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/CancellationToken.h"
#include "engine/di/DepsWithOptional.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/ObjectRef.h"
#include "game/board/model/ElementsChain.h"
#include "game/board/model/IAlreadyViewedElements.h"
#include "game/board/model/IBoardService.h"
#include "game/board/model/MergeElementsList.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/gui/popups/BasePopup.h"
#include "game/location/camera/ICameraContextSwitchController.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"
#include "game/ui/popups/common/PopupOpenHandler.h"

namespace eng {
class Camera;
class Text;
class Transform;
namespace rx {
class IDisposable;
}
} // namespace eng

namespace game {

class Button;

class MergeElementInfoPopupController final : public BasePopup {
public:
    struct Views {
        eng::GameObject* root = nullptr;
        eng::GameObject* iconRoot = nullptr;
        eng::GameObject* separator = nullptr;
        eng::Text* levelLabel = nullptr;
    };

    static constexpr const char* LevelFormat = "Lv.{0}";
    static constexpr const char* CameraKey = "location-common-vcamera";
    static constexpr const char* OpenBuildingForce = "open-building-force";
    static constexpr const char* OpenBuildPopup = "open-build-popup";
    static constexpr float FlightDuration = 0.7f;
    static constexpr float FlightFieldOfView = 26;
    static constexpr float ShineDuration = 1;
    static constexpr float ShineLoopDelay = 1;
    // The designer lists, loaded at injection unless the template set them.
    static constexpr const char* MergeElementsAddress = "common/catalogue/MergeElementsList";
    static constexpr const char* ChainElementsAddress = "common/catalogue/ChainElementsList";

    // The camera services and the in-game camera are missing in scenes without the camera rig.
    using InjectMethod =
        eng::di::DepsWithOptional<eng::di::Deps<IAlreadyViewedElements, const LocationConfig, IEcsContext,
                                                IBoardService, eng::assets::AssetDatabase>,
                                  ICameraContextSwitchController, ILocationInterfaceContextHandler,
                                  ILocationLinksProvider>;
    void Construct(std::shared_ptr<IAlreadyViewedElements> alreadyViewedElements,
                   std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<IEcsContext> ecsContext, std::shared_ptr<IBoardService> boardService,
                   std::shared_ptr<eng::assets::AssetDatabase> assets,
                   std::shared_ptr<ICameraContextSwitchController> cameraContextSwitchController,
                   std::shared_ptr<ILocationInterfaceContextHandler> locationInterfaceContextHandler,
                   std::shared_ptr<ILocationLinksProvider> locationLinksProvider);
    // The camera that draws the settlement; set by the opener from its container.
    void SetInGameCamera(eng::Camera* camera) { _inGameCamera = camera; }

    using BasePopup::Initialize;
    void Initialize(const std::string& elementKey);

    // At most one key: the producer to offer for the element (see the source).
    [[nodiscard]] static std::vector<std::string>
    GetBuildingsWithElement(const std::string& elementKey, const MergeElementsList& mergeElementsList,
                            IEcsContext& ecsContext, IBoardService& boardService);
    // True when it started a move to the building.
    bool GoToContext(const std::string& buildingId);

    [[nodiscard]] eng::GameObject* ElementsRoot() const { return generatorsRoot; }
    [[nodiscard]] Button* CloseButton() const { return closeButton; }

    // Set on the template.
    std::vector<Views> views;
    std::string closedElementTemplate;
    std::string buildingButtonTemplate;
    std::shared_ptr<const MergeElementsList> _mergeElementsList;
    std::shared_ptr<const ChainElementsList> _chainElementsList;
    eng::GameObject* generatorsRoot = nullptr;

protected:
    void OnDestroy() override;

private:
    void ResetViews();
    void FillGenerators(const std::string& element, eng::async::CancellationToken token);
    eng::async::Task<> FillRoot(eng::GameObject* root, std::string elementKey, bool shine, bool forceOpened,
                                eng::async::CancellationToken token);
    static void MakeShiny(eng::GameObject* object);
    eng::async::Task<> MoveToBuilding(std::string buildingId, eng::async::CancellationToken token);
    [[nodiscard]] eng::GameObject* FlightCamera() const;

    std::shared_ptr<IAlreadyViewedElements> _alreadyViewedElements;
    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<IBoardService> _boardService;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    std::shared_ptr<ICameraContextSwitchController> _cameraContextSwitchController;
    std::shared_ptr<ILocationInterfaceContextHandler> _locationInterfaceContextHandler;
    std::shared_ptr<ILocationLinksProvider> _locationLinksProvider;
    eng::Camera* _inGameCamera = nullptr;
    std::vector<std::shared_ptr<eng::rx::IDisposable>> _spawned;
    std::vector<eng::ObjectRef<eng::GameObject>> _buttons;
    eng::rx::CompositeDisposable _fill;
    eng::async::CancellationTokenSource _cts;
};

// Opens the element information popup on "open-merge-resource-info" (the element key).
class ElementInfoPopupOpenHandler final : public PopupOpenHandler {
public:
    static constexpr const char* Command = "open-merge-resource-info";

protected:
    void Listen(eng::rx::CompositeDisposable& group) override;

private:
    static eng::async::Task<> Open(std::shared_ptr<IPopupsController> popups, eng::di::Container* container,
                                   std::string elementKey);
};

} // namespace game
