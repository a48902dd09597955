#pragma once
// The location's board panel until the HUD has its merge table: it shows the board that the
// board handler has open (the board image and the generate button appear with it and go with it)
// and offers the debug console's actions that open a building's board directly, one per building
// with a board ("Boards" / "Open <building key>"), with the camera left where it is.
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/LocationConfig.h"

namespace game {

class ActualBoardProvider;
class BoardGeneratorProvider;
class IBoardView;
class MergeBoardCreateHandler;

class LocationBoardsDebugger final : public eng::Component {
public:
    static constexpr const char* Category = "Boards";

    using InjectMethod = eng::di::Deps<const LocationConfig>;
    void Construct(std::shared_ptr<const LocationConfig> config);

    eng::ObjectRef<MergeBoardCreateHandler> boardCreateHandler; // opens and closes the boards
    eng::ObjectRef<ActualBoardProvider> boardProvider;
    // Follows the open board: started anew each time a board opens.
    eng::ObjectRef<BoardGeneratorProvider> generatorProvider;
    // Shown while a board is open.
    eng::ObjectRef<eng::GameObject> generateButton;
    // The board image: hidden, so that taps reach the settlement, while no board is open.
    eng::ObjectRef<eng::GameObject> boardImage;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show(IBoardView* view);

    eng::Connection _registration;
    eng::rx::CompositeDisposable _subscriptions;
};

} // namespace game
