#include "game/scenes/LocationPicture.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/colonists/bear/BearCreation.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/BearContext.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ColonistsContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/location/camera/RoofHandler.h"
#include "game/scenes/UiBuilder.h"

namespace game {
namespace {

const eng::Color GroundColour{0.91f, 0.95f, 0.97f, 1};
const eng::Color PlotTitleColour{0.13f, 0.2f, 0.3f, 0.55f};
constexpr int TitleSize = 30;

eng::Image& Picture(eng::GameObject& object, const std::string& sprite) {
    eng::Image& image = UiBuilder::AddImage(object, eng::Color::White(), sprite);
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

void LocationPicture::Construct(std::shared_ptr<IEcsContext> ecs,
                                std::shared_ptr<IInteractWithBearService> bearService) {
    _ecs = std::move(ecs);
    _bearService = std::move(bearService);
    if (_bearTap) _bearTap->_bearService = _bearService;
}

eng::GameObject& LocationPicture::Place(const LocationPicturePlace& place, const std::string& name) {
    // Anchored at the place's point of the game screen, so the picture follows the screen's shape.
    const eng::Vector2 at{place.x / static_cast<float>(eng::Screen::DefaultWidth),
                          place.y / static_cast<float>(eng::Screen::DefaultHeight)};
    eng::GameObject& object = UiBuilder::Rect(gameObject(), name, at, at);
    object.GetComponent<eng::RectTransform>()->SetSizeDelta({place.size, place.size});
    return object;
}

void LocationPicture::Awake() {
    // The ground reaches half a screen past each edge of the settlement: a camera that frames a
    // building by the edge, is dragged to the end of its range or sees more on a taller screen still
    // sees ground there.
    eng::GameObject& ground = UiBuilder::Rect(gameObject(), "Ground", {-0.5f, -0.5f}, {1.5f, 1.5f});
    eng::Image& groundImage =
        UiBuilder::AddImage(ground, GroundColour, layout ? layout->ground : std::string());
    groundImage.SetRaycastTarget(false);
    if (!layout) return;
    for (const LocationPicturePlace& place : layout->scenery)
        Picture(Place(place, "Scenery"), place.sprite);
    for (const LocationPicturePlace& place : layout->buildings) {
        eng::GameObject& object = Place(place, "Building");
        Picture(object, layout->plot);
        eng::GameObject& title = UiBuilder::Rect(object, "Title", {-0.4f, -0.22f}, {1.4f, 0});
        eng::Text& text = UiBuilder::AddText(title, place.title, TitleSize, PlotTitleColour);
        // Shown from afar only, as a built building's name.
        if (RoofVisibleController* controller = roofs.Get())
            controller->roofHandlers.emplace_back(&UiBuilder::ShownFromAfar(title, text));
        _buildings.push_back({&place, &object});
    }
    for (int i = 0; i < MaxColonistsShown; ++i) {
        LocationPicturePlace place = layout->colonists;
        // Side by side, alternating right and left of the first place.
        const int side = (i + 1) / 2;
        place.x += static_cast<float>(i % 2 == 1 ? side : -side) * place.size * 0.9f;
        eng::GameObject& colonist = Place(place, "Colonist");
        Picture(colonist, place.sprite);
        colonist.SetActive(false);
        auto* rect = colonist.GetComponent<eng::RectTransform>();
        _colonists.push_back({&colonist, rect, rect->AnchorMin()});
    }
    eng::GameObject& bear = Place(layout->bear, "Bear");
    Picture(bear, layout->bear.sprite).SetRaycastTarget(true);
    _bearTap = &bear.AddComponent<BearBehaviour>();
    _bearTap->_bearService = _bearService;
    bear.SetActive(false);
    auto* bearRect = bear.GetComponent<eng::RectTransform>();
    _bear = {&bear, bearRect, bearRect->AnchorMin()};
}

void LocationPicture::ShowWalker(WalkerView& view, bool shown, const eng::Vector3* position) const {
    if (view.object->ActiveSelf() != shown) view.object->SetActive(shown);
    if (!shown) return;
    const eng::Vector2 at =
        position && layout->world.IsSet() ? layout->world.ScreenPoint(*position) : view.rest;
    if (view.rect->AnchorMin() == at) return;
    view.rect->SetAnchorMin(at);
    view.rect->SetAnchorMax(at);
}

const BuildingEntity* LocationPicture::Building(BuildingView& view, const BuildingContext& buildings) const {
    // The entity found last frame is the one under the key while it lives and keeps the key: the
    // key's index holds one entity a key.
    const BuildingEntity* building = view.building;
    if (building && building->IsEnabled() && building->Has<KeyComponent>() &&
        building->Get<KeyComponent>().Value == view.place->key)
        return building;
    view.building = GetEntityWithKey(buildings, view.place->key);
    return view.building;
}

void LocationPicture::ShowBuilding(BuildingView& view, bool built) {
    // A built building is drawn by its own view (LocationBuildings).
    if (view.plot->ActiveSelf() == !built) return;
    view.plot->SetActive(!built);
}

void LocationPicture::LateUpdate() {
    if (!_ecs || !layout) return;
    Contexts& contexts = _ecs->Contexts();
    for (BuildingView& view : _buildings) {
        const BuildingEntity* building = Building(view, BuildingContextOf(contexts));
        ShowBuilding(view, building && building->Is<Visible>());
    }
    const auto colonists = ColonistsContextOf(contexts).GetEntities();
    for (size_t i = 0; i < _colonists.size(); ++i) {
        const ColonistsEntity* colonist = i < colonists.size() ? colonists[i] : nullptr;
        ShowWalker(_colonists[i], colonist != nullptr,
                   colonist && colonist->Has<PositionComponent>() ? &colonist->Get<PositionComponent>().Value
                                                                  : nullptr);
    }
    const auto bears = BearContextOf(contexts).GetEntities();
    const BearEntity* bear = bears.empty() ? nullptr : bears[0];
    ShowWalker(_bear, bear != nullptr,
               bear && bear->Has<PositionComponent>() ? &bear->Get<PositionComponent>().Value : nullptr);
}

} // namespace game
