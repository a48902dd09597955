/*
 * Gives the panel widgets their behaviour once a model arrives: the arrows look for the next
 * building to open, the selected-element buttons follow the board's selected cell, and the title
 * and upgrade button read the building's entity. Initialize can run again on the same widget, so
 * subscriptions go into a group that is cleared before new ones are made. Clicks leave as
 * UiInputBus messages, through a building's open handler or as board instructions.
 */
#include "game/ui/planes/PanelWidgets.h"

#include <algorithm>
#include <cctype>

#include "engine/async/FrameWaits.h"
#include "engine/ui/Text.h"
#include "game/board/instructions/IBoardController.h"
#include "game/board/instructions/IBoardView.h"
#include "game/board/instructions/IInstructionsProcessor.h"
#include "game/board/view/IBoard.h"
#include "game/board/wiring/BaseBoardLinkProvider.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/extensions/EntityExtensions.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/ui/Button.h"
#include "game/location/buildings/BuildingOpenHandlers.h"
#include "game/location/buildings/LocationBuildingHandler.h"
#include "game/ui/planes/LevelWidgets.h"

namespace game {
namespace {

// A building is offered when its entity exists and is Visible. One that is fully upgraded and also
// marked HideOrdersOnMaxLevel drops out; a fully upgraded one without that mark stays.
bool ValidInCarousel(const Contexts& contexts, const std::string& key) {
    const BuildingEntity* building = GetEntityWithKey(contexts.building, key);
    if (!building || !building->Is<Visible>()) return false;
    const bool fullyUpgraded = building->Has<MaxLevelComponent>() && building->Is<FullUpgradedComponent>();
    return !(fullyUpgraded && building->Is<HideOrdersOnMaxLevel>());
}

} // namespace

// ---- carousel --------------------------------------------------------------------------------

void BuildingCarouselWidget::Construct(std::shared_ptr<const LocationConfig> locationConfig,
                                       std::shared_ptr<ILocationLinksProvider> locationLinksProvider,
                                       std::shared_ptr<IEcsContext> ecsContext) {
    _locationConfig = std::move(locationConfig);
    _locationLinksProvider = std::move(locationLinksProvider);
    _ecsContext = std::move(ecsContext);
}

std::optional<std::string> BuildingCarouselWidget::NextCandidate(const std::vector<std::string>& carousel,
                                                                 const Contexts& contexts, int direction,
                                                                 const std::string& current) {
    // Signed, because index can fall below zero in the steps below; an empty list returns before
    // the remainder by count could divide by zero.
    const int count = static_cast<int>(carousel.size());
    if (count == 0) return std::nullopt;
    const int step = direction < 0 ? -1 : 1;
    const auto found = std::find(carousel.begin(), carousel.end(), current);
    // Not in the list: before the first going forward, after the last going backward.
    int index =
        found != carousel.end() ? static_cast<int>(found - carousel.begin()) : (step > 0 ? -1 : count);
    for (int visited = 0; visited < count; ++visited) {
        // Adding count keeps the remainder from being negative. With four entries, stepping back
        // from 0 gives (-1 % 4 + 4) % 4 = 3, the last one. For a building outside the list, going
        // back from 4 also gives 3, and going forward from -1 gives 0.
        index = ((index + step) % count + count) % count;
        const std::string& key = carousel[static_cast<size_t>(index)];
        // Back at the start, with the entries passed on the way refused. Callers read the current
        // building as "nowhere to go". For a building outside the list this is not reached, and
        // the loop ends after count entries.
        if (key == current) return ValidInCarousel(contexts, current) ? std::optional(current) : std::nullopt;
        if (ValidInCarousel(contexts, key)) return key;
    }
    return std::nullopt;
}

std::optional<std::string> BuildingCarouselWidget::Next() const {
    if (!_locationConfig || !_locationConfig->BuildingConfig() || !_ecsContext) return std::nullopt;
    return NextCandidate(_locationConfig->BuildingConfig()->BuildingsCarousel(), _ecsContext->Contexts(),
                         _direction, _currentBuilding);
}

void BuildingCarouselWidget::Initialize(const IPanelModel* config) {
    const auto* building = dynamic_cast<const IBuildingIdProvidable*>(config);
    if (!building) return;
    _disposables.Clear();
    // Has to be set before Next, which starts its search from it.
    _currentBuilding = building->BuidlingID();
    const std::optional<std::string> next = Next();
    if (eng::GameObject* container =
            gameObject().transform().Parent() ? &gameObject().transform().Parent()->gameObject() : nullptr)
        container->SetActive(next && *next != _currentBuilding);
    if (Button* arrow = _arrowButton.Get())
        arrow->OnClick().Subscribe([this](Button*) { Switch(); }).AddTo(_disposables);
}

void BuildingCarouselWidget::Switch() {
    eng::Transform* parent = gameObject().transform().Parent();
    eng::GameObject* container = parent ? &parent->gameObject() : nullptr;
    // Searched again at the click, since buildings may have appeared or dropped out after the
    // panel was shown; if no other is left, the arrow hides and the click ends there.
    const std::optional<std::string> next = Next();
    if (!next || *next == _currentBuilding) {
        if (container) container->SetActive(false);
        return;
    }
    if (container) container->SetActive(true);
    if (!_locationLinksProvider) return;
    const auto& identifiers = _locationLinksProvider->GuidProviders();
    const auto found = identifiers.find(*next);
    if (found == identifiers.end() || !found->second) return;
    // The panel is switched by opening the next building through its own open handler; if that is
    // absent, the click opens nothing.
    const auto* handler = found->second->gameObject().GetComponent<LocationBuildingHandler>();
    if (auto* open = handler ? handler->GetHandler<BaseBuildingOpenHandler>() : nullptr) open->ForceOpen();
}

// ---- selected-cell buttons -------------------------------------------------------------------

void SelectedMergeElementUIWidget::Initialize(const IPanelModel*) {
    // -1 stands for no cell, so a cell kept from an earlier show cannot be acted on before the new
    // board reports one.
    _selectedCell = -1;
    _disposable.Clear();
    // The earlier wait is cancelled before its source is replaced; otherwise two waits could reach
    // the board and subscribe twice.
    if (_wait) _wait->Cancel();
    _wait.emplace();
    Button* button = openInterfaceButton.Get();
    if (button) {
        button->SetInteractable(false);
        button->OnClick().Subscribe([this](Button*) { OnClick(); }).AddTo(_disposable);
    }
    eng::async::Forget(WaitForBoard(this, _wait->Token()));
}

void SelectedMergeElementUIWidget::Dispose() {
    _disposable.Clear();
    if (_wait) _wait->Cancel();
    _wait.reset();
}

// Polls once a frame until the provider has a board, then follows its selected cell. It runs
// detached and can outlive the widget, so it holds an ObjectRef and checks it after each frame
// before use.
eng::async::Task<>
SelectedMergeElementUIWidget::WaitForBoard(eng::ObjectRef<SelectedMergeElementUIWidget> self,
                                           eng::async::CancellationToken token) {
    while (true) {
        if (self == nullptr || token.IsCancellationRequested()) co_return;
        const BaseBoardLinkProvider* link = self->_boardLinkProvider.Get();
        if (link && link->Board()) break;
        co_await eng::async::NextFrame();
    }
    IBoard* board = self->_boardLinkProvider->Board();
    board->SelectedCell()
        .Subscribe([self](int cell) {
            if (self == nullptr) return;
            self->_selectedCell = cell;
            // Cell 0 is a real cell; a negative value means none and switches the button off.
            if (Button* button = self->openInterfaceButton.Get()) button->SetInteractable(cell >= 0);
        })
        .AddTo(self->_disposable);
}

void SelectedMergeElementUIWidget::OnClick() {
    const BaseBoardLinkProvider* link = _boardLinkProvider.Get();
    IBoard* board = link ? link->Board() : nullptr;
    if (_selectedCell < 0 || !board) return;
    Act(*board, _selectedCell);
}

void GetInformationAboutSelectedMergeElementUIWidget::Act(IBoard& board, int cell) {
    const auto* view = dynamic_cast<const IBoardView*>(&board);
    if (!view) return;
    const std::string elementId = view->GetCellContent(cell);
    // all_of is true for an id with no characters, so that counts as blank too. The unsigned char
    // matters because isspace is undefined for negative values.
    const bool blank =
        std::all_of(elementId.begin(), elementId.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank || !UiInputBus::IsInitialized()) return;
    // To ElementInfoPopupOpenHandler (ui/popups/elementinfo), which shows the element's info popup.
    UiInputBus::Send<std::string>(OpenInfoEvent, elementId);
}

void RemoveSelectedMergeElementUIWidget::Act(IBoard& board, int cell) {
    const auto processor = board.InstructionsProcessor();
    const auto controller = board.BoardController();
    if (!processor || !controller) return;
    // The task is not waited for, so the click may return before the element is gone.
    eng::async::Forget(
        controller->ApplyInstructions(processor->CreateDestroyInstructions(board.BoardId(), cell)));
}

// ---- title and upgrade -----------------------------------------------------------------------

void BuildingTitleUIWidget::Initialize(const IPanelModel* config) {
    BuildingEntity* building = PanelBuilding(_ecsContext.get(), config);
    if (!building) return;
    _entity = building;
    eng::Text* label = titleLabel.Get();
    if (!label) return;
    const std::string title = building->Has<TitleComponent>()
                                  ? building->Get<TitleComponent>().Value
                                  : dynamic_cast<const IBuildingIdProvidable*>(config)->BuidlingID();
    // An unchanged text is not written again when the panel is shown repeatedly.
    if (label->GetText() != title) label->SetText(title);
}

eng::GameObject* UpgradeBuildButtonUIWidget::ButtonRoot() const {
    const Button* own = button.Get();
    eng::Transform* parent = own ? own->transform().Parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

void UpgradeBuildButtonUIWidget::Initialize(const IPanelModel* config) {
    BuildingEntity* building = PanelBuilding(_ecsContext.get(), config);
    if (!building) return;
    _disposable.Clear();
    _entity = building;
    // A copy for the click handler, which runs after this call and must not depend on config still
    // being there.
    const std::string key = dynamic_cast<const IBuildingIdProvidable*>(config)->BuidlingID();
    auto allowed = EntityExtensions::ReactiveComponent<AllowedUpgrade>(*building);
    allowed->Value()
        .Subscribe([this](const AllowedUpgrade* flag) {
            // The flag is null while the building lacks AllowedUpgrade, which keeps the button
            // off.
            if (Button* b = button.Get()) b->SetInteractable(flag != nullptr);
        })
        .AddTo(_disposable);
    // The observer joins the group as well, so the next Initialize ends it together with its
    // subscription.
    _disposable.Add(allowed);
    if (Button* b = button.Get())
        b->OnClick()
            .Subscribe([key](Button*) {
                // To OpenUpgradePopupHandler (ui/popups/building), which shows the upgrade popup.
                if (UiInputBus::IsInitialized()) UiInputBus::Send<std::string>(OpenUpgradePopupEvent, key);
            })
            .AddTo(_disposable);
}

} // namespace game
