/*
 * Shows the furnace's panel and carries the chosen burn mode to the building entity.
 * FurnaceViewLinker registers a FurnacePanelController; its Show feeds mode and level into the
 * FurnaceViewModel, then loads, injects and links the view. A click on a ModeSelectorElement
 * passes through NextMode into ActualMode, whose changes write the burn mode component and refresh
 * the rate texts. Controller, view and selectors each hold subscriptions of their own, so each has
 * to clear its own when the panel closes.
 */
#include "game/ui/planes/FurnacePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/async/FrameWaits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/extensions/EntityExtensions.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ecs/systems/temperature/TemperatureSystems.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/ui/Button.h"
#include "game/ui/indicators/format/Formatter.h"
#include "game/ui/planes/PlanesDebug.h"

namespace game {
namespace {

// Per minute; nothing without a duration (no furnace on the location).
float PerMinute(const ResourceUpgradeInfo& resource) {
    // An Income of 5 over a Duration of 30 gives 5 / 30 * 60 = 10. The test also keeps zero out of
    // the divisor.
    return resource.Duration > 0 ? resource.Income / resource.Duration * 60 : 0;
}

eng::GameObject* ParentOf(const eng::Component* component) {
    eng::Transform* parent = component ? component->transform().Parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

} // namespace

// ---- mode button -------------------------------------------------------------------------------

void ModeSelectorElement::Link(const eng::rx::IReadOnlyReactiveProperty<FurnaceMode>& mode,
                               const eng::rx::ReactiveCollection<FurnaceMode>& availableElements) {
    // An element can be linked again; without the clearing, the old handlers would answer each
    // click a second time.
    _disposable.Clear();
    ModeToggleView* toggle = modeToggleView.Get();
    if (!toggle) return;
    // The handlers hold a reference they can test, because the toggle may be destroyed while the
    // model still sends values.
    eng::ObjectRef<ModeToggleView> view = toggle;
    mode.Subscribe([this, view](FurnaceMode value) {
            // Selection goes by the whole allModes list, not by currentMode: a button listing
            // Mode1 and Mode2 is lit in both.
            if (ModeToggleView* t = view.Get())
                t->IsSelected.SetValue(std::find(allModes.begin(), allModes.end(), value) != allModes.end());
        })
        .AddTo(_disposable);
    // The starting state is read here; the two subscriptions below carry only later changes.
    toggle->Interactable.SetValue(availableElements.Contains(currentMode));
    availableElements.ObserveAdd()
        .Subscribe([this, view](const eng::rx::CollectionAddEvent<FurnaceMode>& added) {
            if (ModeToggleView* t = view.Get(); t && added.value == currentMode)
                t->Interactable.SetValue(true);
        })
        .AddTo(_disposable);
    availableElements.ObserveRemove()
        .Subscribe([this, view](const eng::rx::CollectionRemoveEvent<FurnaceMode>& removed) {
            if (ModeToggleView* t = view.Get(); t && removed.value == currentMode)
                t->Interactable.SetValue(false);
        })
        .AddTo(_disposable);
    // The element reports just the mode its button stands for; FurnacePanelView::Link works out
    // which mode follows.
    toggle->OnClick()
        .Subscribe([this](ModeToggleView*) { _onSelect.OnNext(currentMode); })
        .AddTo(_disposable);
}

// ---- view -------------------------------------------------------------------------------------

FurnaceMode FurnacePanelView::NextMode(FurnaceMode current, FurnaceMode clicked) {
    // A click above the current mode goes straight to the clicked one; a click on the current mode
    // or a lower one goes to the step below the clicked one, but not under None. With None, Mode1
    // and Mode2 numbered in that order, Mode1 with a click on Mode2 gives Mode2, Mode2 with a
    // click on Mode2 gives Mode1, and Mode2 with a click on Mode1 gives None.
    const int m = static_cast<int>(current);
    const int k = static_cast<int>(clicked);
    if (m < k) return clicked;
    return static_cast<FurnaceMode>(std::max(k - 1, static_cast<int>(FurnaceMode::None)));
}

std::pair<std::string, std::string> FurnacePanelView::RateTexts(const FurnaceResourcesByState& rates) {
    return {Formatter::Format(IncomePattern, PerMinute(rates.InResource)),
            Formatter::Format(OutcomePattern, PerMinute(rates.OutResource))};
}

void FurnacePanelView::Construct(std::shared_ptr<IActualFurnaceResourceCalculator> furnaceResourceCalculator,
                                 std::shared_ptr<IEcsContext> ecsContext, eng::di::Container& container) {
    _furnaceResourceCalculator = std::move(furnaceResourceCalculator);
    _ecsContext = std::move(ecsContext);
    // This service is optional: without it the warmth is written in Celsius.
    _temperatures = container.TryResolve<ITemperatureConfigService>();
    for (const auto& widget : widgets)
        if (UIWidget* w = widget.Get()) container.Inject(static_cast<eng::Component&>(*w));
}

void FurnacePanelView::Link(const FurnaceViewModel& model) {
    // The delayed refresh reads the mode through this pointer after its wait, so it uses the mode
    // of that moment, not the one that started it.
    _model = &model;
    BasePanelView::Link(model);
    // The model is reused from one showing to the next, so the modes of the last link are dropped
    // first. The list must be filled before the selectors link, as they read their starting state
    // from it.
    model.AvailableModes.Clear();
    for (const FurnaceMode mode : {FurnaceMode::None, FurnaceMode::Mode1, FurnaceMode::Mode2})
        model.AvailableModes.Add(mode);
    for (const auto& selector : selectorElements) {
        ModeSelectorElement* element = selector.Get();
        if (!element) continue;
        element->Link(model.ActualMode, model.AvailableModes);
        element->OnSelect()
            .Subscribe([model = &model](FurnaceMode clicked) {
                model->ActualMode.SetValue(NextMode(model->ActualMode.Value(), clicked));
            })
            .AddTo(_disposable);
    }
    if (_ecsContext)
        if (LocationEntity* location = LocationContextOf(_ecsContext->Contexts()).GetLocationEntity()) {
            auto table = EntityExtensions::ReactiveComponent<TemperatureConfigComponent>(*location);
            // The temperature table can arrive or change while the panel is open. A null component
            // means there is none, and the texts stay as they are.
            table->Value()
                .Subscribe([this](const TemperatureConfigComponent* config) {
                    if (config) eng::async::Forget(UpdateIncomeNOutCome(this));
                })
                .AddTo(_disposable);
            _disposable.Add(table);
        }
    // The subscription delivers the current mode at once, so this also fills the texts when the
    // panel opens.
    model.ActualMode.Subscribe([this](FurnaceMode) { eng::async::Forget(UpdateIncomeNOutCome(this)); })
        .AddTo(_disposable);
    BindCloseButtons({closeContextButton, anotherCloseContextButton}, model.BuidlingID(), _disposable);
}

void FurnacePanelView::Unlink() {
    BasePanelView::Unlink();
    _disposable.Clear();
    // The selectors keep their subscriptions in their own lists, which the clearing above does not
    // reach.
    for (const auto& selector : selectorElements)
        if (ModeSelectorElement* element = selector.Get()) element->UnLink();
}

eng::async::Task<> FurnacePanelView::UpdateIncomeNOutCome(eng::ObjectRef<FurnacePanelView> self) {
    // The wait stands before the calculation, so the rates are those of some frames after the
    // change, not of the instant it was made.
    co_await eng::async::Frames(RateDelayFrames);
    // The view can be destroyed during the wait. The reference lives in the coroutine's own frame
    // and can still be tested then, where a captured this could not.
    if (self == nullptr || !self->_furnaceResourceCalculator) co_return;
    const FurnaceResourcesByState rates = self->_furnaceResourceCalculator->Calulate();
    auto [in, out] = RateTexts(rates);
    // A fire that makes nothing gives warmth: what the mode adds to the air over an unlit hearth.
    if (rates.OutResource.Income <= 0 && self->_model)
        if (const std::optional<std::string> warmth = self->WarmthText(self->_model->ActualMode.Value()))
            out = *warmth;
    // Overlapping refreshes are possible after quick clicks; one that finds its text already in
    // place leaves the label alone.
    if (eng::Text* text = self->income.Get(); text && text->GetText() != in) text->SetText(in);
    if (eng::Text* text = self->outCome.Get(); text && text->GetText() != out) text->SetText(out);
}

std::optional<std::string> FurnacePanelView::WarmthText(FurnaceMode mode) const {
    const LocationEntity* location =
        _ecsContext ? LocationContextOf(_ecsContext->Contexts()).GetLocationEntity() : nullptr;
    if (!location) return std::nullopt;
    // Both readings are for the same location and differ only in the mode, so their difference is
    // what the mode adds. For None it is 0, shown as "+0".
    const std::optional<float> unlit = TemperatureAt(*location, FurnaceMode::None);
    const std::optional<float> lit = TemperatureAt(*location, mode);
    // Without both temperatures there is no difference to show, and the caller keeps the rate
    // text.
    if (!unlit || !lit) return std::nullopt;
    return WarmthText(*lit - *unlit, _temperatures ? _temperatures->CurrentTemperatureType().Value()
                                                   : CurrentTemperature::Celsius);
}

std::string FurnacePanelView::WarmthText(float celsius, CurrentTemperature unit) {
    // This is a difference of temperatures, so Fahrenheit takes the factor 9/5 without the offset
    // of 32. Rounding follows the conversion: 1.4 becomes 2.52 and shows as +3 °F, where rounding
    // first would give 1.8 and +2 °F.
    const float degrees = std::round(unit == CurrentTemperature::Fahrenheit ? celsius * 9 / 5 : celsius);
    const char* suffix = unit == CurrentTemperature::Fahrenheit ? " °F" : " °C";
    // A negative number brings its own sign. A value such as -0.3 rounds to negative zero, which
    // is not below 0, and shows as "+0".
    return (degrees < 0 ? "" : "+") + std::to_string(static_cast<int>(degrees)) + suffix;
}

eng::GameObject* FurnacePanelView::IncomeRoot() const { return ParentOf(income.Get()); }

eng::GameObject* FurnacePanelView::OutComeRoot() const { return ParentOf(outCome.Get()); }

// ---- controller -------------------------------------------------------------------------------

FurnacePanelController::FurnacePanelController(std::shared_ptr<IPlanesRootProvider> planesRootProvider,
                                               std::shared_ptr<IEcsContext> ecsContext,
                                               eng::di::Container& container)
    : BasePanelController(std::move(planesRootProvider)), _ecsContext(std::move(ecsContext)),
      _container(&container), _furnaceModeProvider(container.TryResolve<IFurnaceModeProvider>()) {}

FurnacePanelController::~FurnacePanelController() {
    HideDebuggers();
    _disposable.Dispose();
}

void FurnacePanelController::Initialize(const FurnaceConfig& config) {
    Config = config;
    // The load handler is made on the first call only, while the model below is replaced on each
    // call.
    if (!_handler) {
        auto assets = _container->TryResolve<eng::assets::AssetDatabase>();
        _handler = std::make_unique<AsyncPrefabLoadHandler<FurnacePanelView>>(
            assets, config.furnaceView, [this] { return Root(); },
            [this](FurnacePanelView& view) {
                _view = &view;
                view.gameObject().SetActive(false);
            });
    }
    _model = std::make_shared<FurnaceViewModel>();
}

// The coroutine holds a share of the controller, which keeps it alive across the waits. This needs
// a controller owned by a shared_ptr, as FurnaceViewLinker makes it.
eng::async::Task<> FurnacePanelController::Show(bool) { return RunShow(shared_from_this()); }

eng::async::Task<> FurnacePanelController::Hide(bool) { return RunHide(shared_from_this()); }

eng::async::Task<> FurnacePanelController::RunShow(std::shared_ptr<FurnacePanelController> self) {
    // A second Show without a Hide between them would otherwise double the subscriptions below.
    self->_disposable.Clear();
    // The local share ties this showing to one model, even if Initialize replaces _model during
    // the load.
    const std::shared_ptr<FurnaceViewModel> model = self->_model;
    if (!model) co_return;
    if (self->_furnaceModeProvider) {
        const auto mode = self->_furnaceModeProvider->Mode(self->Config.buildingId);
        mode->Subscribe([model](FurnaceMode value) { model->ActualMode.SetValue(value); })
            .AddTo(self->_disposable);
    }
    BuildingEntity* building =
        self->_ecsContext
            ? GetEntityWithKey(BuildingContextOf(self->_ecsContext->Contexts()), self->Config.buildingId)
            : nullptr;
    if (building) {
        auto level = EntityExtensions::ReactiveComponent<UpgradeLevelComponent>(*building);
        level->Value()
            .Subscribe([model](const UpgradeLevelComponent* component) {
                // If the level component goes away, the model keeps the last level.
                if (component) model->Level().SetValue(component->Index);
            })
            .AddTo(self->_disposable);
        self->_disposable.Add(level);
    }
    model->buildingId = self->Config.buildingId;
    model->boardId = self->Config.boardId;
    if (building) {
        const std::shared_ptr<IEcsContext> ecs = self->_ecsContext;
        const std::string key = self->Config.buildingId;
        // Skip(1) drops the value delivered on subscribing, so opening the panel does not itself
        // write the component. Later changes are written, whether they come from a click or from
        // the mode provider.
        model->ActualMode.Skip(1)
            .Subscribe([ecs, key](FurnaceMode chosen) {
                // The building is looked up by key at each change instead of capturing the pointer
                // found above, since the entity may be gone by then.
                if (BuildingEntity* furnace = GetEntityWithKey(BuildingContextOf(ecs->Contexts()), key))
                    furnace->Replace<FurnaceBurnModeComponent>(chosen);
            })
            .AddTo(self->_disposable);
    }
    auto load = self->GetViewInstance();
    FurnacePanelView* view = co_await load;
    if (!view) co_return;
    view->gameObject().SetActive(true);
    // Injection has to precede Link: Link reads _ecsContext for the temperature table, and the
    // refresh it starts gives up without the calculator.
    self->_container->Inject(*view);
    view->Link(*model);
    self->ShowDebugger(
        std::make_shared<Planes_Debug::GiveEnergyHandler>(self->_ecsContext, self->Config.buildingId));
}

eng::async::Task<> FurnacePanelController::RunHide(std::shared_ptr<FurnacePanelController> self) {
    auto load = self->GetViewInstance();
    FurnacePanelView* view = co_await load;
    if (view) {
        view->gameObject().SetActive(false);
        view->Unlink();
    }
    // Runs even when no view came back, so the model stops following the provider and the
    // building's level.
    self->_disposable.Clear();
    self->HideDebuggers();
}

// ---- linker -----------------------------------------------------------------------------------

void FurnaceViewLinker::Construct(std::shared_ptr<IPlanesController> planesController,
                                  std::shared_ptr<IPlanesRootProvider> planesRootProvider,
                                  std::shared_ptr<IEcsContext> ecsContext, eng::di::Container& container) {
    _planesController = std::move(planesController);
    _planesRootProvider = std::move(planesRootProvider);
    _ecsContext = std::move(ecsContext);
    _container = &container;
}

void FurnaceViewLinker::Register() {
    if (!_container || !_planesController) return;
    _instance = std::make_shared<FurnacePanelController>(_planesRootProvider, _ecsContext, *_container);
    // Initialize comes before Register, so the planes controller receives an instance that already
    // has its configuration, model and load handler.
    _instance->Initialize(configs);
    _planesController->Register(_instance, key);
}

} // namespace game
