#pragma once
// A small stand-alone driver of boards: a press on a building object that carries a
// BoardOpenTrigger opens that building's board (far from the scene's own objects, at
// (999, 999, 999)); a click on the component's own object, the "Close" button, closes it.
//
// The press is the primary pointer's (the mouse, or the first finger) going down, seen once per
// frame; the building is found by a ray from the main camera through the press, at most 100 units.
#include <map>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "game/board/instructions/IBoardController.h"
#include "game/board/instructions/IBoardViewFactory.h"
#include "game/board/model/IBoardConfigProvider.h"
#include "game/board/model/IBoardService.h"
#include "game/board/model/IElementsConfigProvider.h"

namespace game {

class GodObserver final : public eng::Component, public eng::IPointerClickHandler {
public:
    static constexpr float RaycastDistance = 100;
    static constexpr float BoardPosition = 999;
    static constexpr const char* CloseLabel = "Close";
    static constexpr float CloseButtonSize = 50;

    // Scene data: the camera the taps are seen through; when unset, the first active camera that
    // draws to the screen.
    eng::ObjectRef<eng::Camera> mainCamera;

    using InjectMethod = eng::di::Deps<IBoardController, IBoardConfigProvider, IElementsConfigProvider,
                                       IBoardService, IBoardViewFactory>;
    void Construct(std::shared_ptr<IBoardController> controller,
                   std::shared_ptr<IBoardConfigProvider> boardConfigProvider,
                   std::shared_ptr<IElementsConfigProvider> elementsConfigProvider,
                   std::shared_ptr<IBoardService> boardService,
                   std::shared_ptr<IBoardViewFactory> boardViewFactory);

    // The building whose board was opened last ("" before the first).
    [[nodiscard]] const std::string& BuildingId() const { return _buildingId; }

    // The "Close" button.
    void OnPointerClick(eng::PointerEventData& data) override;

protected:
    void Update() override;

private:
    [[nodiscard]] eng::Camera* Camera() const;
    void OnPress(eng::Vector2 screen);

    std::string _buildingId;
    // Per pointer, as the last frame saw it, so that each press counts once.
    struct Seen {
        bool pressed = false;
        float clickTime = 0;
    };
    std::map<int, Seen> _seen;
    std::shared_ptr<IBoardController> _controller;
    std::shared_ptr<IBoardConfigProvider> _boardConfigProvider;
    std::shared_ptr<IElementsConfigProvider> _elementsConfigProvider;
    std::shared_ptr<IBoardService> _boardService;
    std::shared_ptr<IBoardViewFactory> _boardViewFactory;
};

} // namespace game
